#include <gtest/gtest.h>

#include <allegro5/allegro_primitives.h>
#include <malloc.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "harness/headless.hpp"
#include "helpers/boards.hpp"
#include "helpers/languages.hpp"
#include "helpers/pipes_and_links.hpp"
#include "view/assets.hpp"
#include "view/background.hpp"
#include "view/sprites.hpp"
#include "world/board.hpp"
#include "world/level_file.hpp"
#include "world/level_layout.hpp"

namespace {

using namespace snake;

// A backdrop larger than the part the board shows: its top-left 800 x 600
// are one colour, the rest another, so every board pixel tells which part
// was drawn.
const Pixel SHOWN_PART = {0, 0, 200};
const Pixel HIDDEN_PART = {200, 0, 0};

// Keeps the game's backdrop aside for the length of a test and puts it back afterwards; the test's
// own bitmap is destroyed before the pointer to it is overwritten. The play picture's file is
// restored too, so a test that removed or replaced it leaves nothing for the next.
class Background : public ::testing::Test {
protected:
    void SetUp() override
    {
        game_backdrop = backdrop;
        backdrop = al_create_bitmap(1000, 700);
        al_set_target_bitmap(backdrop);
        al_clear_to_color(al_map_rgb(HIDDEN_PART.r, HIDDEN_PART.g, HIDDEN_PART.b));
        al_draw_filled_rectangle(0, 0, 800, 600, al_map_rgb(SHOWN_PART.r, SHOWN_PART.g, SHOWN_PART.b));
        al_set_target_bitmap(screen_target);
    }

    void TearDown() override
    {
        al_destroy_bitmap(backdrop);
        backdrop = game_backdrop;
        restore_media_file("tpp.jpg");
    }

    ALLEGRO_BITMAP* game_backdrop = nullptr;
};

void compose(const VariantGeometry& geometry)
{
    select_variant(geometry);
    level = 1;
    al_set_target_bitmap(screen_target);
    set_up_board();
    compose_play_background(count_levels(), Board);
    ASSERT_NE(screen_background, nullptr);
    EXPECT_EQ(al_get_target_bitmap(), screen_target) << "drawing goes back to the screen";
}

Pixel composed(int x, int y) { return bitmap_pixel(screen_background, x, y); }

struct PanelEdges {
    int top, bottom;
};

struct ColumnCase {
    VariantGeometry geometry;
    int left, right;
    std::vector<PanelEdges> panels;
};

const ColumnCase COLUMNS[] = {
    {CLASSIC_GEOMETRY, 20, 170, {{180, 220}, {250, 330}, {365, 635}}},
    {LABYRINTH_GEOMETRY, 10, 160, {{170, 210}, {250, 330}, {348, 388}, {408, 648}}},
};

const Pixel FRAME_BLACK = {0, 0, 0};
const Pixel FRAME_GREEN = {20, 80, 20};
const Pixel FRAME_THREAD = {20, 120, 20};

// Across a frame line drawn at `edge`: the 7-pixel black line, the 5-pixel
// green one on it and the light thread in the middle.
void expect_frame_across(const char* where, int edge, const std::function<Pixel(int)>& at)
{
    // For an edge at 180 the black line covers 176 to 182, the green one 177 to 181, and the
    // thread is seen at 179: the lines are centred one pixel before the edge, on either axis.
    SCOPED_TRACE(where);
    EXPECT_EQ(at(edge - 4), FRAME_BLACK);
    EXPECT_EQ(at(edge - 3), FRAME_GREEN);
    EXPECT_EQ(at(edge - 1), FRAME_THREAD);
    EXPECT_EQ(at(edge + 1), FRAME_GREEN);
    EXPECT_EQ(at(edge + 2), FRAME_BLACK);
}

TEST_F(Background, PanelsAreFramedInThreeLinesOverADarkenedPicture)
{
    ALLEGRO_BITMAP* picture = al_load_bitmap(PLAY_PICTURE_FILE);
    ASSERT_NE(picture, nullptr);
    for (const ColumnCase& column : COLUMNS) {
        compose(column.geometry);
        for (const PanelEdges& panel : column.panels) {
            SCOPED_TRACE("variant " + std::to_string(column.geometry.variant) + " panel at " +
                         std::to_string(panel.top));
            const int middle_y = (panel.top + panel.bottom) / 2;
            const int middle_x = (column.left + column.right) / 2;
            expect_frame_across("left", column.left, [&](int x) { return composed(x, middle_y); });
            expect_frame_across("right", column.right, [&](int x) { return composed(x, middle_y); });
            expect_frame_across("top", panel.top, [&](int y) { return composed(middle_x, y); });
            expect_frame_across("bottom", panel.bottom, [&](int y) { return composed(middle_x, y); });

            // Dark grey at alpha 170 over the picture: 30 + 85/255 of it.
            const Pixel base = bitmap_pixel(picture, column.left + 6, middle_y);
            const Pixel fill = composed(column.left + 6, middle_y);
            // 85/255 is a third, hence the division: a channel of 120 gives 30 + 40 = 70. The
            // tolerance of 1 covers rounding.
            EXPECT_NEAR(fill.r, 30 + base.r / 3, 1);
            EXPECT_NEAR(fill.g, 30 + base.g / 3, 1);
            EXPECT_NEAR(fill.b, 30 + base.b / 3, 1);
        }
    }
    al_destroy_bitmap(picture);
}

TEST_F(Background, TheClassicBoardIsFramedInBlackAroundTheBackdrop)
{
    compose(CLASSIC_GEOMETRY);
    // The 11-pixel line is centred on the board's edge; the backdrop, drawn
    // after it, hides its inner half.
    for (const auto& [x, y] : {std::pair{180, 350}, {184, 350}, {1004, 350}, {1008, 350}, {600, 15}, {600, 19},
                               {600, 683}, {600, 687}})
        EXPECT_EQ(composed(x, y), FRAME_BLACK) << "at " << x << ", " << y;
    // The first and the last pixel of the board: 185 to 1003 by 20 to 682, or 819 x 663. The
    // probes above take the first and the last of the five black pixels left in view on each side.
    EXPECT_EQ(composed(185, 20), SHOWN_PART);
    EXPECT_EQ(composed(1003, 682), SHOWN_PART);
}

TEST_F(Background, OnlyTheBackdropsTopLeftPartIsStretchedOverTheWholeBoard)
{
    for (const VariantGeometry& geometry : {CLASSIC_GEOMETRY, LABYRINTH_GEOMETRY}) {
        compose(geometry);
        const int right = board_x + BOARD_COLS * cell_size - 1;
        const int bottom = board_y + BOARD_ROWS * cell_size - 1;
        int wrong = 0;
        // Had the whole 1000 x 700 bitmap been stretched, the other colour would fill the last
        // fifth of the width and the last seventh of the height. Walls are left out, as their
        // tiles cover the backdrop. Misses are counted, so a failure prints one line and not one
        // for each pixel.
        for (int x = board_x; x <= right; x += 3)
            for (int y = board_y; y <= bottom; y += 3)
                wrong += composed(x, y) != SHOWN_PART && Board[column_of_x(x)][row_of_y(y)] != CELL_WALL;
        EXPECT_EQ(wrong, 0) << "variant " << geometry.variant;
        EXPECT_EQ(composed(right, bottom), SHOWN_PART);
        EXPECT_NE(composed(board_x - 1, board_y + 300), SHOWN_PART);
        EXPECT_NE(composed(right + 1, board_y + 300), SHOWN_PART);
    }
}

TEST_F(Background, TheLabyrinthPaintsTheLevelsWallsAndNothingElse)
{
    compose(LABYRINTH_GEOMETRY);
    const SpriteRect wall = sprite_rect(SPR_WALL);
    const int probe_x = wall.x + wall.width / 2;
    const int probe_y = wall.y + wall.height / 2;
    unsigned char alpha = 0, r, g, b;
    // A half-transparent pixel would come out blended with the backdrop, and its colour in the
    // sheet could not be looked for in the picture.
    al_unmap_rgba(al_get_pixel(sprites, probe_x, probe_y), &r, &g, &b, &alpha);
    ASSERT_EQ(alpha, 255) << "the probe needs an opaque pixel of the wall tile";
    const Pixel wall_pixel = bitmap_pixel(sprites, probe_x, probe_y);

    int walls = 0, items = 0;
    for (int col = 0; col < BOARD_COLS; ++col) {
        for (int row = 0; row < BOARD_ROWS; ++row) {
            const Pixel centre = composed(cell_left(col) + 20, cell_top(row) + 20);
            const bool is_wall = Board[col][row] == CELL_WALL;
            walls += is_wall;
            items += Board[col][row] == CELL_ITEM || Board[col][row] == CELL_FOOD;
            // Items and food are drawn by every frame, not composed.
            EXPECT_EQ(centre, is_wall ? wall_pixel : SHOWN_PART) << "cell " << col << ", " << row;
        }
    }
    // Without these two checks a board with no walls or no items would pass the loop and prove
    // little.
    EXPECT_GT(walls, 0) << "level 1 has walls";
    EXPECT_GT(items, 0) << "level 1 has items";
}

// The count is drawn in yellow into a line of grey text, so exact yellow pixels are looked for in
// a small box around the gap. The bound is low because thin strokes blend with what lies under
// them and hold few unmixed pixels.
TEST_F(Background, TheLevelCountFillsTheGapInItsLine)
{
    compose(LABYRINTH_GEOMETRY);
    const Pixel yellow = {226, 226, 106};
    int yellow_pixels = 0;
    for (int x = 45; x <= 70; ++x)
        for (int y = 588; y < 610; ++y)
            yellow_pixels += composed(x, y) == yellow;
    EXPECT_GT(yellow_pixels, 5);
}

const Pixel GREY_TEXT = {166, 166, 166};

// The panel's sentence under a set of the player's: the count in the form
// it asks for, in each language, where the game's own levels have more to
// come. Told by where the ink of the sentence's last line ends, composed
// over a black picture.
TEST_F(Background, ASetsCountEndsThePanelsSentenceInItsOwnForm)
{
    remove_media_file("tpp.jpg");
    const Pixel fill = {30, 30, 30};
    const auto ink_right = [&](ALLEGRO_BITMAP* picture, int y) {
        int right = 0;
        for (int x = 17; x <= 152; ++x)
            for (int row = y + 2; row <= y + 19; ++row)
                if (bitmap_pixel(picture, x, row) != fill)
                    right = std::max(right, x + 1);
        return right;
    };
    // The line alone, drawn where the panel draws it.
    ALLEGRO_BITMAP* alone = al_create_bitmap(200, 700);
    struct Case {
        int set_levels;  // 0 for the game's own levels
        std::string language;
        const char* last_line;
    };
    const std::vector<Case> cases = {
        {0, UNTRANSLATED, "Kolejne będą... "}, {1, UNTRANSLATED, "poziom."},  {3, UNTRANSLATED, "poziomy."},
        {5, UNTRANSLATED, "poziomów."},       {1, FALLBACK_LANGUAGE, "level."}, {2, FALLBACK_LANGUAGE, "levels."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.set_levels) + " " + c.language + ": " + c.last_line);
        const SpokenLanguage spoken(c.language);
        if (c.set_levels == 0)
            play_levels_from_file(LEVEL_FILE);
        else
            play_levels_from_bytes(level_file_text(std::vector<LevelGrid>(c.set_levels, empty_grid())), "zestaw.txt");
        compose(LABYRINTH_GEOMETRY);
        al_set_target_bitmap(alone);
        al_clear_to_color(al_map_rgb(fill.r, fill.g, fill.b));
        al_draw_text(font_small, al_map_rgb(GREY_TEXT.r, GREY_TEXT.g, GREY_TEXT.b), 18, 608, ALLEGRO_ALIGN_LEFT,
                     c.last_line);
        al_set_target_bitmap(screen_target);
        EXPECT_EQ(ink_right(screen_background, 608), ink_right(alone, 608));
    }
    al_destroy_bitmap(alone);
    play_levels_from_file(LEVEL_FILE);
}

// What the side column's panels hold once composed over a black picture:
// every text is a row band with one or two pieces, each anchored the way it
// is aligned; the icons are boxes. Anything drawn elsewhere inside a panel is
// a fault, and so is a piece that is missing, misplaced or off colour.
enum Anchor { LEFT_EDGE, LEFT_AFTER_A_BLANK, CENTRE, RIGHT_EDGE };

// `x` is read by the anchor: near where the text begins, its middle, or where it ends.
struct TextPiece {
    Anchor anchor;
    int x;
    Pixel colour;
};

struct TextRow {
    int y;
    std::vector<TextPiece> pieces;
};

// Both corners belong to the box, so 36 to 36 + 38 is 39 pixels wide.
struct Box {
    int x0, y0, x1, y1;
};

struct PanelContents {
    PanelEdges edges;
    std::vector<TextRow> rows;
    std::vector<Box> icons;
};

struct ColumnContents {
    VariantGeometry geometry;
    int left, right;
    std::vector<PanelContents> panels;
};

const Pixel GREY = {166, 166, 166};
const Pixel YELLOW = {226, 226, 106};

// key_rows(410, 22, 4, 30, 160) gives rows at y 410, 432, 454 and 476, each with a yellow piece
// from x 30 and a grey one ending at x 160.
std::vector<TextRow> key_rows(int first_y, int pitch, int rows, int key_x, int action_x)
{
    std::vector<TextRow> table;
    for (int row = 0; row < rows; ++row)
        table.push_back({first_y + pitch * row, {{LEFT_EDGE, key_x, YELLOW}, {RIGHT_EDGE, action_x, GREY}}});
    return table;
}

// T is worked out from an argument that is already a vector, so one of the two may be a bare
// braced list but not both.
template <typename T>
std::vector<T> joined(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The panel edges repeat those in COLUMNS, so a panel that moves has to be changed in both. A
// panel with neither rows nor icons has to be bare once composed.
const ColumnContents CONTENTS[] = {
    {CLASSIC_GEOMETRY,
     20,
     170,
     {
         {{180, 220}, {}, {{36, 181, 36 + 38, 181 + 38}, {116, 181, 116 + 38, 181 + 38}}},
         {{250, 330}, {{255, {{CENTRE, 96, GREY}}}}, {}},
         {{365, 635},
          joined(joined({{377, {{CENTRE, 96, {139, 199, 139}}}}}, key_rows(410, 22, 4, 30, 160)),
                 {{530, {{LEFT_AFTER_A_BLANK, 25, GREY}}},
                  {550, {{LEFT_EDGE, 25, GREY}}},
                  {570, {{LEFT_EDGE, 25, GREY}}}}),
          {}},
     }},
    {LABYRINTH_GEOMETRY,
     10,
     160,
     {
         {{170, 210}, {}, {}},
         {{250, 330},
          {},
          {{30, 252, 69, 291}, {100, 252, 139, 291}, {30, 288, 69, 327}, {100, 288, 139, 327}}},
         {{348, 388}, {}, {}},
         {{408, 648},
          joined(joined({{423, {{CENTRE, 88, {199, 199, 199}}}}}, key_rows(453, 20, 5, 18, 150)),
                 {{568, {{LEFT_EDGE, 18, GREY}}},
                  {588, {{LEFT_EDGE, 18, GREY}, {CENTRE, 58, YELLOW}}},
                  {608, {{LEFT_EDGE, 18, GREY}}}}),
          {}},
     }},
};

// The rows of a text band that only its own glyphs reach: below the accents
// of its capitals' line and above the next line's ascenders.
constexpr int BAND_TOP = 2;
constexpr int BAND_BOTTOM = 19;
// Where a glyph may still leave ink: descenders and antialiased edges.
constexpr int INK_BOTTOM = 22;

bool in_box(const Box& box, int x, int y) { return x >= box.x0 && x <= box.x1 && y >= box.y0 && y <= box.y1; }

// Goes over each panel three times: no ink outside the rows and icon boxes, enough ink in each
// icon's box, then the colour and place of each piece of text. The first pass lets a row's ink lie
// anywhere across the panel; its place is left to the last.
TEST_F(Background, EveryPanelHoldsItsTextsAndIconsAndNothingElse)
{
    // With the picture's file gone the panels lie over black, so an untouched pixel inside is
    // exactly `fill` and anything else is ink.
    remove_media_file("tpp.jpg");
    const Pixel fill = {30, 30, 30};  // the dark veil over a black picture
    // The frame covers from 4 pixels before an edge to 2 after it, so 7 clears it on all four
    // sides.
    constexpr int INSIDE_FRAME = 7;
    for (const ColumnContents& column : CONTENTS) {
        compose(column.geometry);
        for (const PanelContents& panel : column.panels) {
            SCOPED_TRACE("variant " + std::to_string(column.geometry.variant) + ", panel at " +
                         std::to_string(panel.edges.top));
            const Box inside = {column.left + INSIDE_FRAME, panel.edges.top + INSIDE_FRAME,
                                column.right - INSIDE_FRAME, panel.edges.bottom - INSIDE_FRAME};
            EXPECT_EQ(composed(inside.x0, inside.y1), fill);

            int stray = 0;
            for (int x = inside.x0; x <= inside.x1; ++x) {
                for (int y = inside.y0; y <= inside.y1; ++y) {
                    if (composed(x, y) == fill)
                        continue;
                    bool expected = false;
                    for (const TextRow& row : panel.rows)
                        expected |= y >= row.y && y <= row.y + INK_BOTTOM;
                    for (const Box& icon : panel.icons)
                        expected |= in_box(icon, x, y);
                    stray += !expected;
                }
            }
            EXPECT_EQ(stray, 0) << "pixels drawn outside every text and icon";

            for (const Box& icon : panel.icons) {
                int drawn = 0;
                for (int x = icon.x0; x <= icon.x1; ++x)
                    for (int y = icon.y0; y <= icon.y1; ++y)
                        drawn += composed(x, y) != fill;
                EXPECT_GT(drawn, 100) << "icon at " << icon.x0 << ", " << icon.y0;
            }

            for (const TextRow& row : panel.rows) {
                for (const TextPiece& piece : row.pieces) {
                    SCOPED_TRACE("text at y " + std::to_string(row.y) + ", x " + std::to_string(piece.x));
                    // A glyph's inner pixels carry the text's colour unblended;
                    // its thin strokes may not, so the edges are read from
                    // all the ink of the row, unless a second piece shares it.
                    const bool alone = row.pieces.size() == 1 || piece.anchor != CENTRE;
                    int left = INT_MAX, right = INT_MIN, of_colour = 0;
                    for (int x = inside.x0; x <= inside.x1; ++x) {
                        for (int y = row.y + BAND_TOP; y <= row.y + BAND_BOTTOM; ++y) {
                            const Pixel p = composed(x, y);
                            of_colour += p == piece.colour;
                            // The leftmost ink of a row belongs to its left piece and the
                            // rightmost to its right one, so those take any ink. A centred piece
                            // beside another, as the level count at y 588, has neither end to
                            // itself and is found by its own colour.
                            if (alone ? p != fill : p == piece.colour) {
                                left = std::min(left, x);
                                right = std::max(right, x);
                            }
                        }
                    }
                    // Ends the test before the switch: with no such pixel, left and right might
                    // still be at their starting extremes. Past it both hold real columns.
                    ASSERT_GT(of_colour, 0) << "no pixel of the text's colour";
                    switch (piece.anchor) {
                    // Glyphs may leave a little room at their sides, hence a range: a text at 30
                    // may show its first ink from 29 to 33.
                    case LEFT_EDGE:
                        EXPECT_GE(left, piece.x - 1);
                        EXPECT_LE(left, piece.x + 3);
                        break;
                    // The leading blank moves the first ink on: for x 25 it lies from 29 to 34.
                    case LEFT_AFTER_A_BLANK:
                        EXPECT_GE(left, piece.x + 4);
                        EXPECT_LE(left, piece.x + 9);
                        break;
                    case CENTRE:
                        EXPECT_NEAR((left + right) / 2.0, piece.x, 2.5);
                        break;
                    case RIGHT_EDGE:
                        EXPECT_LE(right, piece.x);
                        EXPECT_GE(right, piece.x - 3);
                        break;
                    }
                }
            }
        }
    }
}

TEST_F(Background, ComposingEmptiesTheClassicBoardAndReloadsTheLevel)
{
    for (auto& column : Board)
        for (int& cell : column)
            cell = CELL_BODY;
    compose(CLASSIC_GEOMETRY);
    EXPECT_EQ(count_cells(CELL_EMPTY), BOARD_CELLS);

    compose(LABYRINTH_GEOMETRY);
    int level_one[BOARD_COLS][BOARD_ROWS];
    std::memcpy(level_one, Board, sizeof Board);
    ASSERT_GT(count_cells(CELL_ITEM), 0);
    // A play in progress: items collected, body marked, a cell emptied.
    for (auto& column : Board)
        for (int& cell : column)
            cell = cell == CELL_ITEM ? CELL_EMPTY : cell == CELL_EMPTY ? CELL_BODY : cell;
    // Repainting alone would leave the altered cells in place; a match needs the level put into
    // Board anew.
    compose(LABYRINTH_GEOMETRY);
    EXPECT_EQ(std::memcmp(level_one, Board, sizeof Board), 0) << "the level is back as the file has it";
}

// AddressSanitizer keeps a heap of its own, which mallinfo2 does not see.
#if defined(__SANITIZE_ADDRESS__)
#define HEAP_OF_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Set inside an #if of its own, as a compiler without __has_feature could not parse the call on
// the #elif line.
#define HEAP_OF_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef HEAP_OF_ADDRESS_SANITIZER
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// Bytes allocated and not yet freed, counted in the way each platform offers. It is the difference
// between two calls that tells something; a single figure also holds whatever else is alive.
long heap_in_use()
{
#ifdef HEAP_OF_ADDRESS_SANITIZER
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#elif defined(_WIN32)
    // The C runtime's heap, block by block: Windows keeps no running total.
    _HEAPINFO block = {};
    long used = 0;
    while (_heapwalk(&block) == _HEAPOK)
        if (block._useflag == _USEDENTRY)
            used += static_cast<long>(block._size);
    return used;
#else
    const struct mallinfo2 info = mallinfo2();
    // hblkhd adds the blocks mapped on their own, as large ones such as a picture's pixels may be;
    // uordblks does not hold them.
    return static_cast<long>(info.uordblks + info.hblkhd);
#endif
}

TEST_F(Background, ComposingAgainReleasesThePreviousPicture)
{
    compose(LABYRINTH_GEOMETRY);  // the font's glyph caches fill here
    const long before = heap_in_use();
    constexpr int COMPOSITIONS = 4;
    for (int i = 0; i < COMPOSITIONS; ++i)
        compose(LABYRINTH_GEOMETRY);
    // At 4 bytes a pixel a 1024 x 700 picture takes 2867200. The measure before was taken with one
    // picture alive, so a single one left behind would already reach this bound.
    const long picture_bytes = 4L * al_get_bitmap_width(screen_background) * al_get_bitmap_height(screen_background);
    EXPECT_LT(heap_in_use() - before, picture_bytes) << "one picture alive, not " << COMPOSITIONS + 1;
}

// Whatever has come to stand in the picture's place since start-up: nothing,
// a pipe or a directory, or a JPEG cut short; none may hold the loader.
TEST_F(Background, AMissingPlayPictureIsReplacedByBlack)
{
    const std::string path = sandbox_dir() + "/media/tpp.jpg";
    // The order matters: the loop knows the pipe by its place, index 1, and skips it where there
    // are no pipes. The cut JPEG is given its length of 10 because it holds a zero byte, at which
    // a plain C string would end.
    const std::function<void()> stand_ins[] = {
        [] { remove_media_file("tpp.jpg"); },
        [&] { remove_media_file("tpp.jpg"); ASSERT_TRUE(make_pipe(path)); },
        [&] { remove_media_file("tpp.jpg"); ASSERT_TRUE(std::filesystem::create_directory(path)); },
        [] { write_media_file("tpp.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)); },
    };
    for (const auto& stand_in : stand_ins) {
        SCOPED_TRACE(&stand_in - stand_ins);
        if (&stand_in == &stand_ins[1] && !HAS_PIPES_AND_LINKS)
            continue;
        stand_in();
        // Twice, as the second composing meets the same obstacle after a load that has already
        // failed.
        for (int attempt = 0; attempt < 2; ++attempt) {
            compose(CLASSIC_GEOMETRY);
            EXPECT_EQ(al_get_bitmap_width(screen_background), 1024);
            EXPECT_EQ(al_get_bitmap_height(screen_background), 700);
            // Two spots outside the panels and the board's frame, which ends at 1008 and 687, so
            // the bare picture shows there.
            EXPECT_EQ(composed(5, 5), FRAME_BLACK);
            EXPECT_EQ(composed(1015, 695), FRAME_BLACK);
            EXPECT_EQ(composed(20 - 3, 500), FRAME_GREEN) << "the rest is composed as usual";
            EXPECT_EQ(composed(600, 350), SHOWN_PART);
        }
    }
}

}  // namespace
