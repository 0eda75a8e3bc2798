#pragma once

// Small fixtures for the tests of the snake's rules:
// boards drawn as text, key sets, frame stepping, the sample log and
// pixel probes on the headless screen.

#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "play/frame_loop.hpp"
#include "view/assets.hpp"
#include "view/item_layer.hpp"
#include "view/sprites.hpp"
#include "world/board.hpp"

namespace snake {

inline const KeySet NOTHING;
inline const KeySet LEFT = keys({ALLEGRO_KEY_LEFT});
inline const KeySet RIGHT = keys({ALLEGRO_KEY_RIGHT});
inline const KeySet UP = keys({ALLEGRO_KEY_UP});
inline const KeySet DOWN = keys({ALLEGRO_KEY_DOWN});
inline const KeySet ENTER = keys({ALLEGRO_KEY_ENTER});

// A board as 17 rows of 21 characters: '.' empty, 'i' item, 'f' food,
// '#' wall, 'b' body.
using BoardPicture = std::array<const char*, BOARD_ROWS>;

inline int code_of(char c)
{
    switch (c) {
    case 'i':
        return CELL_ITEM;
    case 'f':
        return CELL_FOOD;
    case '#':
        return CELL_WALL;
    case 'b':
        return CELL_BODY;
    default:
        return CELL_EMPTY;
    }
}

inline void set_board(const BoardPicture& rows)
{
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int col = 0; col < BOARD_COLS; ++col)
            Board[col][row] = code_of(rows[row][col]);
}

// An open board whose only collectables are items in the top corners, far
// from the start cell (10, 13): the level is not cleared under the test,
// and with two of them the key collision is armed.
inline const BoardPicture OPEN_BOARD = {
    "i...................i", ".....................", ".....................", ".....................",
    ".....................", ".....................", ".....................", ".....................",
    ".....................", ".....................", ".....................", ".....................",
    ".....................", ".....................", ".....................", ".....................",
    ".....................",
};

// One frame with `held` as its poll; returns whether the frame ran to its
// flip.
// Polls enough for any test; a wait that a test did not mean to start ends
// (with Esc) quickly instead of running through the host's large default.
constexpr long TEST_POLL_BUDGET = 200'000;

inline bool frame(HeadlessPlay& game, const KeySet& held = NOTHING)
{
    hold_keys(held);
    return run_frames(game, 1) == 1;
}

inline void frames(HeadlessPlay& game, const KeySet& held, int count)
{
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(frame(game, held)) << "frame " << i;
}

// A labyrinth play after its first frame, which composes level 1; then the
// board is replaced by `rows`.
inline void start_labyrinth_on(HeadlessPlay& game, const BoardPicture& rows = OPEN_BOARD,
                               const char* saved = nullptr)
{
    start_play(game, LABYRINTH_GEOMETRY, saved);
    host.poll_budget = TEST_POLL_BUDGET;
    ASSERT_TRUE(frame(game));
    ASSERT_EQ(game.play.board_composed, 1);
    set_board(rows);
}

// A classic play before its first frame, with the food already lying at
// (food_col, food_row), so that no rand() call is made unless the test
// wants one.
inline void start_classic_with_food(HeadlessPlay& game, int food_col = 0, int food_row = 0)
{
    start_play(game, CLASSIC_GEOMETRY);
    host.poll_budget = TEST_POLL_BUDGET;
    Board[food_col][food_row] = CELL_ITEM;
    game.play.food_col = food_col;
    game.play.food_row = food_row;
    game.play.food_placed = 1;
}

// Puts a resting head on a cell; the next frame's update_head_cell finds it.
inline void place_head(PlayState& play, int col, int row)
{
    play.head_x = cell_left(col);
    play.head_y = cell_top(row);
    play.step = 0;
}

inline std::vector<SampleStart> samples_of(SampleId sample)
{
    std::vector<SampleStart> found;
    for (const SampleStart& start : host.samples)
        if (start.sample == sample)
            found.push_back(start);
    return found;
}

// The sample ids of the six sound operations (view/sounds.cpp).
constexpr SampleId EAT_OR_PICKUP = SAMPLE_S15;
constexpr SampleId CRASH = SAMPLE_S3;
constexpr SampleId LIFE_LOST = SAMPLE_S4;
constexpr SampleId LEVEL_CLEARED = SAMPLE_S5;
constexpr SampleId TIME_UP = SAMPLE_TIME_UP;

// While one lives, frames draw into a 1 x 1 bitmap: drawing a 1020 x 700
// frame in memory costs some 20 ms, and tests that run thousands of frames
// and look at no pixel need none of it. Allegro clips every drawing to the
// one pixel.
struct TinyScreen {
    ALLEGRO_BITMAP* real = nullptr;
    ALLEGRO_BITMAP* tiny = nullptr;

    TinyScreen()
    {
        real = screen_target;
        tiny = al_create_bitmap(1, 1);
        screen_target = tiny;
        al_set_target_bitmap(tiny);
    }
    ~TinyScreen()
    {
        screen_target = real;
        al_set_target_bitmap(real);
        al_destroy_bitmap(tiny);
    }
    TinyScreen(const TinyScreen&) = delete;
    TinyScreen& operator=(const TinyScreen&) = delete;
};

// --- A player that knows where it is going -----------------------------

struct SteerDirection {
    int d_col;
    int d_row;
    int key;
    int PlayState::*lock;
};

constexpr SteerDirection STEER_DIRECTIONS[] = {
    {-1, 0, ALLEGRO_KEY_LEFT, &PlayState::lock_left},
    {1, 0, ALLEGRO_KEY_RIGHT, &PlayState::lock_right},
    {0, -1, ALLEGRO_KEY_UP, &PlayState::lock_up},
    {0, 1, ALLEGRO_KEY_DOWN, &PlayState::lock_down},
};

// The index in STEER_DIRECTIONS of the first step of a shortest way from
// the head's cell to the nearest cell with something to eat or pick up,
// over cells the head may enter (labyrinth: codes up to 2; classic: empty
// or the food), never straight back; -1 when nothing is in reach.
inline int first_step_to_nearest_target(const PlayState& play)
{
    const bool labyrinth = variant == VARIANT_LABYRINTH;
    const int highest_free = labyrinth ? CELL_FOOD : CELL_ITEM;
    const auto is_target = [&](int code) { return code == CELL_ITEM || (labyrinth && code == CELL_FOOD); };
    const int start_col = column_of_x(play.head_x);
    const int start_row = row_of_y(play.head_y);
    if (!on_board(start_col, start_row))
        return -1;
    int first[BOARD_COLS][BOARD_ROWS];
    for (auto& column : first)
        for (int& cell : column)
            cell = -2;
    std::deque<std::pair<int, int>> queue;
    first[start_col][start_row] = -1;
    queue.emplace_back(start_col, start_row);
    while (!queue.empty()) {
        const auto [col, row] = queue.front();
        queue.pop_front();
        const bool at_start = col == start_col && row == start_row;
        if (!at_start && is_target(Board[col][row]))
            return first[col][row];
        for (int d = 0; d < 4; ++d) {
            const int next_col = col + STEER_DIRECTIONS[d].d_col;
            const int next_row = row + STEER_DIRECTIONS[d].d_row;
            if (board_cell(next_col, next_row) > highest_free || first[next_col][next_row] != -2)
                continue;
            if (at_start && play.*STEER_DIRECTIONS[d].lock == 1)
                continue;
            first[next_col][next_row] = at_start ? d : first[col][row];
            queue.emplace_back(next_col, next_row);
        }
    }
    return -1;
}

// --- Pixel probes -----------------------------------------------------

// Makes the composed background and the screen fully transparent, so that
// the next frame leaves on the screen only what that frame drew. The
// picture with the items on it was made from the old background.
inline void blank_screen()
{
    forget_item_layer();
    ALLEGRO_BITMAP* previous = al_get_target_bitmap();
    al_set_target_bitmap(screen_background);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    al_set_target_bitmap(previous);
}

// Inclusive pixel rectangle; `found` is false when nothing was drawn.
struct Box {
    bool found = false;
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
};

// The bounding box of every pixel of the screen inside the given rectangle
// that holds anything (alpha above 0).
inline Box drawn_box(int left, int top, int right, int bottom)
{
    Box box;
    ALLEGRO_LOCKED_REGION* region =
        al_lock_bitmap(screen_target, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_READONLY);
    for (int y = std::max(top, 0); y <= std::min(bottom, DISPLAY_HEIGHT - 1); ++y) {
        const auto* line = static_cast<const unsigned char*>(region->data) + y * region->pitch;
        for (int x = std::max(left, 0); x <= std::min(right, DISPLAY_WIDTH - 1); ++x) {
            if (line[4 * x + 3] == 0)
                continue;
            if (!box.found) {
                box = {true, x, y, x, y};
                continue;
            }
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
    }
    al_unlock_bitmap(screen_target);
    return box;
}

inline bool operator==(const Box& a, const Box& b)
{
    return a.found == b.found && a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::ostream& operator<<(std::ostream& out, const Box& box)
{
    if (!box.found)
        return out << "(nothing drawn)";
    return out << "(" << box.left << ", " << box.top << ") to (" << box.right << ", " << box.bottom << ")";
}

// The box a drawing of width x height at (x, y) covers when every source
// pixel is opaque.
inline Box covering(int x, int y, int width, int height) { return {true, x, y, x + width - 1, y + height - 1}; }

// While one of these lives, `sprites` is a fully opaque sheet whose every
// pixel encodes its own position: red and green the low bytes of x and y,
// blue their high bits. A drawing then covers exactly its destination,
// and any screen pixel tells which sheet pixel it came from, whatever the
// real art looks like.
struct CodedSheet {
    ALLEGRO_BITMAP* real = nullptr;
    ALLEGRO_BITMAP* coded = nullptr;

    CodedSheet()
    {
        real = sprites;
        ALLEGRO_BITMAP* previous = al_get_target_bitmap();
        coded = al_create_bitmap(al_get_bitmap_width(real), al_get_bitmap_height(real));
        al_set_target_bitmap(coded);
        for (int y = 0; y < al_get_bitmap_height(coded); ++y)
            for (int x = 0; x < al_get_bitmap_width(coded); ++x)
                al_put_pixel(x, y, al_map_rgba(x & 255, y & 255, (x >> 8) | ((y >> 8) << 4), 255));
        al_set_target_bitmap(previous);
        sprites = coded;
        forget_item_layer();
    }
    ~CodedSheet()
    {
        sprites = real;
        al_destroy_bitmap(coded);
        forget_item_layer();
    }
    CodedSheet(const CodedSheet&) = delete;
    CodedSheet& operator=(const CodedSheet&) = delete;
};

struct SheetPoint {
    bool drawn = false;
    int x = 0;
    int y = 0;
};

// The sheet pixel that the screen shows at (x, y), under a CodedSheet.
inline SheetPoint sheet_point_at(int x, int y)
{
    unsigned char r, g, b, a;
    al_unmap_rgba(al_get_pixel(screen_target, x, y), &r, &g, &b, &a);
    if (a != 255)
        return {};
    return {true, r | ((b & 15) << 8), g | ((b >> 4) << 8)};
}

inline bool inside(const SheetPoint& point, const SpriteRect& rect)
{
    return point.drawn && point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

// Draws with the given drawing call onto a blank screen.
template <typename Draw>
void draw_alone(Draw draw)
{
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    draw();
}

}  // namespace snake
