#include "app/classic_choice.hpp"
#include "app/command_line.hpp"
#include "app/kept_records.hpp"
#include "app/run_of_plays.hpp"
#include "app/shutdown.hpp"
#include "app/startup.hpp"
#include "edit/editor.hpp"
#include "host/process_end.hpp"

int main(int argc, char** argv)
{
    CommandLine command;
    if (!read_command_line(argc, argv, command))
        return EXIT_USAGE;
    if (!check_command_line_files(command))
        return EXIT_BAD_FILE;
    use_command_line_options(command.classic, command.classic_named);
    use_command_line_line_up(command.line_up, command.line_up_named);
    int level_count = 0;
    if (!init_game(&level_count))
        return EXIT_BAD_FILE;
    if (command.edit) {
        run_editor(command.edit_file);
        close_game();
        end_process(0);
    }
    RecordKeeper record_keeper = load_record_keeper();
    const RunEnd end = run_plays(record_keeper, level_count);
    if (end.play_ended_it)
        shutdown_game(end.lives, end.clock_seconds);
    else
        close_game();
    end_process(0);
}
