#include "view/transition.hpp"

void run_board_fill_transition() {}
