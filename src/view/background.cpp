#include "view/background.hpp"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "host/translation.hpp"
#include "view/assets.hpp"
#include "view/item_layer.hpp"
#include "view/palette.hpp"
#include "view/scoreboard.hpp"
#include "view/sprites.hpp"
#include "world/board.hpp"
#include "world/level_file.hpp"
#include "world/picture_file.hpp"

constexpr Rgb CLASSIC_HEADING_GREEN = {139, 199, 139};
constexpr Rgb LABYRINTH_HEADING_WHITE = {199, 199, 199};
constexpr Rgb BLACK = {0, 0, 0};

// The side column keeps the same margin from the window's left edge as the
// board keeps from its top.
static int side_column_left() { return board_y; }

constexpr int LOGO_INDENT = 30;
constexpr int LOGO_Y = 40;

struct FrameLine {
    Rgb colour;
    float width;
};

// A dark line with a green one on it and a light green thread in the middle.
constexpr FrameLine PANEL_FRAME_LINES[] = {
    {BLACK, 7.0f},
    {{20, 80, 20}, 5.0f},
    {{20, 120, 20}, 1.0f},
};
constexpr float PANEL_CORNER_RADIUS = 10.0f;
// The fill has one width for both variants, so it runs two pixels past the
// classic frame's line and past the narrower labyrinth frame's too; it also
// hangs two pixels below the bottom line.
constexpr int PANEL_FILL_WIDTH = 152;
constexpr int PANEL_FILL_OVERHANG = 2;
// Under premultiplied blending a dark tint with alpha 170 keeps a third of
// the picture beneath and lays a dark grey over it.
constexpr unsigned char PANEL_SHADE_GREY = 30;
constexpr unsigned char PANEL_SHADE_ALPHA = 170;

struct PanelIcon {
    SpriteName picture;
    int x;
    int y;
};

struct PanelText {
    int x;
    int y;
    int align;
    Rgb colour;
    const char* text;
};

struct KeyHelp {
    const char* key;
    const char* action;
};

// Key names aligned left at key_x, what they do aligned right at action_x.
struct KeyTable {
    const KeyHelp* rows;
    int row_count;
    int key_x;
    int action_x;
    int top;
    int pitch;
};

template <typename T, std::size_t N>
constexpr int count_of(const T (&)[N])
{
    return static_cast<int>(N);
}

// Everything that differs between the variants' side columns.
struct SideColumn {
    const Panel* panels;
    int panel_count;
    int frame_right;
    const PanelIcon* icons;
    int icon_count;
    const PanelText* texts;
    int text_count;
    KeyTable keys;
};

constexpr Panel CLASSIC_PANELS[] = {
    {180, 40},   // the food icons round the length counter
    {250, 80},   // the clock
    {365, 270},  // information and help
};

constexpr PanelIcon CLASSIC_ICONS[] = {
    {SPR_FOOD, 36, 181},
    {SPR_FOOD, 116, 181},
};

constexpr PanelText CLASSIC_TEXTS[] = {
    {96, 255, ALLEGRO_ALIGN_CENTRE, TEXT_GREY, translatable("Czas Gry")},
    {96, 377, ALLEGRO_ALIGN_CENTRE, CLASSIC_HEADING_GREEN, translatable("INFORMACJE")},
    // TRANSLATORS: one sentence over three lines of the panel, each line at
    // most 140 pixels wide; the blank before the first indents it.
    {25, 530, ALLEGRO_ALIGN_LEFT, TEXT_GREY, translatable(" W każdej chwili")},
    {25, 550, ALLEGRO_ALIGN_LEFT, TEXT_GREY, translatable("można zatrzymać")},
    {25, 570, ALLEGRO_ALIGN_LEFT, TEXT_GREY, translatable("lub opuścić grę.")},
};

constexpr KeyHelp CLASSIC_KEYS[] = {
    // TRANSLATORS: a key's name and what it does share a line of the panel,
    // 130 pixels in the classic game and 132 in the labyrinth.
    {translatable("Strzałki:"), translatable("ruch")},
    {translatable("Enter:"), translatable("nowa gra")},
    {translatable("Space:"), translatable("pauza")},
    {translatable("Esc:"), translatable("opuść grę")},
};

constexpr SideColumn CLASSIC_COLUMN = {
    CLASSIC_PANELS, count_of(CLASSIC_PANELS), 170,
    CLASSIC_ICONS,  count_of(CLASSIC_ICONS),
    CLASSIC_TEXTS,  count_of(CLASSIC_TEXTS),
    {CLASSIC_KEYS, count_of(CLASSIC_KEYS), 30, 160, 410, 22},
};

// A game of several snakes keeps the clock where it was; the round's number
// takes the length counter's panel, and the scoreboard the help's.
constexpr Panel SEVERAL_SNAKES_PANELS[] = {
    {ROUND_PANEL_TOP, ROUND_PANEL_HEIGHT},
    CLASSIC_PANELS[1],
    {SCOREBOARD_TOP, SCOREBOARD_HEIGHT},
};

constexpr PanelText SEVERAL_SNAKES_TEXTS[] = {CLASSIC_TEXTS[0]};

constexpr SideColumn SEVERAL_SNAKES_COLUMN = {
    SEVERAL_SNAKES_PANELS, count_of(SEVERAL_SNAKES_PANELS), CLASSIC_COLUMN.frame_right,
    nullptr,               0,
    SEVERAL_SNAKES_TEXTS,  count_of(SEVERAL_SNAKES_TEXTS),
    {nullptr, 0, 0, 0, 0, 0},
};

constexpr Panel LABYRINTH_PANELS[] = {
    {170, 40},   // the lives
    {250, 80},   // item and food icons with their counts
    {348, 40},   // the clock
    {408, 240},  // information, help and the number of levels
};

constexpr PanelIcon LABYRINTH_ICONS[] = {
    {SPR_ITEM, 30, 252},
    {SPR_ITEM, 100, 252},
    {SPR_FOOD, 30, 288},
    {SPR_FOOD, 100, 288},
};

constexpr PanelText LABYRINTH_TEXTS[] = {
    {88, 423, ALLEGRO_ALIGN_CENTRE, LABYRINTH_HEADING_WHITE, translatable(" I N F O ")},
    // TRANSLATORS: one sentence over three lines of the panel, each line at
    // most 135 pixels wide, with the number of levels drawn into the second.
    {18, 568, ALLEGRO_ALIGN_LEFT, TEXT_GREY, translatable("Obecnie w grze ")},
};

// How the sentence goes on under the game's own levels, more of which are
// to come: the five blanks of "jest     poziomów" leave the gap for their
// count.
constexpr PanelText GAME_LEVELS_TEXTS[] = {
    // TRANSLATORS: the blanks leave the gap the number of levels is drawn
    // into, centred 40 pixels from where the line starts.
    {18, 588, ALLEGRO_ALIGN_LEFT, TEXT_GREY, translatable("jest     poziomów")},
    {18, 608, ALLEGRO_ALIGN_LEFT, TEXT_GREY, translatable("Kolejne będą... ")},
};

// Under a set of the player's, which is what it is, the sentence ends with
// its count, in the form the count asks for, over the two lines the game's
// own levels take.
// TRANSLATORS: the end of the sentence the panel's line above begins, for
// a level set of the player's, over two lines (\n between them), each at
// most 135 pixels wide; %d is its number of levels, up to 552.
constexpr CountedText SET_LEVELS_TEXT = counted("jest %d\npoziom.", "są %d\npoziomy.", "jest %d\npoziomów.");
constexpr int SET_LEVELS_X = 18;
constexpr int SET_LEVELS_Y = 588;
constexpr int PANEL_LINE_PITCH = 20;

constexpr KeyHelp LABYRINTH_KEYS[] = {
    {translatable("Strzałki:"), translatable("ruch")},
    {translatable("Enter:"), translatable("graj dalej")},
    {translatable("Space:"), translatable("pauza")},
    {translatable("R:"), translatable("powtórka")},
    {translatable("Esc:"), translatable("opuść grę")},
};

constexpr SideColumn LABYRINTH_COLUMN = {
    LABYRINTH_PANELS, count_of(LABYRINTH_PANELS), 160,
    LABYRINTH_ICONS,  count_of(LABYRINTH_ICONS),
    LABYRINTH_TEXTS,  count_of(LABYRINTH_TEXTS),
    {LABYRINTH_KEYS, count_of(LABYRINTH_KEYS), 18, 150, 453, 20},
};

constexpr int LEVEL_COUNT_X = 58;
constexpr int LEVEL_COUNT_Y = 588;

// Drawn before the backdrop, which then covers the inner half of the line.
constexpr float BOARD_FRAME_WIDTH = 11.0f;

// Only this corner of the backdrop is shown, stretched over the board.
constexpr int BACKDROP_USED_WIDTH = 800;
constexpr int BACKDROP_USED_HEIGHT = 600;

// As large as the title picture, should the play picture have gone missing
// since start-up.
constexpr int STAND_IN_WIDTH = 1024;
constexpr int STAND_IN_HEIGHT = 700;

// The frame draws this bitmap before anything else and never clears the
// screen, so it must exist even when the picture could not be read. The
// file is looked at again, not trusted from start-up: what stands under its
// name now may be a pipe or a JPEG cut short, either of which would hold
// the loader.
// Every composition is a picture of its own, counted.
static long compositions = 0;

static void replace_background_picture()
{
    ++compositions;
    forget_item_layer();
    if (screen_background)
        al_destroy_bitmap(screen_background);
    screen_background =
        picture_file_state(PLAY_PICTURE_FILE) == PICTURE_FILE_LOADABLE ? al_load_bitmap(PLAY_PICTURE_FILE) : nullptr;
    const bool missing = !screen_background;
    if (missing)
        screen_background = al_create_bitmap(STAND_IN_WIDTH, STAND_IN_HEIGHT);
    al_set_target_bitmap(screen_background);
    if (missing)
        al_clear_to_color(colour_of(BLACK));
}

static void draw_panel(const Panel& panel, int frame_right)
{
    const int left = side_column_left();
    draw_sprite_tinted_scaled(sprite_rect(SPR_SHADE),
                              al_map_rgba(PANEL_SHADE_GREY, PANEL_SHADE_GREY, PANEL_SHADE_GREY, PANEL_SHADE_ALPHA),
                              left, panel.top, PANEL_FILL_WIDTH, panel.height + PANEL_FILL_OVERHANG);
    for (const FrameLine& line : PANEL_FRAME_LINES)
        al_draw_rounded_rectangle(left, panel.top, frame_right, panel.top + panel.height, PANEL_CORNER_RADIUS,
                                  PANEL_CORNER_RADIUS, colour_of(line.colour), line.width);
}

static void draw_text(const PanelText& text)
{
    al_draw_text(font_small, colour_of(text.colour), text.x, text.y, text.align, translate(text.text));
}

static void draw_key_table(const KeyTable& table)
{
    for (int row = 0; row < table.row_count; ++row) {
        const int y = table.top + table.pitch * row;
        draw_text({table.key_x, y, ALLEGRO_ALIGN_LEFT, KEYS_YELLOW, table.rows[row].key});
        draw_text({table.action_x, y, ALLEGRO_ALIGN_RIGHT, TEXT_GREY, table.rows[row].action});
    }
}

static void draw_logo() { draw_sprite(sprite_rect(SPR_LOGO), side_column_left() + LOGO_INDENT, LOGO_Y); }

static void draw_side_column(const SideColumn& column)
{
    draw_logo();
    for (int i = 0; i < column.panel_count; ++i)
        draw_panel(column.panels[i], column.frame_right);
    for (int i = 0; i < column.icon_count; ++i) {
        const PanelIcon& icon = column.icons[i];
        draw_sprite_scaled(sprite_rect(icon.picture), icon.x, icon.y, cell_size, cell_size);
    }
    for (int i = 0; i < column.text_count; ++i)
        draw_text(column.texts[i]);
    draw_key_table(column.keys);
}

static void draw_board_frame()
{
    al_draw_rectangle(board_x, board_y, cell_left(BOARD_COLS), cell_top(BOARD_ROWS), colour_of(BLACK),
                      BOARD_FRAME_WIDTH);
}

static void draw_backdrop()
{
    al_draw_scaled_bitmap(backdrop, 0, 0, BACKDROP_USED_WIDTH, BACKDROP_USED_HEIGHT, board_x, board_y,
                          BOARD_COLS * cell_size, BOARD_ROWS * cell_size, 0);
}

void draw_walls(const BoardCells& board)
{
    const SpriteRect wall = sprite_rect(SPR_WALL);
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int col = 0; col < BOARD_COLS; ++col)
            if (board[col][row] == CELL_WALL)
                draw_sprite_scaled(wall, cell_left(col), cell_top(row), cell_size, cell_size);
}

long background_compositions() { return compositions; }

void compose_board_screen(const Panel* panels, int panel_count)
{
    replace_background_picture();
    draw_logo();
    for (int i = 0; i < panel_count; ++i)
        draw_panel(panels[i], LABYRINTH_COLUMN.frame_right);
    draw_backdrop();
    al_set_target_bitmap(screen_target);
}

// The words of a line in grey, its count in the keys' yellow, as the game's
// own line shows its count.
static void draw_counted_line(const std::string& line, int count, int x, int y)
{
    const std::size_t at = line.find("%d");
    const std::string before = line.substr(0, at);
    const std::string number = at == std::string::npos ? "" : std::to_string(count);
    const std::string after = at == std::string::npos ? "" : line.substr(at + 2);
    al_draw_text(font_small, colour_of(TEXT_GREY), x, y, ALLEGRO_ALIGN_LEFT, before.c_str());
    x += al_get_text_width(font_small, before.c_str());
    al_draw_text(font_small, colour_of(KEYS_YELLOW), x, y, ALLEGRO_ALIGN_LEFT, number.c_str());
    x += al_get_text_width(font_small, number.c_str());
    al_draw_text(font_small, colour_of(TEXT_GREY), x, y, ALLEGRO_ALIGN_LEFT, after.c_str());
}

static void draw_set_level_count(int level_count)
{
    const std::string text = translate_count(SET_LEVELS_TEXT, static_cast<unsigned long>(level_count));
    int y = SET_LEVELS_Y;
    for (std::size_t start = 0; start <= text.size(); y += PANEL_LINE_PITCH) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        draw_counted_line(text.substr(start, end - start), level_count, SET_LEVELS_X, y);
        start = end + 1;
    }
}

static void draw_level_count(int level_count)
{
    if (!game_levels_in_play()) {
        draw_set_level_count(level_count);
        return;
    }
    for (const PanelText& text : GAME_LEVELS_TEXTS)
        draw_text(text);
    al_draw_textf(font_small, colour_of(KEYS_YELLOW), LEVEL_COUNT_X, LEVEL_COUNT_Y, ALLEGRO_ALIGN_CENTRE, "%d",
                  level_count);
}

static const SideColumn& side_column(int snakes)
{
    if (variant == VARIANT_LABYRINTH)
        return LABYRINTH_COLUMN;
    return snakes >= 2 ? SEVERAL_SNAKES_COLUMN : CLASSIC_COLUMN;
}

void compose_play_background(int level_count, const BoardCells& board, int snakes)
{
    const bool labyrinth = variant == VARIANT_LABYRINTH;
    replace_background_picture();
    draw_side_column(side_column(snakes));
    if (labyrinth)
        draw_level_count(level_count);
    else
        draw_board_frame();
    draw_backdrop();
    if (labyrinth)
        draw_walls(board);
    al_set_target_bitmap(screen_target);
}
