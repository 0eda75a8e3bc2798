#include <vector>

#include "app/kept_records.hpp"
#include "app/play_setup.hpp"
#include "app/saved_game.hpp"
#include "app/shutdown.hpp"
#include "app/startup.hpp"
#include "app/title_screen.hpp"
#include "play/frame_loop.hpp"
#include "world/board.hpp"

int main()
{
    int level_count = 0;
    if (!init_game(&level_count))
        return 1;
    RecordKeeper record_keeper = load_record_keeper();
    run_title_screen(record_keeper.records);

    PlayState play{};
    std::vector<int> trail_x;
    std::vector<int> trail_y;
    if (variant != VARIANT_NONE) {
        set_up_play(play, level_count, trail_x, trail_y);
        play.record_keeper = &record_keeper;
        play.checkpoint = save_checkpoint;
        run_frame_loop(play);
        settle_finished_game(play);
    }
    shutdown_game(play.lives, play.clock_seconds);
    return 0;
}
