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
#include "host/process_end.hpp"
#include "play/frame_loop.hpp"
#include "world/board.hpp"
#include "world/geometry.hpp"
#include "world/level_file.hpp"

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
    // The editor comes back to the title; the title leads to one play.
    for (TitleEntry entry = TITLE_FADES_IN;; entry = TITLE_AT_ONCE) {
        follow_level_choice();
        if (run_title_screen(record_keeper.records, entry) != TITLE_EDIT)
            break;
        if (run_editor("") == EDITOR_GAME_ENDS) {
            close_game();
            end_process(0);
        }
        select_variant(NO_GEOMETRY);
    }

    PlayState play{};
    std::vector<int> trail_x;
    std::vector<int> trail_y;
    if (variant != VARIANT_NONE) {
        // The editor may have changed the set in play since start-up.
        if (variant == VARIANT_LABYRINTH)
            level_count = count_levels();
        set_up_play(play, level_count, trail_x, trail_y);
        record_keeper.classic_options = classic_options_chosen();
        record_keeper.level_set = set_in_play();
        play.record_keeper = &record_keeper;
        play.checkpoint = save_checkpoint;
        run_frame_loop(play);
        settle_finished_game(play);
    }
    shutdown_game(play.lives, play.clock_seconds);
    end_process(0);
}
