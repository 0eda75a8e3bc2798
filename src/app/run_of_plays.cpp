#include "app/run_of_plays.hpp"

#include <vector>

#include "app/levels_in_play.hpp"
#include "app/play_setup.hpp"
#include "app/saved_game.hpp"
#include "app/shutdown.hpp"
#include "app/title_screen.hpp"
#include "edit/editor.hpp"
#include "host/display_connection.hpp"
#include "host/session_signals.hpp"
#include "host/two_player_keys.hpp"
#include "host/window_events.hpp"
#include "play/frame_loop.hpp"
#include "world/geometry.hpp"
#include "world/level_file.hpp"

namespace {

struct PlayEnd {
    int lives;
    int clock_seconds;
};

// One play of the variant the title chose, to its end: Esc, a finished
// labyrinth game confirmed, the window closed or the session ending.
PlayEnd play_once(RecordKeeper& record_keeper, int game_level_count)
{
    PlayState play{};
    std::vector<int> trail_x;
    std::vector<int> trail_y;
    // The editor may have changed the set in play since start-up.
    const int level_count = variant == VARIANT_LABYRINTH ? count_levels() : game_level_count;
    set_up_play(play, level_count, trail_x, trail_y);
    record_keeper.classic_options = play.options;
    record_keeper.level_set = set_in_play();
    play.record_keeper = &record_keeper;
    play.checkpoint = save_checkpoint;
    // W A S D and the second pad are player 2's for this play alone: the
    // title and everything after it read them as they always did.
    use_two_player_keys(play.line_up.players > 1);
    run_frame_loop(play);
    use_two_player_keys(false);
    settle_finished_game(play);
    return {play.lives, play.clock_seconds};
}

// The close button, a signal and a lost display end the run at once, from
// a play as from the title.
bool run_goes_on() { return !window_close_requested() && !session_ending() && !display_lost(); }

}  // namespace

RunEnd run_plays(RecordKeeper& record_keeper, int game_level_count)
{
    for (TitleEntry entry = TITLE_FADES_IN;; select_variant(NO_GEOMETRY)) {
        follow_level_choice();
        const TitleChoice choice = run_title_screen(record_keeper.records, entry);
        if (choice == TITLE_EDIT) {
            if (run_editor("") == EDITOR_GAME_ENDS)
                return {false, 0, 0};
            entry = TITLE_AT_ONCE;
            continue;
        }
        if (choice != TITLE_PLAY)
            return {false, 0, 0};
        const PlayEnd end = play_once(record_keeper, game_level_count);
        if (!run_goes_on())
            return {true, end.lives, end.clock_seconds};
        leave_play(end.lives, end.clock_seconds);
        entry = TITLE_FADES_IN;
    }
}
