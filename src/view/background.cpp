#include "view/background.hpp"

#include <allegro5/allegro.h>

#include "view/assets.hpp"
#include "world/board.hpp"
#include "world/level_file.hpp"

void compose_play_background(int)
{
    clear_board();
    if (variant == VARIANT_LABYRINTH)
        load_level();
    al_set_target_bitmap(screen_target);
}
