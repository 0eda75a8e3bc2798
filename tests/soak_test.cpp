// The soak: a million frames of random play, half in each variant, with
// the play's invariants checked after every frame. The sanitizer build
// (./run-tests builds build-asan with -DGLIDORA_SANITIZE=ON) runs it under
// AddressSanitizer and UndefinedBehaviorSanitizer.
//
// Drawing is the cost of a frame, and nothing drawn here is looked at: the
// frames go to a 1 x 1 screen, the composed background is swapped for a
// 1 x 1 bitmap after every composition (blitting the 1020 x 700 picture
// costs tens of microseconds even when nothing of it lands), the fonts are
// Allegro's built-in bitmap font and drawing copies instead of blending.
// The rules run exactly as in the game.

#include <gtest/gtest.h>

#include <allegro5/allegro_font.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "harness/headless.hpp"
#include "helpers/boards.hpp"
#include "helpers/keys.hpp"
#include "helpers/scoped_swaps.hpp"
#include "helpers/seeker.hpp"
#include "world/fixed_random.hpp"
#include "world/level_layout.hpp"
#include "world/level_file.hpp"

namespace {

using namespace snake;

// Frames per soak case; four cases make a million.
constexpr long SOAK_FRAMES = 250'000;

// While one lives, any background a composition makes is replaced by a
// 1 x 1 one (the next composition releases that one, as it releases every
// previous background). A full-size blank background is left behind.
struct TinyBackground {
    ALLEGRO_BITMAP* tiny = nullptr;

    void after_frame()
    {
        if (screen_background == tiny)
            return;
        al_destroy_bitmap(screen_background);
        tiny = al_create_bitmap(1, 1);
        screen_background = tiny;
    }
    ~TinyBackground()
    {
        if (screen_background == tiny) {
            al_destroy_bitmap(tiny);
            screen_background = al_create_bitmap(DISPLAY_WIDTH, DISPLAY_HEIGHT);
        }
    }
};

// While one lives, drawing copies instead of blending. Nothing the soak
// draws is ever looked at, and with the default premultiplied blending
// every picture, however clipped, goes through Allegro's general triangle
// path; a plain copy takes its fast path and halves the soak's time. The
// game itself never changes the blender; the default comes back after.
struct CopyingBlender {
    CopyingBlender() { al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO); }
    ~CopyingBlender() { al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_INVERSE_ALPHA); }
    CopyingBlender(const CopyingBlender&) = delete;
    CopyingBlender& operator=(const CopyingBlender&) = delete;
};

// The player of the soak. Most of the time it plays: at every cell
// boundary it heads for the nearest food or item, so the snake grows, the
// body marks the board and gets in the way, levels are cleared. In
// stretches it mashes random keys instead: arrows alone and together,
// held for random runs. Enter comes often enough to end the waits
// quickly, Space and R rarely, Esc never.
struct SoakPlayer {
    std::mt19937 rng;
    bool labyrinth;
    bool seeking = true;
    int stretch_left = 0;
    KeySet mashed;
    int mashed_left = 0;

    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < p; }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

    KeySet random_arrows()
    {
        static constexpr int ARROWS[] = {ALLEGRO_KEY_LEFT, ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_UP, ALLEGRO_KEY_DOWN};
        KeySet held;
        const int shape = between(0, 99);
        const int arrows = shape < 20 ? 0 : shape < 80 ? 1 : shape < 95 ? 2 : 4;
        for (int i = 0; i < arrows; ++i)
            held.set(ARROWS[between(0, 3)]);
        return held;
    }

    void add_rare_keys(KeySet& held, double enter)
    {
        if (chance(enter))
            held.set(ALLEGRO_KEY_ENTER);
        if (chance(0.0005))
            held.set(ALLEGRO_KEY_SPACE);
        if (labyrinth && chance(0.0002))
            held.set(ALLEGRO_KEY_R);
    }

    // The key set of one frame's poll.
    KeySet frame_keys(const PlayState& play)
    {
        if (stretch_left-- <= 0) {
            seeking = chance(0.7);
            stretch_left = between(200, 3000);
        }
        KeySet held;
        if (seeking) {
            if (play.step == 0 && play.outcome == OUTCOME_NONE) {
                const int d = first_step_to_nearest_target(play);
                if (d >= 0)
                    held.set(STEER_DIRECTIONS[d].key);
                else
                    held = random_arrows();
            }
        } else {
            if (mashed_left-- <= 0) {
                mashed = random_arrows();
                mashed_left = between(1, 60);
            }
            held = mashed;
        }
        add_rare_keys(held, 0.01);
        return held;
    }

    // Polls for the waits and the pause, which poll many times a frame.
    KeySet spare_keys()
    {
        KeySet held = random_arrows();
        add_rare_keys(held, 0.05);
        return held;
    }
};

bool known_code(int code)
{
    return code == CELL_EMPTY || code == CELL_ITEM || code == CELL_FOOD || code == CELL_WALL || code == CELL_BODY;
}

// The first broken invariant, or an empty string.
std::string broken_invariant(const PlayState& p)
{
    std::ostringstream why;
    for (int col = 0; col < BOARD_COLS; ++col)
        for (int row = 0; row < BOARD_ROWS; ++row)
            if (!known_code(Board[col][row]))
                why << "cell (" << col << ", " << row << ") holds " << Board[col][row] << "; ";
    if (p.step < 0 || p.step >= cell_size)
        why << "step " << p.step << "; ";
    if (p.length < 0 || p.length > MAX_LENGTH)
        why << "length " << p.length << "; ";
    if (p.motion < HEADING_NONE || p.motion > HEADING_DOWN)
        why << "motion " << p.motion << "; ";
    // A resting head stands on a cell of the board (a labyrinth attempt
    // that is about to be composed puts it back on its start cell first).
    const bool resting = p.step == 0 && (variant != VARIANT_LABYRINTH || p.board_composed == 1);
    if (resting) {
        const int dx = p.head_x - board_x;
        const int dy = p.head_y - board_y;
        if (dx % cell_size != 0 || dy % cell_size != 0 || !on_board(column_of_x(p.head_x), row_of_y(p.head_y)) ||
            dx < 0 || dy < 0)
            why << "resting head at (" << p.head_x << ", " << p.head_y << "); ";
    }
    if (p.heading < HEADING_NONE || p.heading > HEADING_READY)
        why << "heading " << p.heading << "; ";
    if (p.outcome < OUTCOME_NONE || p.outcome > OUTCOME_WON)
        why << "outcome " << p.outcome << "; ";
    if (p.outcome_frames < 0 || p.banner_frames < 0 || p.banner_frames > 251)
        why << "counters " << p.outcome_frames << ", " << p.banner_frames << "; ";
    if (p.bonus_lives < 0 || p.bonus_lives > 2)
        why << "extra lives " << p.bonus_lives << "; ";
    return why.str();
}

// What the soak went through, so that a change of the player that stops
// it reaching some state shows.
struct SoakReport {
    long frames = 0;
    long plays = 0;
    long outcomes[OUTCOME_WON + 1] = {};
    long collisions = 0;
    long frames_with_body_marks = 0;
    long restarts_by_r = 0;
    int longest = 0;
    int highest_level = 0;
    double seconds = 0;
};

// The game's own levels hold two or three pieces of food each, so the
// snake never gets long enough there to run into itself. Half the soak's
// labyrinth games are played on these two levels instead: one full of
// food in an open field, one with food between rows of walls.
std::string soak_level_file()
{
    std::vector<LevelGrid> levels(2);
    for (int design = 0; design < 2; ++design) {
        for (int row = 0; row < BOARD_ROWS; ++row) {
            for (int col = 0; col < BOARD_COLS; ++col) {
                int code = CELL_EMPTY;
                if (design == 0)
                    code = (col + 2 * row) % 5 == 0 ? CELL_FOOD : (col * row) % 23 == 7 ? CELL_ITEM : CELL_EMPTY;
                else
                    code = row % 4 == 1 && col % 7 != 3 ? CELL_WALL : (col + row) % 4 == 0 ? CELL_FOOD : CELL_EMPTY;
                if (col == START_COL && row == START_ROW)
                    code = CELL_EMPTY;
                levels[design][row][col] = code;
            }
        }
    }
    return level_file_text(levels);
}

// Puts the repository's level file back when the soak ends.
struct LevelFileRestorer {
    ~LevelFileRestorer() { restore_media_file("mapy.txt"); }
};

// A fresh game. The labyrinth is played on the game's levels or on the
// soak's, and resumes a random level with random lives and clock, so later
// levels, extra lives, quick time-ups and the end of a game all come up.
void start_soak_play(HeadlessPlay& game, const VariantGeometry& geometry, std::mt19937& rng)
{
    if (geometry.variant == VARIANT_LABYRINTH) {
        if (std::uniform_int_distribution<int>(0, 1)(rng) == 0)
            write_media_file("mapy.txt", soak_level_file());
        else
            restore_media_file("mapy.txt");
        const int level_count = count_levels();
        const int saved_level = std::uniform_int_distribution<int>(1, level_count)(rng);
        const int lives = std::uniform_int_distribution<int>(0, 5)(rng);
        const int clock = std::uniform_int_distribution<int>(3, 120)(rng);
        const std::string saved =
            std::to_string(saved_level) + " " + std::to_string(lives) + " " + std::to_string(clock) + " ";
        start_play(game, geometry, saved.c_str());
    } else {
        start_play(game, geometry);
    }
    host.poll_budget = 100'000'000;
    // Should a wait outlast the script, it ends rather than spinning.
    host.after_script = ENTER;
}

SoakReport soak(const VariantGeometry& geometry, unsigned seed)
{
    SoakReport report;
    const auto began = std::chrono::steady_clock::now();
    TinyScreen tiny;
    TinyBackground background;
    BuiltinFonts fonts;
    CopyingBlender blender;
    SoakPlayer player{std::mt19937(seed), geometry.variant == VARIANT_LABYRINTH, true, 0, KeySet(), 0};
    restart_fixed_random(1);

    LevelFileRestorer level_file;
    HeadlessPlay game;
    start_soak_play(game, geometry, player.rng);
    ++report.plays;
    int last_outcome = OUTCOME_NONE;
    bool last_collided = false;
    while (report.frames < SOAK_FRAMES) {
        // The frame's own poll comes first; a wait or the pause behind it
        // finds plenty of spare polls.
        while (host.script.size() < 2000)
            hold_keys(player.spare_keys());
        host.script.push_front(player.frame_keys(game.play));
        if (run_frames(game, 1) == 0) {
            // A labyrinth game ended: lives used up or the last level done.
            EXPECT_FALSE(host.budget_spent);
            start_soak_play(game, geometry, player.rng);
            ++report.plays;
            continue;
        }
        ++report.frames;
        background.after_frame();
        const std::string why = broken_invariant(game.play);
        if (!why.empty()) {
            ADD_FAILURE() << "after frame " << report.frames << " (play " << report.plays << "): " << why;
            break;
        }
        if (game.play.outcome != last_outcome)
            ++report.outcomes[game.play.outcome];
        if (game.play.collided == 1 && !last_collided)
            ++report.collisions;
        if (count_cells(CELL_BODY) > 0)
            ++report.frames_with_body_marks;
        if (variant == VARIANT_LABYRINTH && host.current.test(ALLEGRO_KEY_R))
            ++report.restarts_by_r;
        last_outcome = game.play.outcome;
        last_collided = game.play.collided == 1;
        report.longest = std::max(report.longest, game.play.length);
        report.highest_level = std::max(report.highest_level, level);
        // The log of sample starts is not needed here and would only grow.
        if (host.samples.size() > 10'000)
            host.samples.clear();
    }
    EXPECT_FALSE(host.budget_spent);
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("soak, variant %d: %ld frames in %.1f s; %ld plays; outcomes: %ld cleared, %ld crashed, %ld time up, "
                "%ld game end; %ld collisions; %ld frames with body marks; %ld restarts by R; longest snake %d; "
                "highest level %d\n",
                geometry.variant, report.frames, report.seconds, report.plays, report.outcomes[OUTCOME_CLEARED],
                report.outcomes[OUTCOME_CRASHED], report.outcomes[OUTCOME_TIME_UP], report.outcomes[OUTCOME_GAME_END],
                report.collisions, report.frames_with_body_marks, report.restarts_by_r, report.longest,
                report.highest_level);
    return report;
}

// Two games of each variant, so that ctest can run them side by side.
void soak_classic(unsigned seed)
{
    const SoakReport report = soak(CLASSIC_GEOMETRY, seed);
    EXPECT_EQ(report.frames, SOAK_FRAMES);
    EXPECT_GT(report.outcomes[OUTCOME_CRASHED], 0);
    EXPECT_GT(report.frames_with_body_marks, 0);
    EXPECT_GE(report.longest, 10);
}

void soak_labyrinth(unsigned seed)
{
    const SoakReport report = soak(LABYRINTH_GEOMETRY, seed);
    EXPECT_EQ(report.frames, SOAK_FRAMES);
    EXPECT_GT(report.plays, 1) << "games were played to their end and started again";
    for (int outcome = OUTCOME_CLEARED; outcome <= OUTCOME_GAME_END; ++outcome)
        EXPECT_GT(report.outcomes[outcome], 0) << "outcome " << outcome;
    EXPECT_GT(report.collisions, 0);
    EXPECT_GT(report.frames_with_body_marks, 0);
    EXPECT_GT(report.restarts_by_r, 0);
}

TEST(Soak, ClassicUnderRandomKeysA) { soak_classic(20261216); }
TEST(Soak, ClassicUnderRandomKeysB) { soak_classic(357); }
TEST(Soak, LabyrinthUnderRandomKeysA) { soak_labyrinth(1216); }
TEST(Soak, LabyrinthUnderRandomKeysB) { soak_labyrinth(4711); }

}  // namespace
