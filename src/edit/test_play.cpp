#include "edit/test_play.hpp"

#include <vector>

#include "host/player_keys.hpp"
#include "play/frame_loop.hpp"
#include "play/resets.hpp"
#include "world/level_file.hpp"
#include "world/level_layout.hpp"
#include "world/settings.hpp"

void play_level_test(const EditedSet& set)
{
    const LevelsInPlay before = levels_in_play();
    play_levels_from_bytes(level_file_text(set.levels));
    const int tested = set.current + 1;
    level = tested;
    PlayState play;
    std::vector<int> trail_x;
    std::vector<int> trail_y;
    start_play_state(play, count_levels(), trail_x, trail_y);
    play.heading = HEADING_NONE;
    play.lives = FRESH_PROGRESS.lives;
    play.clock_seconds = first_try_allowance(tested);
    // The play's keys are the player's, as in any play.
    use_player_keys(settings.action_keys);
    // A cleared level moves the play on to the next one: the test ends
    // there, before that level is composed.
    while (run_frame(play) && level == tested) {
    }
    constexpr int NO_KEYS[ACTION_COUNT] = {};
    use_player_keys(NO_KEYS);
    play_levels(before);
}
