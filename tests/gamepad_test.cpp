#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/title_screen.hpp"
#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/text_band.hpp"
#include "host/pad_mapping.hpp"
#include "host/two_player_keys.hpp"
#include "play/snakes.hpp"
#include "view/assets.hpp"
#include "world/board.hpp"

namespace {

using namespace snake;

// Sets one bit for each code and leaves the axes at PadState's own defaults, so a case differs
// from a pad at rest only in the buttons listed.
PadState pad_pressing(std::initializer_list<int> buttons)
{
    PadState pad;
    for (int button : buttons)
        pad.buttons.set(button);
    return pad;
}

// Positive x is right and positive y is down: stick_at(0.0f, -0.6f) is expected to hold Up.
PadState stick_at(float x, float y)
{
    PadState pad;
    pad.stick_x = x;
    pad.stick_y = y;
    return pad;
}

// The d-pad sent as a pair of axes. One that is sent as buttons is built by pad_pressing with the
// BTN_DPAD codes, and both ways are tested.
PadState dpad_at(float x, float y)
{
    PadState pad;
    pad.dpad_x = x;
    pad.dpad_y = y;
    return pad;
}

// Key numbers come out in ascending order, so equal sets give equal strings and a failed
// comparison prints the keys of both sides. An empty set gives an empty string.
std::string key_list(const KeySet& keys)
{
    std::string list;
    for (int key = 0; key < ALLEGRO_KEY_MAX; ++key)
        if (keys.test(key))
            list += std::to_string(key) + " ";
    return list;
}

TEST(GamepadMapping, ButtonsAndDirectionsHoldTheKeysTheyStandFor)
{
    struct Case {
        const char* what;
        PadState pad;
        KeySet expected;
    };
    PadState stick_and_dpad = stick_at(-0.8f, 0.0f);
    stick_and_dpad.dpad_y = -1.0f;
    const Case cases[] = {
        {"a pad at rest", PadState{}, NOTHING},
        {"south: Enter, and F1 on the title", pad_pressing({BTN_SOUTH}), keys({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_F1})},
        {"east: F2", pad_pressing({BTN_EAST}), keys({ALLEGRO_KEY_F2})},
        {"north: R", pad_pressing({BTN_NORTH}), R},
        {"Start: Space", pad_pressing({BTN_START}), SPACE},
        {"Select: Esc and nothing else", pad_pressing({BTN_SELECT}), ESCAPE},
        {"west: F3, the settings", pad_pressing({BTN_WEST}), keys({ALLEGRO_KEY_F3})},
        {"the left shoulder: F4, the title's level editor", pad_pressing({BTN_TL}), keys({ALLEGRO_KEY_F4})},
        {"the right shoulder: F5, the title's records", pad_pressing({BTN_TR}), keys({ALLEGRO_KEY_F5})},
        {"the other buttons stand for nothing",
         pad_pressing({BTN_TL2, BTN_TR2, BTN_MODE, BTN_THUMBL, BTN_THUMBR}), NOTHING},
        {"two buttons at once", pad_pressing({BTN_EAST, BTN_START}), keys({ALLEGRO_KEY_F2, ALLEGRO_KEY_SPACE})},
        {"a stick resting off its centre", stick_at(0.25f, -0.28f), NOTHING},
        {"a stick just inside its dead zone", stick_at(0.39f, 0.0f), NOTHING},
        {"a stick just outside it", stick_at(0.41f, 0.0f), RIGHT},
        {"a stick left", stick_at(-1.0f, 0.05f), LEFT},
        {"a stick up", stick_at(0.0f, -0.6f), UP},
        {"a stick down, a little aside", stick_at(0.3f, 0.9f), DOWN},
        {"a stick on the diagonal", stick_at(0.7f, -0.7f), keys({ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_UP})},
        // 18 and 24 degrees off the horizontal: either side of 22.5.
        {"a stick near the horizontal", stick_at(0.9f, 0.3f), RIGHT},
        {"a stick nearer the diagonal", stick_at(0.9f, 0.4f), keys({ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_DOWN})},
        {"the d-pad left", dpad_at(-1.0f, 0.0f), LEFT},
        {"the d-pad down and right", dpad_at(1.0f, 1.0f), keys({ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_DOWN})},
        {"stick and d-pad together", stick_and_dpad, keys({ALLEGRO_KEY_LEFT, ALLEGRO_KEY_UP})},
        {"the d-pad's up button", pad_pressing({BTN_DPAD_UP}), UP},
        {"the d-pad's down and left buttons", pad_pressing({BTN_DPAD_DOWN, BTN_DPAD_LEFT}),
         keys({ALLEGRO_KEY_LEFT, ALLEGRO_KEY_DOWN})},
        {"the d-pad's opposite buttons cancel out", pad_pressing({BTN_DPAD_LEFT, BTN_DPAD_RIGHT, BTN_DPAD_UP}), UP},
        {"all four of them", pad_pressing({BTN_DPAD_UP, BTN_DPAD_DOWN, BTN_DPAD_LEFT, BTN_DPAD_RIGHT}), NOTHING},
    };
    for (const Case& c : cases) {
        KeySet held;
        hold_pad_keys(c.pad, FIRST_PLAYER_KEYS, held);
        EXPECT_EQ(key_list(held), key_list(c.expected)) << c.what;
    }
}

// The two scripts run out at different polls: Up is held for three, while the pads are scripted
// for two before pads_after_script takes over. Poll 0 therefore sees Up and Start, poll 1 Up with
// no pad, poll 2 Up and both later pads, and poll 3 those pads alone.
TEST(GamepadMapping, APadAddsToTheKeyboardAtEachPoll)
{
    reset_host();
    hold_keys(UP, 3);
    hold_pads({pad_pressing({BTN_START})});
    hold_pads({}, 1);
    // Two pads at once, each holding something different: Down comes from the first and Escape
    // from the second, and both are expected in one key set.
    host.pads_after_script = {dpad_at(0.0f, 1.0f), pad_pressing({BTN_SELECT})};
    const std::vector<KeySet> expected = {
        keys({ALLEGRO_KEY_UP, ALLEGRO_KEY_SPACE}),
        UP,
        keys({ALLEGRO_KEY_UP, ALLEGRO_KEY_DOWN, ALLEGRO_KEY_ESCAPE}),
        keys({ALLEGRO_KEY_DOWN, ALLEGRO_KEY_ESCAPE}),
    };
    // Follows the pads of the same poll: only poll 1 has an empty set, and a pad that presses
    // nothing on the keyboard's behalf would still count as connected.
    const std::vector<bool> connected = {true, false, true, true};
    for (size_t poll = 0; poll < expected.size(); ++poll) {
        host_poll_keyboard();
        EXPECT_EQ(key_list(host.current), key_list(expected[poll])) << "poll " << poll;
        EXPECT_EQ(host_gamepad_connected(), connected[poll]) << "poll " << poll;
    }
}

// While two play, the second pad's d-pad and stick hold W S A D, and its
// buttons what they always hold; the first pad, and any after the second,
// keep the arrows. Once the play is over, every pad has the arrows again.
TEST(GamepadMapping, WhileTwoPlayTheSecondPadsDirectionsArePlayerTwos)
{
    struct Case {
        const char* what;
        PadSet pads;
        KeySet expected;
    };
    PadState second = dpad_at(-1.0f, 0.0f);
    second.buttons.set(BTN_START);
    const Case cases[] = {
        {"the first pad: the arrows", {dpad_at(0.0f, -1.0f)}, UP},
        {"the second pad's d-pad: A, its Start still Space",
         {PadState{}, second},
         keys({ALLEGRO_KEY_A, ALLEGRO_KEY_SPACE})},
        {"the second pad's stick down and right: S and D",
         {stick_at(-0.9f, 0.0f), stick_at(0.7f, 0.7f)},
         keys({ALLEGRO_KEY_LEFT, ALLEGRO_KEY_S, ALLEGRO_KEY_D})},
        {"the second pad's d-pad buttons: W", {PadState{}, pad_pressing({BTN_DPAD_UP})}, keys({ALLEGRO_KEY_W})},
        {"a third pad: the arrows", {PadState{}, PadState{}, dpad_at(0.0f, 1.0f)}, DOWN},
    };
    for (const bool two_players : {true, false}) {
        use_two_player_keys(two_players);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            reset_host();
            hold_pads(c.pads);
            host_poll_keyboard();
            if (two_players) {
                EXPECT_EQ(key_list(host.current), key_list(c.expected));
            } else {
                for (const int key : {ALLEGRO_KEY_W, ALLEGRO_KEY_A, ALLEGRO_KEY_S, ALLEGRO_KEY_D})
                    EXPECT_FALSE(host.current.test(key)) << "alone: no pad holds W S A D";
            }
        }
    }
    use_two_player_keys(true);
    reset_host();
    hold_pads({PadState{}, dpad_at(0.0f, -1.0f)});
    host_poll_keyboard();
    EXPECT_TRUE(host_key_pressed(ALLEGRO_KEY_W)) << "a direction pushed is pressed, as an arrow is";
    use_two_player_keys(false);
    reset_host();
    hold_pads({PadState{}, dpad_at(0.0f, -1.0f)});
    host_poll_keyboard();
    EXPECT_TRUE(host_key_down(ALLEGRO_KEY_UP)) << "alone again, the second pad steers as the first";
}

// --- The title ----------------------------------------------------------------

// Runs the title screen on `polls` of pads alone, pads connected before it
// starts as given; `on_flip` looks at each picture shown.
TitleChoice run_title_with_pads(const PadSet& at_start, std::initializer_list<PadSet> polls,
                                std::function<void()> on_flip = nullptr)
{
    reset_host();
    select_variant({0, 0, 0, 0});
    // The old background is freed here and callers read screen_background after the run, which
    // relies on run_title_screen having put a new bitmap there. Nothing in between may use the
    // pointer.
    al_destroy_bitmap(screen_background);
    al_set_target_bitmap(screen_target);
    // Clearing acts on the current target, hence the line before it. Starting from black keeps
    // pixels of an earlier picture out of the ones compared.
    al_clear_to_color(al_map_rgb(0, 0, 0));
    // These pads are present before the first poll; the queued ones below take effect one poll at
    // a time.
    host.pads = at_start;
    for (const PadSet& pads : polls)
        hold_pads(pads);
    host.poll_budget = TEST_POLL_BUDGET;
    host.on_flip = std::move(on_flip);
    const TitleChoice choice = run_title_screen(Records{});
    // The callback may hold references to locals of the calling test, so it must not outlive this
    // run and be called by a later flip.
    host.on_flip = nullptr;
    return choice;
}

// Two polls at rest come before the press, so the choice has to come from the third poll, which is
// also the last one counted.
TEST(GamepadTitle, SouthAndEastChooseTheVariantsTheLeftShoulderTheEditorAndSelectLeaves)
{
    struct Case {
        PadState pad;
        int variant;
        TitleChoice choice;
    };
    TinyScreen tiny;
    for (const Case& c : {Case{pad_pressing({BTN_SOUTH}), VARIANT_CLASSIC, TITLE_PLAY},
                          Case{pad_pressing({BTN_EAST}), VARIANT_LABYRINTH, TITLE_PLAY},
                          Case{pad_pressing({BTN_TL}), VARIANT_NONE, TITLE_EDIT},
                          Case{pad_pressing({BTN_SELECT}), VARIANT_NONE, TITLE_LEAVE}}) {
        EXPECT_EQ(run_title_with_pads({PadState{}}, {{PadState{}}, {PadState{}}, {c.pad}}), c.choice);
        EXPECT_EQ(variant, c.variant);
        // Select's Esc, like the key, is acted on at the next pass, before
        // it polls again.
        EXPECT_EQ(host.polls, 3);
        EXPECT_FALSE(host.budget_spent);
    }
}

// The rows of a picture that differ from another's.
std::vector<int> rows_differing(ALLEGRO_BITMAP* a, ALLEGRO_BITMAP* b)
{
    std::vector<int> rows;
    // The bounds are those of the first bitmap, so the second must be at least as large.
    for (int y = 0; y < al_get_bitmap_height(a); ++y)
        for (int x = 0; x < al_get_bitmap_width(a); ++x)
            if (bitmap_pixel(a, x, y) != bitmap_pixel(b, x, y)) {
                // One differing pixel is enough. The break leaves only the inner loop, so each row
                // is listed once and in ascending order, and callers can take front and back as
                // the top and bottom of the change.
                rows.push_back(y);
                break;
            }
    return rows;
}

TEST(GamepadTitle, AConnectedPadAddsOneLineUnderEverythingElse)
{
    run_title_with_pads({}, {{}, {}}, nullptr);
    ALLEGRO_BITMAP* without_pad = al_clone_bitmap(screen_background);
    run_title_with_pads({PadState{}}, {{pad_pressing({BTN_SELECT})}});
    const std::vector<int> rows = rows_differing(without_pad, screen_background);
    ASSERT_FALSE(rows.empty()) << "the line is drawn";
    EXPECT_GE(rows.front(), 560);
    EXPECT_LT(rows.back(), 587);
    // Centred, in the grey of the way out above it.
    const TextBand line = text_band(screen_background, rows.front(), rows.back() + 1);
    EXPECT_TRUE(line.grey);
    EXPECT_NEAR((line.left + line.right) / 2, 510, 2);
    EXPECT_EQ(line.brightest, 100);
    al_destroy_bitmap(without_pad);
}

// A pad plugged in while the title waits shows the line at once, as light
// as if it had been there from the start; pulled out, it hides it again;
// plugged in again, it shows it again, and its south button chooses.
TEST(GamepadTitle, APadComingOrGoingDuringTheWaitShowsOrHidesTheLine)
{
    // Copies the screen, because later flips draw over it. The copies belong to the test, which
    // destroys them at its end.
    const auto screen_now = [] { return al_clone_bitmap(screen_target); };
    ALLEGRO_BITMAP* faded_in_with_pad = nullptr;
    run_title_with_pads({PadState{}}, {{pad_pressing({BTN_SELECT})}}, [&] {
        // Flip 35 is taken as the end of the fade-in, the same count the sum further down starts
        // from, so this picture shows the line at full light.
        if (host.flips == 35)
            faded_in_with_pad = screen_now();
    });
    ALLEGRO_BITMAP* faded_in_without_pad = nullptr;
    ALLEGRO_BITMAP* plugged_in = nullptr;
    ALLEGRO_BITMAP* pulled_out = nullptr;
    // Seven polls with three changes: a pad appears at the third, goes at the fifth and is back at
    // the seventh, already pressing south. The polls in between repeat the state before them and
    // should cause no new picture, so flips 36 and 37 belong to the first two changes.
    run_title_with_pads({}, {{}, {}, {PadState{}}, {PadState{}}, {}, {}, {pad_pressing({BTN_SOUTH})}}, [&] {
        ALLEGRO_BITMAP** shot = host.flips == 35 ? &faded_in_without_pad
                                : host.flips == 36 ? &plugged_in
                                : host.flips == 37 ? &pulled_out
                                                   : nullptr;
        if (shot)
            *shot = screen_now();
    });
    EXPECT_EQ(variant, VARIANT_CLASSIC);
    // 166 in all: 35 to fade in, 3 for the changes and 128 once south has chosen.
    EXPECT_EQ(host.flips, 35 + 3 + 128) << "one picture for each change";
    // An assertion, because the comparisons below read all four bitmaps and a missing one would be
    // a null pointer.
    ASSERT_TRUE(faded_in_with_pad && faded_in_without_pad && plugged_in && pulled_out);
    EXPECT_TRUE(rows_differing(plugged_in, faded_in_with_pad).empty());
    EXPECT_TRUE(rows_differing(pulled_out, faded_in_without_pad).empty());
    // Without this check the two above would also pass if the line were never drawn.
    EXPECT_FALSE(rows_differing(plugged_in, pulled_out).empty());
    for (ALLEGRO_BITMAP* shot : {faded_in_with_pad, faded_in_without_pad, plugged_in, pulled_out})
        al_destroy_bitmap(shot);
}

// --- Play --------------------------------------------------------------------

struct GamepadPlay : PlayOnATinyScreen {
    // gtest builds a new fixture for each test, so this play is not carried over. The level, the
    // board and the host are globals and get no such renewal from it.
    HeadlessPlay game;

    // One frame whose poll sees `pads` and no key.
    bool pad_frame(const PadSet& pads)
    {
        hold_pads(pads);
        return frame(game);
    }
};

// The head moves one pixel a frame, so cell_size frames carry it exactly one cell and the next
// direction is given on a cell boundary. Right, up, rest, left and down bring it back to where it
// began.
TEST_F(GamepadPlay, TheDpadAndTheStickSteerTheLabyrinthHead)
{
    start_labyrinth_on(game);
    const int start_x = game.play.head_x;
    const int start_y = game.play.head_y;
    for (int k = 0; k < cell_size; ++k)
        ASSERT_TRUE(pad_frame({dpad_at(1.0f, 0.0f)}));
    EXPECT_EQ(game.play.head_x, start_x + cell_size);
    for (int k = 0; k < cell_size; ++k)
        ASSERT_TRUE(pad_frame({stick_at(0.1f, -0.9f)}));
    EXPECT_EQ(game.play.head_y, start_y - cell_size);
    // A stick at rest off its centre, or a second pad's, moves nothing.
    for (int k = 0; k < cell_size; ++k)
        ASSERT_TRUE(pad_frame({stick_at(0.2f, 0.2f), PadState{}}));
    EXPECT_EQ(game.play.head_x, start_x + cell_size);
    EXPECT_EQ(game.play.head_y, start_y - cell_size);
    // Any of several pads steers.
    for (int k = 0; k < cell_size; ++k)
        ASSERT_TRUE(pad_frame({PadState{}, dpad_at(-1.0f, 0.0f)}));
    EXPECT_EQ(game.play.head_x, start_x);
    // A d-pad sent as buttons.
    for (int k = 0; k < cell_size; ++k)
        ASSERT_TRUE(pad_frame({pad_pressing({BTN_DPAD_DOWN})}));
    EXPECT_EQ(game.play.head_y, start_y);
    EXPECT_EQ(game.play.head_x, start_x);
}

// Two players on two pads, through the poll to the rules: each pad turns
// its own player's snake.
TEST_F(GamepadPlay, BetweenTwoPlayersEachPadSteersItsOwnSnake)
{
    start_classic_with_food(game, 20, 0);
    game.play.line_up = {2, 0};
    use_two_player_keys(true);
    ASSERT_TRUE(pad_frame({PadState{}, PadState{}}));
    const Snake& first = snake_of(game.play, 0);
    const Snake& second = snake_of(game.play, 1);
    ASSERT_TRUE(pad_frame({dpad_at(0.0f, -1.0f), dpad_at(-1.0f, 0.0f)}));
    EXPECT_EQ(first.motion, HEADING_UP);
    EXPECT_EQ(second.motion, HEADING_LEFT);
    for (int k = 1; k < cell_size; ++k)
        ASSERT_TRUE(pad_frame({PadState{}, PadState{}}));
    // The second pad alone turns the second snake, and the first goes on.
    ASSERT_TRUE(pad_frame({PadState{}, stick_at(0.0f, 0.9f)}));
    EXPECT_EQ(first.motion, HEADING_UP);
    EXPECT_EQ(second.motion, HEADING_DOWN);
    use_two_player_keys(false);
}

TEST_F(GamepadPlay, APadPulledOutWithADirectionHeldLetsItGo)
{
    struct Case {
        const char* what;
        PadState holding_right;
    };
    for (const Case& c : {Case{"the d-pad's hat", dpad_at(1.0f, 0.0f)},
                          Case{"the d-pad's button", pad_pressing({BTN_DPAD_RIGHT})}}) {
        SCOPED_TRACE(c.what);
        start_labyrinth_on(game);
        const int start_x = game.play.head_x;
        // One whole cell and 5 pixels of the next, so the pad goes while the head is between
        // cells.
        for (int k = 0; k < cell_size + 5; ++k)
            ASSERT_TRUE(pad_frame({c.holding_right}));
        // Pulled out mid-move: the head ends the move it is in and stops.
        for (int k = 0; k < 3 * cell_size; ++k)
            ASSERT_TRUE(pad_frame({}));
        // The second cell is finished and no third one begun. The wait of three cells is far
        // longer than the cell_size - 5 frames still needed, so a direction that stayed held would
        // carry the head further.
        EXPECT_EQ(game.play.head_x, start_x + 2 * cell_size);
        EXPECT_EQ(game.play.step, 0);
    }
}

TEST_F(GamepadPlay, StartPausesAndTheEndKeysOfThePauseEndItOnThePad)
{
    struct Case {
        const char* what;
        PadState ends_it;
    };
    for (const Case& c : {Case{"south, Enter", pad_pressing({BTN_SOUTH})}, Case{"the d-pad", dpad_at(0.0f, -1.0f)},
                          Case{"the d-pad's button", pad_pressing({BTN_DPAD_LEFT})},
                          Case{"the stick", stick_at(-0.9f, 0.0f)}}) {
        SCOPED_TRACE(c.what);
        start_play(game, CLASSIC_GEOMETRY);
        // Set after start_play, which resets the host.
        host.poll_budget = TEST_POLL_BUDGET;
        hold_pads({pad_pressing({BTN_START})});
        hold_pads({PadState{}}, 3);
        // Start, east and north inside the pause must not end it. Counting polls: 1 pauses, 2 to 4
        // rest, 5 and 6 hold these three, and 7 brings the key that ends it.
        hold_pads({pad_pressing({BTN_START, BTN_EAST, BTN_NORTH})}, 2);
        hold_pads({c.ends_it});
        host.pads_after_script = {PadState{}};
        ASSERT_TRUE(frame(game));
        EXPECT_EQ(host.polls, 7) << "the frame's poll and six in the pause";
        EXPECT_EQ(host.flips, 1) << "the pause's picture, which the frame keeps";
    }
}

// The frame that sees Select still runs to its flip and is the second one counted. The third polls
// once more and ends the loop, which gives two frames but three polls, well short of the limit of
// 100.
TEST_F(GamepadPlay, SelectLeavesOneFrameLaterAsEscDoes)
{
    start_labyrinth_on(game);
    hold_pads({PadState{}});
    hold_pads({pad_pressing({BTN_SELECT})});
    EXPECT_EQ(run_frames(game, 100), 2);
    EXPECT_EQ(host.polls, 3);
}

TEST_F(GamepadPlay, NorthRestartsTheLevel)
{
    start_labyrinth_on(game);
    // Moves the clock away from its starting value, so that finding 95 after the frame shows that
    // the level was set up again.
    game.play.clock_seconds = 40;
    ASSERT_TRUE(pad_frame({pad_pressing({BTN_NORTH})}));
    EXPECT_EQ(game.play.clock_seconds, 95);
    EXPECT_EQ(game.play.board_composed, 0);
}

TEST_F(GamepadPlay, SouthPlaysOnAfterAnOutcome)
{
    start_labyrinth_on(game);
    // Puts the play straight into the state after a cleared level, without playing one through.
    game.play.outcome = OUTCOME_CLEARED;
    game.play.outcome_frames = 80;
    hold_pads({PadState{}}, 4);
    hold_pads({pad_pressing({BTN_SOUTH})});
    // The wait happens inside a single frame, so its length shows only as a difference in polls:
    // four at rest and the one with south.
    const long polls_before = host.polls;
    ASSERT_TRUE(frame(game));
    EXPECT_EQ(host.polls - polls_before, 5);
    EXPECT_EQ(level, 2);
    EXPECT_FALSE(host.budget_spent);
}

}  // namespace
