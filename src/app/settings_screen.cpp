#include "app/settings_screen.hpp"

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/classic_choice.hpp"
#include "app/classic_options_text.hpp"
#include "app/language_setting.hpp"
#include "app/line_up_text.hpp"
#include "host/frame_pacing.hpp"
#include "host/host.hpp"
#include "host/picture_presenter.hpp"
#include "host/player_keys.hpp"
#include "host/translation.hpp"
#include "view/assets.hpp"
#include "view/player_wait.hpp"
#include "view/sound_sign.hpp"
#include "view/sounds.hpp"
#include "world/geometry.hpp"
#include "world/key_names.hpp"
#include "world/level_set.hpp"
#include "world/settings.hpp"

// The title's colours: its heading green, the keys' yellow, the texts'
// greys and the frame's dark green.
constexpr unsigned char HEADING_RGB[] = {50, 150, 50};
constexpr unsigned char LABEL_RGB[] = {190, 190, 150};
constexpr unsigned char VALUE_RGB[] = {150, 150, 150};
constexpr unsigned char CHOSEN_VALUE_RGB[] = {230, 230, 200};
constexpr unsigned char HINT_RGB[] = {100, 100, 100};
constexpr unsigned char NOTE_RGB[] = {222, 166, 66};
constexpr unsigned char FRAME_RGB[] = {50, 100, 50};

// Eighteen rows and four lines under them fill the picture down to its
// last 16 pixels.
constexpr int HEADING_Y = 22;
constexpr int FIRST_ROW_Y = 70;
constexpr int ROW_PITCH = 28;
constexpr int LABEL_X = 150;
constexpr int VALUE_X = 560;
constexpr int FRAME_LEFT = 130;
constexpr int FRAME_RIGHT = 890;
constexpr int FRAME_ABOVE_TEXT = 3;
constexpr int FRAME_HEIGHT = 31;
constexpr int TWO_PLAYERS_LINE_Y = 586;
constexpr int NOTE_Y = 614;
constexpr int FIRST_HINT_Y = 642;
constexpr int HINT_PITCH = 24;

enum SettingRow : int {
    ROW_VOLUME = 0,
    ROW_TURNS = 1,
    ROW_FOCUS_PAUSE = 2,
    ROW_FULL_SCREEN = 3,
    ROW_LANGUAGE = 4,
    ROW_FIRST_KEY = 5,
    ROW_FIRST_CLASSIC_OPTION = ROW_FIRST_KEY + ACTION_COUNT,
    ROW_FIRST_LINE_UP_CHOICE = ROW_FIRST_CLASSIC_OPTION + CLASSIC_OPTION_COUNT,
    ROW_LEVEL_SET = ROW_FIRST_LINE_UP_CHOICE + LINE_UP_CHOICE_COUNT,
    ROW_COUNT = ROW_LEVEL_SET + 1,
};

constexpr const char* HEADING = translatable("USTAWIENIA");

constexpr const char* ROW_LABELS[ROW_COUNT] = {
    translatable("Głośność"),         translatable("Zakręty"),
    translatable("Pauza po opuszczeniu okna"), translatable("Pełny ekran na starcie"),
    translatable("Język"),            translatable("Klawisz: w górę"),
    translatable("Klawisz: w dół"),   translatable("Klawisz: w lewo"),
    translatable("Klawisz: w prawo"), translatable("Klawisz: pauza"),
    translatable("Klawisz: powtórka"),
    // TRANSLATORS: the classic's options on the settings screen.
    translatable("Tempo w F1"),       translatable("Krawędzie w F1"),
    translatable("Jedzenie w F1"),
    // TRANSLATORS: who plays the classic: one or two players, up to three
    // snakes the computer steers, and how well they play.
    translatable("Gracze w F1"),      translatable("Komputery w F1"),
    translatable("Poziom komputera w F1"), translatable("Poziomy w F2"),
};

// The words of each choice, in the order of its setting's values.
constexpr const char* TURN_WORDS[] = {translatable("zapamiętane"), translatable("tylko trzymane klawisze")};
constexpr const char* YES_NO_WORDS[] = {translatable("nie"), translatable("tak")};
constexpr const char* FULL_SCREEN_WORDS[] = {translatable("jak po ostatnim F11"), translatable("nigdy")};
// The languages name themselves; only the desktop's is translated.
constexpr const char* LANGUAGE_WORDS[LANGUAGE_CHOICES] = {translatable("jak w systemie"), "Polski", "English"};
constexpr const char* VOLUME_FORMAT = translatable("%d %%");
constexpr const char* NO_KEY_WORD = translatable("brak");
// TRANSLATORS: the levels F2 plays when no set of the player's is chosen.
constexpr const char* GAME_LEVELS_WORD = translatable("poziomy gry");
// A set's name leaves the value a margin inside the chosen row's frame.
constexpr int LEVEL_SET_WIDTH = FRAME_RIGHT - VALUE_X - 10;

constexpr const char* HINTS[] = {
    translatable("Strzałki w górę i w dół – wybór, w lewo i w prawo – zmiana"),
    translatable("Enter – nowy klawisz, Backspace – bez klawisza, M – dźwięk, Esc – powrót"),
};

// Player 1's own keys give way to player 2's in a game of two.
// TRANSLATORS: the settings' line under the rows, at most 900 pixels wide.
constexpr const char* TWO_PLAYERS_LINE =
    translatable("W grze dwóch graczy W A S D i drugi pad prowadzą gracza 2, bez względu na klawisze gracza 1");

constexpr const char* PRESS_A_KEY = translatable("Naciśnij klawisz (Esc – bez zmiany)");
// TRANSLATORS: a key refused for an action because another action has it;
// %s names that action, one of the words below.
constexpr const char* KEY_TAKEN = translatable("Ten klawisz należy już do czynności „%s”");
// TRANSLATORS: the actions a player gives keys of their own, as the note
// above names them.
constexpr const char* ACTION_NAMES[ACTION_COUNT] = {
    translatable("w górę"), translatable("w dół"), translatable("w lewo"),
    translatable("w prawo"), translatable("pauza"), translatable("powtórka"),
};
constexpr const char* KEY_OF_THE_GAME = translatable("Tego klawisza gra używa sama");

struct Screen {
    int row = 0;
    bool asking_for_key = false;
    const char* note = nullptr;
    // The action that has the key refused, for KEY_TAKEN.
    int key_taken_by = 0;
    bool leaving = false;
};

std::string key_taken_note(int action)
{
    char text[256];
    std::snprintf(text, sizeof text, translate(KEY_TAKEN), translate(ACTION_NAMES[action]));
    return text;
}

static ALLEGRO_COLOR colour(const unsigned char (&rgb)[3]) { return al_map_rgb(rgb[0], rgb[1], rgb[2]); }

// Drops letters from the end until the name fits 890 - 560 - 10 = 320 pixels. The width is
// measured with the ellipsis on, so a name is shown whole only when there is room for both.
static std::string fitted_set_name(const std::string& name)
{
    std::string fitted = name;
    while (!fitted.empty() && al_get_text_width(font_medium, (fitted + "…").c_str()) > LEVEL_SET_WIDTH)
        drop_last_letter(fitted);
    return fitted == name ? name : fitted + "…";
}

static std::string value_text(int row)
{
    switch (row) {
    case ROW_VOLUME: {
        char text[32];
        std::snprintf(text, sizeof text, translate(VOLUME_FORMAT), settings.volume);
        return text;
    }
    case ROW_TURNS:
        return translate(TURN_WORDS[settings.turns]);
    case ROW_FOCUS_PAUSE:
        return translate(YES_NO_WORDS[settings.pause_when_window_left]);
    case ROW_FULL_SCREEN:
        return translate(FULL_SCREEN_WORDS[settings.full_screen_at_start]);
    case ROW_LANGUAGE:
        return translate(LANGUAGE_WORDS[settings.language]);
    case ROW_LEVEL_SET:
        return settings.level_set.empty() ? translate(GAME_LEVELS_WORD) : fitted_set_name(settings.level_set);
    case ROW_FIRST_CLASSIC_OPTION + OPTION_SPEED:
        return speed_text(classic_options_chosen().speed);
    case ROW_FIRST_CLASSIC_OPTION + OPTION_EDGES:
        return edges_text(classic_options_chosen().edges);
    case ROW_FIRST_CLASSIC_OPTION + OPTION_FOOD:
        return food_text(classic_options_chosen().food);
    case ROW_FIRST_LINE_UP_CHOICE + CHOICE_PLAYERS:
        return players_text(line_up_chosen().players);
    case ROW_FIRST_LINE_UP_CHOICE + CHOICE_COMPUTERS:
        return computers_text(line_up_chosen().computers);
    case ROW_FIRST_LINE_UP_CHOICE + CHOICE_SKILL:
        return skill_text(line_up_chosen().skill);
    default: {
        const int key = settings.action_keys[row - ROW_FIRST_KEY];
        return key ? key_label(key) : translate(NO_KEY_WORD);
    }
    }
}

static void draw_screen(const Screen& screen)
{
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_text(font_large, colour(HEADING_RGB), DISPLAY_WIDTH / 2, HEADING_Y, ALLEGRO_ALIGN_CENTRE,
                 translate(HEADING));
    for (int row = 0; row < ROW_COUNT; ++row) {
        const int y = FIRST_ROW_Y + ROW_PITCH * row;
        const bool chosen = row == screen.row;
        if (chosen)
            al_draw_rectangle(FRAME_LEFT, y - FRAME_ABOVE_TEXT, FRAME_RIGHT, y - FRAME_ABOVE_TEXT + FRAME_HEIGHT,
                              colour(FRAME_RGB), 1.0f);
        al_draw_text(font_medium, colour(LABEL_RGB), LABEL_X, y, ALLEGRO_ALIGN_LEFT, translate(ROW_LABELS[row]));
        const std::string value = chosen && screen.asking_for_key ? "…" : value_text(row);
        al_draw_text(font_medium, colour(chosen ? CHOSEN_VALUE_RGB : VALUE_RGB), VALUE_X, y, ALLEGRO_ALIGN_LEFT,
                     value.c_str());
    }
    al_draw_text(font_small, colour(VALUE_RGB), DISPLAY_WIDTH / 2, TWO_PLAYERS_LINE_Y, ALLEGRO_ALIGN_CENTRE,
                 translate(TWO_PLAYERS_LINE));
    const char* note = screen.asking_for_key ? PRESS_A_KEY : screen.note;
    if (note)
        al_draw_text(font_small, colour(NOTE_RGB), DISPLAY_WIDTH / 2, NOTE_Y, ALLEGRO_ALIGN_CENTRE,
                     note == KEY_TAKEN ? key_taken_note(screen.key_taken_by).c_str() : translate(note));
    for (int i = 0; i < static_cast<int>(sizeof HINTS / sizeof HINTS[0]); ++i)
        al_draw_text(font_small, colour(HINT_RGB), DISPLAY_WIDTH / 2, FIRST_HINT_Y + HINT_PITCH * i,
                     ALLEGRO_ALIGN_CENTRE, translate(HINTS[i]));
    draw_sound_sign(sound_sign_shown());
    show_frame_during_wait();
}

// Adding count keeps the remainder from going negative: value 0 of 5, one step back, gives (0 - 1
// + 5) % 5 = 4. The count must not be 0.
static int cycled(int value, int count, int step) { return (value + step + count) % count; }

// The game's own levels, then the player's sets by name; a chosen set that
// is gone is left for the next one over.
static void change_level_set(int step)
{
    std::vector<std::string> choices = level_set_names();
    // The empty name stands for the game's own levels and keeps the count at 1 or more even when
    // the player has no sets.
    choices.insert(choices.begin(), "");
    const auto at = std::find(choices.begin(), choices.end(), settings.level_set);
    const int count = static_cast<int>(choices.size());
    // For a set that is gone, forward starts at -1 and lands on 0, the game's own levels; back
    // starts at 0 and wraps to the last choice.
    const int from = at == choices.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - choices.begin());
    settings.level_set = choices[static_cast<std::size_t>(cycled(from, count, step))];
}

static void change_volume(int step)
{
    const int volume = settings.volume + step * VOLUME_STEP;
    if (volume < 0 || volume > VOLUME_MAX)
        return;
    settings.volume = volume;
    // A volume is chosen to be heard.
    settings.muted = 0;
    apply_sound_volume();
    play_sound(SOUND_EAT);
}

// Left and right, and Enter on a choice: the next value one way or the
// other.
static void change_setting(int row, int step)
{
    switch (row) {
    case ROW_VOLUME:
        change_volume(step);
        break;
    case ROW_TURNS:
        settings.turns = cycled(settings.turns, 2, step);
        break;
    case ROW_FOCUS_PAUSE:
        settings.pause_when_window_left = cycled(settings.pause_when_window_left, 2, step);
        break;
    case ROW_FULL_SCREEN:
        settings.full_screen_at_start = cycled(settings.full_screen_at_start, 2, step);
        break;
    case ROW_LANGUAGE:
        settings.language = cycled(settings.language, LANGUAGE_CHOICES, step);
        speak_chosen_language();
        break;
    case ROW_LEVEL_SET:
        change_level_set(step);
        break;
    case ROW_FIRST_CLASSIC_OPTION + OPTION_SPEED:
    case ROW_FIRST_CLASSIC_OPTION + OPTION_EDGES:
    case ROW_FIRST_CLASSIC_OPTION + OPTION_FOOD:
        // Kept at once, as the other settings are.
        change_classic_option(static_cast<ClassicOption>(row - ROW_FIRST_CLASSIC_OPTION), step);
        return;
    case ROW_FIRST_LINE_UP_CHOICE + CHOICE_PLAYERS:
    case ROW_FIRST_LINE_UP_CHOICE + CHOICE_COMPUTERS:
    case ROW_FIRST_LINE_UP_CHOICE + CHOICE_SKILL:
        change_line_up_choice(static_cast<LineUpChoice>(row - ROW_FIRST_LINE_UP_CHOICE), step);
        return;
    default:
        return;
    }
    keep_settings();
}

static void give_key(Screen& screen, int key)
{
    int (&keys)[ACTION_COUNT] = settings.action_keys;
    const int action = screen.row - ROW_FIRST_KEY;
    for (int other = 0; other < ACTION_COUNT; ++other)
        if (other != action && keys[other] == key) {
            screen.note = KEY_TAKEN;
            screen.key_taken_by = other;
            return;
        }
    keys[action] = key;
    use_player_keys(keys);
    keep_settings();
}

// The key the player pressed for an action. A key of the player's own also
// presses the game's key it stands for, so a key that may be given is
// looked for first.
static void take_key(Screen& screen)
{
    // Only remembered during the scan, so that a key that may be given, or Esc, still wins when it
    // has a higher number. With nothing pressed, the asking goes on.
    int refused = 0;
    for (int key = 1; key < ALLEGRO_KEY_MAX; ++key) {
        if (!host_key_pressed(key))
            continue;
        if (key == ALLEGRO_KEY_ESCAPE) {
            screen.asking_for_key = false;
            return;
        }
        if (key_may_be_given(key)) {
            screen.asking_for_key = false;
            give_key(screen, key);
            return;
        }
        refused = key;
    }
    if (refused) {
        screen.asking_for_key = false;
        screen.note = KEY_OF_THE_GAME;
    }
}

static void clear_key(const Screen& screen)
{
    // The row has to be a key row, or the index falls outside the keys; follow_keys sees to that.
    settings.action_keys[screen.row - ROW_FIRST_KEY] = 0;
    use_player_keys(settings.action_keys);
    keep_settings();
}

// One poll's worth of the player's keys; true when the screen changed.
static bool follow_keys(Screen& screen)
{
    if (screen.asking_for_key) {
        take_key(screen);
        return !screen.asking_for_key;
    }
    const bool on_key_row = screen.row >= ROW_FIRST_KEY && screen.row < ROW_FIRST_CLASSIC_OPTION;
    const char* const note_before = screen.note;
    screen.note = nullptr;
    if (host_key_pressed(ALLEGRO_KEY_ESCAPE) || host_key_pressed(ALLEGRO_KEY_F3)) {
        screen.leaving = true;
        return false;
    }
    if (host_key_pressed(ALLEGRO_KEY_UP)) {
        screen.row = cycled(screen.row, ROW_COUNT, -1);
    } else if (host_key_pressed(ALLEGRO_KEY_DOWN)) {
        screen.row = cycled(screen.row, ROW_COUNT, 1);
    } else if (host_key_pressed(ALLEGRO_KEY_LEFT) && !on_key_row) {
        change_setting(screen.row, -1);
    } else if ((host_key_pressed(ALLEGRO_KEY_RIGHT) || host_key_pressed(ALLEGRO_KEY_ENTER)) && !on_key_row) {
        change_setting(screen.row, 1);
    } else if (host_key_pressed(ALLEGRO_KEY_ENTER)) {
        screen.asking_for_key = true;
    } else if (host_key_pressed(ALLEGRO_KEY_BACKSPACE) && on_key_row) {
        clear_key(screen);
    } else {
        screen.note = note_before;
        return false;
    }
    return true;
}

// Esc leaves once it is let go, and so does F3: the title comes back with
// nothing still down from the settings.
void run_settings_screen()
{
    Screen screen;
    draw_screen(screen);
    PlayerWait wait;
    wait.look = [&screen] {
        if (screen.leaving) {
            if (!host_key_down(ALLEGRO_KEY_ESCAPE) && !host_key_down(ALLEGRO_KEY_F3))
                return WAIT_ENDS;
        } else if (follow_keys(screen)) {
            draw_screen(screen);
        }
        return screen.asking_for_key ? WAIT_GOES_ON_KEYS_TAKEN : WAIT_GOES_ON;
    };
    wait.follows_sound_sign = true;
    wait_for_player(wait);
}
