#include "app/play_setup.hpp"

#include "app/classic_choice.hpp"
#include "app/saved_game.hpp"
#include "play/resets.hpp"
#include "world/level_file.hpp"

static void set_up_classic(PlayState& play)
{
    play.head_x = cell_left(START_COL);
    play.head_y = cell_top(START_ROW);
    play.heading = HEADING_READY;
    play.options = classic_options_chosen();
    play.line_up = line_up_chosen();
    play.board_setup = set_up_board();
}

// The head is placed, and the level loaded, by the first frame.
static void set_up_labyrinth(PlayState& play)
{
    play.heading = HEADING_NONE;
    resume_saved_game(play);
}

void set_up_play(PlayState& play, int level_count, std::vector<int>& trail_x, std::vector<int>& trail_y)
{
    // Has to come first: the classic background and the check of the saved level both read
    // play.level_count.
    start_play_state(play, level_count, trail_x, trail_y);
    if (variant == VARIANT_LABYRINTH)
        set_up_labyrinth(play);
    else
        set_up_classic(play);
}
