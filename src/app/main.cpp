#include <vector>

#include "app/classic_choice.hpp"
#include "app/command_line.hpp"
#include "app/kept_records.hpp"
#include "app/levels_in_play.hpp"
#include "app/play_setup.hpp"
#include "app/saved_game.hpp"
#include "app/shutdown.hpp"
#include "app/startup.hpp"
#include "app/title_screen.hpp"
#include "edit/editor.hpp"
#include "host/display_connection.hpp"
#include "host/process_end.hpp"
#include "host/session_signals.hpp"
#include "host/window_events.hpp"
#include "play/frame_loop.hpp"
#include "world/board.hpp"
#include "world/geometry.hpp"
#include "world/level_file.hpp"

namespace {

// What a play leaves for the save an exit writes.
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
    run_frame_loop(play);
    settle_finished_game(play);
    return {play.lives, play.clock_seconds};
}

// The close button, a signal and a lost display end the run at once, from
// a play as from the title.
bool run_goes_on() { return !window_close_requested() && !session_ending() && !display_lost(); }

}  // namespace

int main(int argc, char** argv)
{
    CommandLine command;
    if (!read_command_line(argc, argv, command))
        return EXIT_USAGE;
    if (!check_command_line_files(command))
        return EXIT_BAD_FILE;
    use_command_line_options(command.classic, command.classic_named);
    int level_count = 0;
    if (!init_game(&level_count))
        return EXIT_BAD_FILE;
    if (command.edit) {
        run_editor(command.edit_file);
        close_game();
        end_process(0);
    }
    RecordKeeper record_keeper = load_record_keeper();
    // The title leads to a play, to the editor or to the end; a play and the
    // editor come back to it, until Esc on the title, the window closed or
    // the session ending ends the run.
    for (TitleEntry entry = TITLE_FADES_IN;; select_variant(NO_GEOMETRY)) {
        follow_level_choice();
        const TitleChoice choice = run_title_screen(record_keeper.records, entry);
        if (choice == TITLE_EDIT) {
            if (run_editor("") == EDITOR_GAME_ENDS) {
                close_game();
                end_process(0);
            }
            entry = TITLE_AT_ONCE;
            continue;
        }
        if (choice != TITLE_PLAY)
            break;
        const PlayEnd end = play_once(record_keeper, level_count);
        if (!run_goes_on()) {
            shutdown_game(end.lives, end.clock_seconds);
            end_process(0);
        }
        leave_play(end.lives, end.clock_seconds);
        entry = TITLE_FADES_IN;
    }
    close_game();
    end_process(0);
}
