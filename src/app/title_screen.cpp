#include "app/title_screen.hpp"

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include <algorithm>
#include <cstdio>

#include "app/classic_choice.hpp"
#include "app/classic_options_text.hpp"
#include "app/levels_in_play.hpp"
#include "app/line_up_text.hpp"
#include "app/records_line.hpp"
#include "app/records_screen.hpp"
#include "app/settings_screen.hpp"
#include "host/frame_pacing.hpp"
#include "host/host.hpp"
#include "host/session_signals.hpp"
#include "host/translation.hpp"
#include "world/play_state.hpp"
#include "view/assets.hpp"
#include "view/fade.hpp"
#include "view/player_wait.hpp"
#include "view/sound_sign.hpp"
#include "view/sprites.hpp"
#include "world/geometry.hpp"
#include "world/level_set.hpp"

// Four columns wider than the window; the extra ones are never seen.
constexpr int TITLE_WIDTH = 1024;
constexpr int TITLE_HEIGHT = 700;
constexpr int TITLE_CENTRE_X = DISPLAY_WIDTH / 2;

constexpr int FADE_IN_FRAMES = 35;
constexpr double FADE_IN_REST = 0.02;
constexpr int FADE_OUT_FRAMES = 128;
constexpr double FADE_OUT_REST = 0.01;

struct TitleText {
    ALLEGRO_FONT** font;
    unsigned char r, g, b;
    int x, y;
    int align;
    const char* text;
};

static const TitleText TITLE_TEXTS_ABOVE_FRAME[] = {
    {&font_large, 50, 150, 50, TITLE_CENTRE_X, 250, ALLEGRO_ALIGN_CENTRE, "GLIDORA"},
    {&font_small, 150, 150, 150, TITLE_CENTRE_X, 285, ALLEGRO_ALIGN_CENTRE,
     translatable("Gra zręcznościowo-logiczna")},
};

static const TitleText TITLE_TEXTS_IN_FRAME[] = {
    {&font_medium, 190, 190, 150, 380, 340, ALLEGRO_ALIGN_LEFT, "F1 -"},
    {&font_medium, 190, 190, 150, 380, 370, ALLEGRO_ALIGN_LEFT, "F2 -"},
    {&font_medium, 150, 150, 150, 440, 340, ALLEGRO_ALIGN_LEFT, translatable("wersja tradycyjna")},
    {&font_medium, 150, 150, 150, 440, 370, ALLEGRO_ALIGN_LEFT, translatable("wersja LABIRYNT")},
    {&font_small, 100, 100, 100, TITLE_CENTRE_X, 460, ALLEGRO_ALIGN_CENTRE, translatable("Esc – wyjście")},
};

// The level editor's key, two lines under the way out: the line between
// them is the settings'.
constexpr TitleText EDITOR_LINE = {&font_small, 100, 100, 100, TITLE_CENTRE_X, 510, ALLEGRO_ALIGN_CENTRE,
                                   translatable("F4 – edytor poziomów")};

// Under the editor's key, the records screen's.
constexpr TitleText RECORDS_SCREEN_LINE = {&font_small, 100, 100, 100, TITLE_CENTRE_X, 535, ALLEGRO_ALIGN_CENTRE,
                                           translatable("F5 – rekordy")};

// The first credit line, with its text made from the records.
constexpr TitleText RECORDS_CREDIT_LINE = {&font_small, 150, 150, 150, TITLE_CENTRE_X, 435, ALLEGRO_ALIGN_CENTRE, ""};

// Under the way out, the way to the settings, in the same grey.
constexpr TitleText SETTINGS_LINE = {&font_small, 100, 100, 100, TITLE_CENTRE_X, 485, ALLEGRO_ALIGN_CENTRE,
                                     translatable("F3 – ustawienia")};

// Under everything else, while a gamepad is connected: its buttons for the
// choices, named as the common pads print them (south A, east B, west X,
// the left shoulder LB).
// TRANSLATORS: the title's line for a connected gamepad, at most 900
// pixels wide.
constexpr const char* PAD_CHOICES_TEXT = translatable(
    "Pad: A – wersja tradycyjna, B – wersja LABIRYNT, X – ustawienia, LB – edytor poziomów, RB – rekordy");
constexpr TitleText PAD_CHOICES_LINE = {&font_small, 100, 100, 100, TITLE_CENTRE_X, 560, ALLEGRO_ALIGN_CENTRE,
                                        PAD_CHOICES_TEXT};
// The band of the picture the line lies in, below everything else but the
// lines of what F1 and F2 play.
constexpr int PAD_LINE_TOP = 557;
constexpr int PAD_LINE_BOTTOM = 587;

// Under everything, while F2 plays a set of the player's rather than the
// game's own levels: which one, in the keys' yellow.
// TRANSLATORS: the title's line naming the player's own level set that F2
// plays; the set's name goes in place of %s.
constexpr TitleText SET_LINE = {&font_small, 190, 190, 150, TITLE_CENTRE_X, 590, ALLEGRO_ALIGN_CENTRE,
                                translatable("F2 gra poziomy zestawu „%s”")};
// In its place, once, when the set the settings chose can be read no more.
// TRANSLATORS: the title's line when the level set chosen for F2 has gone
// or is damaged; the set's name goes in place of %s.
constexpr TitleText UNREAD_SET_LINE = {&font_small, 190, 190, 150, TITLE_CENTRE_X, 590, ALLEGRO_ALIGN_CENTRE,
                                       translatable("Nie da się wczytać zestawu „%s”: F2 gra poziomy gry")};

// Under the set's line, while the classic is not the game's own: who plays
// it, when not one player alone, and its options, when they are not the
// game's own, in the same yellow.
// TRANSLATORS: the title's line naming the classic's options F1 plays, as
// in "F1 gra: tempo ×3, krawędzie otwarte, jedzenie: 5" or "F1 gra: 2 graczy
// · 1 komputer (normalny), tempo ×3, ..."; at most 900 pixels wide.
constexpr TitleText OPTIONS_LINE = {&font_small, 190, 190, 150, TITLE_CENTRE_X, 615, ALLEGRO_ALIGN_CENTRE,
                                    translatable("F1 gra: %s")};
static bool pad_line_shown = false;

// What the options line names; empty for the classic as first made.
static std::string classic_choice_text(const ClassicOptions& options, const LineUp& line_up)
{
    std::string text = plays_alone(line_up) ? "" : line_up_text(line_up);
    if (!is_standard(options))
        text += (text.empty() ? "" : ", ") + classic_options_text(options);
    return text;
}

static void draw_title_text(const TitleText& text, const char* words)
{
    al_draw_text(*text.font, al_map_rgb(text.r, text.g, text.b), text.x, text.y, text.align, words);
}

static void draw_title_text(const TitleText& text) { draw_title_text(text, translate(text.text)); }

// A line naming a set, its name cut to leave the line a margin on the
// screen.
static std::string set_line_text(const TitleText& line, const std::string& set_name)
{
    constexpr int MOST_WIDTH = TITLE_WIDTH - 2 * 60;
    std::string name = set_name;
    for (;;) {
        const std::string text = translate_filled(line.text, name);
        if (name.empty() || al_get_text_width(font_small, text.c_str()) <= MOST_WIDTH)
            return text;
        drop_last_letter(name);
    }
}

static void compose_title_picture(const Records& records)
{
    screen_background = al_create_bitmap(TITLE_WIDTH, TITLE_HEIGHT);
    al_set_target_bitmap(screen_background);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    draw_sprite(sprite_rect(SPR_HEAD, HEADING_NONE), 490, 200);
    for (const TitleText& text : TITLE_TEXTS_ABOVE_FRAME)
        draw_title_text(text);
    al_draw_rectangle(350, 330, 670, 410, al_map_rgb(50, 100, 50), 1.0f);
    for (const TitleText& text : TITLE_TEXTS_IN_FRAME)
        draw_title_text(text);
    const ClassicOptions options = classic_options_chosen();
    draw_title_text(RECORDS_CREDIT_LINE, records_credit_line(records, options, set_in_play()).c_str());
    draw_title_text(SETTINGS_LINE);
    draw_title_text(EDITOR_LINE);
    draw_title_text(RECORDS_SCREEN_LINE);
    if (!set_in_play().empty())
        draw_title_text(SET_LINE, set_line_text(SET_LINE, set_in_play()).c_str());
    else if (const std::string unread = unread_set_to_tell(); !unread.empty())
        draw_title_text(UNREAD_SET_LINE, set_line_text(UNREAD_SET_LINE, unread).c_str());
    if (const std::string chosen = classic_choice_text(options, line_up_chosen()); !chosen.empty())
        draw_title_text(OPTIONS_LINE, translate_filled(OPTIONS_LINE.text, chosen).c_str());
    pad_line_shown = host_gamepad_connected();
    if (pad_line_shown)
        draw_title_text(PAD_CHOICES_LINE);
    al_set_target_bitmap(screen_target);
}

static void draw_title_tinted(ALLEGRO_COLOR tint) { al_draw_tinted_bitmap(screen_background, tint, 0, 0, 0); }

// The fade-in's step i adds i/255 of the picture and keeps (255 - i)/255 of
// the screen.
static unsigned char fade_in_light(int frame) { return static_cast<unsigned char>(frame); }

// The back buffer is never cleared: each frame blends the picture over what
// the frames before left, so it grows in to about 91 % of full brightness.
static void fade_in()
{
    FadeSteps folded{false};
    for (int i = 0; i < FADE_IN_FRAMES; ++i) {
        if (session_ending())
            return;
        fade_step(folded, fade_in_light(i), fade_in_light(i), i == FADE_IN_FRAMES - 1, draw_title_tinted);
        show_frame();
        step_rest(FADE_IN_REST);
    }
}

// The fade-in's steps drawn one over the other over black, and only their
// end shown: the title the fade-in leaves, with no wait for it.
static void build_up()
{
    if (session_ending())
        return;
    for (int i = 0; i < FADE_IN_FRAMES; ++i)
        draw_title_tinted(al_map_rgba(fade_in_light(i), fade_in_light(i), fade_in_light(i), fade_in_light(i)));
    show_frame();
}

static void bring_up(TitleEntry entry)
{
    if (entry == TITLE_FADES_IN)
        fade_in();
    else
        build_up();
}

// Each frame keeps (n - 1)/255 of what is on screen: black to the eye.
static void fade_out()
{
    FadeSteps folded{true};
    for (int n = FADE_OUT_FRAMES; n >= 1; --n) {
        if (session_ending())
            return;
        const auto light = static_cast<unsigned char>(n);
        const auto cover = static_cast<unsigned char>(256 - n);
        fade_step(folded, light, cover, n == 1, draw_title_tinted);
        show_frame();
        step_rest(FADE_OUT_REST);
    }
}

// A pad plugged in or pulled out while the title waits shows or hides its
// line. The band is blended up from black exactly as the fade-in blended
// the whole picture, so the line comes out as light as the rest.
static void follow_pad_line()
{
    if (host_gamepad_connected() == pad_line_shown)
        return;
    pad_line_shown = !pad_line_shown;
    al_set_target_bitmap(screen_background);
    al_draw_filled_rectangle(0, PAD_LINE_TOP, TITLE_WIDTH, PAD_LINE_BOTTOM, al_map_rgb(0, 0, 0));
    if (pad_line_shown)
        draw_title_text(PAD_CHOICES_LINE);
    al_set_target_bitmap(screen_target);
    al_draw_filled_rectangle(0, PAD_LINE_TOP, TITLE_WIDTH, PAD_LINE_BOTTOM, al_map_rgb(0, 0, 0));
    for (int i = 0; i < FADE_IN_FRAMES; ++i) {
        const unsigned char light = fade_in_light(i);
        al_draw_tinted_bitmap_region(screen_background, al_map_rgba(light, light, light, light), 0, PAD_LINE_TOP,
                                     TITLE_WIDTH, PAD_LINE_BOTTOM - PAD_LINE_TOP, 0, PAD_LINE_TOP, 0);
    }
    show_frame_during_wait();
}

// Every key counts as it goes down, however short the tap and whenever in
// the fade-in it came, and a key still down from what came before the
// title counts for nothing. F1 wins over F2, and both over the others. A
// choice is acted on once the poll's M has been followed (with no rest in
// between), which leaves Esc a pass after it is seen, as it always was.
static bool choose_from_poll(TitleChoice& choice)
{
    if (host_key_pressed(ALLEGRO_KEY_F1)) {
        select_variant(CLASSIC_GEOMETRY);
        choice = TITLE_PLAY;
    } else if (host_key_pressed(ALLEGRO_KEY_F2)) {
        select_variant(LABYRINTH_GEOMETRY);
        choice = TITLE_PLAY;
    } else if (host_key_pressed(ALLEGRO_KEY_F3)) {
        choice = TITLE_SETTINGS;
    } else if (host_key_pressed(ALLEGRO_KEY_F4)) {
        choice = TITLE_EDIT;
    } else if (host_key_pressed(ALLEGRO_KEY_F5)) {
        choice = TITLE_RECORDS;
    } else if (host_key_pressed(ALLEGRO_KEY_ESCAPE)) {
        choice = TITLE_LEAVE;
    } else {
        return false;
    }
    return true;
}

// The session's end leaves the title as Esc does.
static TitleChoice wait_for_variant()
{
    TitleChoice choice = TITLE_LEAVE;
    bool chosen = false;
    PlayerWait wait;
    wait.look = [&] {
        follow_pad_line();
        chosen = choose_from_poll(choice);
        return WAIT_GOES_ON;
    };
    wait.ends_before_poll = [&chosen] { return chosen; };
    wait.follows_sound_sign = true;
    wait_for_player(wait);
    return choice;
}

// The title comes up from black every time, whatever the screen showed
// before it (the editor's list, the settings, the records): fading in as
// the game starts, there at once when the player comes back to it, in the
// language and naming the levels the settings may have changed.
static TitleChoice show_title(const Records& records, TitleEntry entry)
{
    compose_title_picture(records);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    bring_up(entry);
    sound_sign_painted_over();
    return wait_for_variant();
}

TitleChoice run_title_screen(const Records& records, TitleEntry entry)
{
    TitleChoice choice = show_title(records, entry);
    while (choice == TITLE_SETTINGS || choice == TITLE_RECORDS) {
        if (choice == TITLE_SETTINGS)
            run_settings_screen();
        else
            run_records_screen(records);
        follow_level_choice();
        al_destroy_bitmap(screen_background);
        choice = show_title(records, TITLE_AT_ONCE);
    }
    if (choice != TITLE_EDIT)
        fade_out();
    return choice;
}
