// A computer snake alone on an empty board at x1 plays a long while
// without crashing: the hard one 20 minutes of steps, the normal one 5,
// counted in steps at 60 a second. It steers the play's own snake through
// the input record, exactly as a player's keys would.

#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "play/computer_sight.hpp"
#include "play/steering.hpp"

namespace {

using namespace snake;

using ComputerSurvival = PlayOnATinyScreen;

constexpr long STEPS_A_MINUTE = 60 * 60;

// The keys the computer holds for this step: asked at a cell boundary, as
// the rules ask it in a game of several, on the head's cell of this step.
KeySet computer_keys(HeadlessPlay& game)
{
    KeySet held;
    if (game.play.step != 0)
        return held;
    update_head_cell(game.play);
    const InputRecord input = computer_input(game.play, 0);
    for (const ArrowKey& arrow : ARROW_KEYS)
        if (key_held(input, arrow.key))
            held.set(static_cast<std::size_t>(arrow.key));
    return held;
}

TEST_F(ComputerSurvival, AloneOnAnOpenBoardItPlaysOnWithoutCrashing)
{
    struct Case {
        ComputerSkill skill;
        int minutes;
        int edges;
    };
    for (const Case c : {Case{SKILL_HARD, 20, EDGES_WALLS}, Case{SKILL_NORMAL, 5, EDGES_WALLS},
                         Case{SKILL_HARD, 5, EDGES_OPEN}}) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skill << ", edges " << c.edges);
        HeadlessPlay game;
        start_classic_with_food(game, 3, 3);
        game.play.options.edges = c.edges;
        game.play.line_up.skill = c.skill;
        start_computer_mind(game.play.minds[0], 0);
        const long steps = c.minutes * STEPS_A_MINUTE;
        int longest = 0;
        for (long s = 0; s < steps; ++s) {
            ASSERT_TRUE(frame(game, computer_keys(game))) << "step " << s;
            ASSERT_EQ(game.play.outcome, OUTCOME_NONE)
                << "crashed after " << s << " steps at length " << game.play.length;
            longest = std::max(longest, game.play.length);
        }
        // It played, not just ran round the edge: it ate all along, a few
        // pieces a minute at least.
        EXPECT_GE(longest, 4 * c.minutes) << "longest " << longest;
    }
}

}  // namespace
