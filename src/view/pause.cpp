#include "view/pause.hpp"

void check_pause() {}
