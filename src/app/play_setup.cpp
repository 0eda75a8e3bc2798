#include "app/play_setup.hpp"

#include "app/saved_game.hpp"
#include "host/host.hpp"
#include "play/trail.hpp"
#include "view/background.hpp"
#include "world/settings.hpp"

static void set_up_classic(PlayState& play)
{
    play.head_x = cell_left(START_COL);
    play.head_y = cell_top(START_ROW);
    play.heading = HEADING_READY;
    compose_play_background(play.level_count);
}

// The head is placed, and the level loaded, by the first frame.
static void set_up_labyrinth(PlayState& play)
{
    play.heading = HEADING_NONE;
    resume_saved_game(play);
}

void set_up_play(PlayState& play, int level_count, std::vector<int>& trail_x, std::vector<int>& trail_y)
{
    play = PlayState{};
    play.level_count = level_count;
    play.last_tick = host_time();
    play.remember_turns = settings.turns == TURNS_REMEMBERED;
    allocate_trail(trail_x, trail_y, play);
    if (variant == VARIANT_LABYRINTH)
        set_up_labyrinth(play);
    else
        set_up_classic(play);
}
