#include "world/settings.hpp"

#include <allegro5/keycodes.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "world/byte_order_mark.hpp"
#include "world/file_replace.hpp"
#include "world/key_names.hpp"
#include "world/player_files.hpp"
#include "world/level_set.hpp"
#include "world/regular_file.hpp"

const Settings DEFAULT_SETTINGS = {
    VOLUME_MAX,
    0,
    TURNS_REMEMBERED,
    1,
    FULL_SCREEN_REMEMBERED,
    0,
    LANGUAGE_DESKTOP,
    {ALLEGRO_KEY_W, ALLEGRO_KEY_S, ALLEGRO_KEY_A, ALLEGRO_KEY_D, ALLEGRO_KEY_P, 0},
    "",
    ClassicOptions{},
    LineUp{},
};

// Must stay below DEFAULT_SETTINGS: objects of one file are initialised in the order they are
// defined, and this one copies the other.
Settings settings = DEFAULT_SETTINGS;

constexpr const char* SETTINGS_FILE_NAME = "settings.ini";
constexpr const char* SETTINGS_VARIABLE = "GLIDORA_SETTINGS";

// The game's own file is well under a kilobyte; anything far larger is not
// one.
constexpr std::size_t SETTINGS_MAX_BYTES = 16 * 1024;

constexpr const char* SETTINGS_HEADER =
    "# Ustawienia GLIDORY (GLIDORA's settings): nazwa = wartość.\n"
    "# Plik pisze gra przy każdej zmianie; wartość spoza listy daje ustawienie domyślne.\n";

// The most words a setting chooses from.
constexpr int MOST_CHOICES = 3;

// A value's words as the file writes them, in the order of the setting's
// enumeration.
struct Choice {
    const char* name;
    int Settings::*field;
    // The index of a word is the value stored in the field. Places beyond `count` are null, so
    // loops stop at `count`.
    const char* words[MOST_CHOICES];
    int count;
    const char* comment;
};

constexpr Choice CHOICES[] = {
    {"muted", &Settings::muted, {"no", "yes"}, 2, "muted: no, yes"},
    {"turns", &Settings::turns, {"remembered", "held"}, 2,
     "turns: remembered (pressed during a move), held (only a key held at the cell)"},
    {"pause_when_window_left", &Settings::pause_when_window_left, {"no", "yes"}, 2, "pause_when_window_left: no, yes"},
    {"full_screen_at_start", &Settings::full_screen_at_start, {"remembered", "never"}, 2,
     "full_screen_at_start: remembered (as the last F11 left it), never"},
    {"full_screen", &Settings::full_screen, {"no", "yes"}, 2, "full_screen: no, yes (the last F11)"},
    {"language", &Settings::language, {"desktop", "pl", "en"}, LANGUAGE_CHOICES, "language: desktop, pl, en"},
};

constexpr const char* VOLUME_NAME = "volume";
constexpr const char* ACTION_NAMES[ACTION_COUNT] = {"key_up",    "key_down",  "key_left",
                                                    "key_right", "key_pause", "key_restart"};
constexpr const char* NO_KEY = "none";
constexpr const char* LEVEL_SET_NAME = "level_set";

struct OptionLine {
    const char* name;
    const char* comment;
};

constexpr OptionLine CLASSIC_OPTION_LINES[CLASSIC_OPTION_COUNT] = {
    {"classic_speed", "classic_speed: 1 to 5, the classic snake's pace times that (1: the game's own)"},
    {"classic_edges", "classic_edges: walls (off the board is a crash), open (back in at the other side)"},
    {"classic_food", "classic_food: 1, 3, 5 pieces of food on the classic board at once"},
};

constexpr OptionLine LINE_UP_LINES[LINE_UP_CHOICE_COUNT] = {
    {"classic_players", "classic_players: 1, 2 (player 2 on W A S D and the second pad)"},
    {"classic_computers", "classic_computers: 0 to 3 snakes the computer steers, four snakes at most with the players"},
    {"classic_skill", "classic_skill: easy, normal, hard (the computer snakes')"},
};

std::string settings_file_path()
{
    const char* named = std::getenv(SETTINGS_VARIABLE);
    return named && *named ? named : player_file(SETTINGS_FILE_NAME);
}

// '\r' counts as blank, so a file with Windows line ends reads the same. Blanks inside a value
// stay.
static std::string trimmed(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(" \t\r");
    // Without this a blank text would hand npos to substr, which throws.
    if (start == std::string::npos)
        return "";
    return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

// Plain digits, no sign, no more than the largest volume has.
static bool read_volume(const std::string& value, int& volume)
{
    // Three digits at most keep the sum below 1000, so it cannot overflow.
    if (value.empty() || value.size() > 3)
        return false;
    int read = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            return false;
        read = read * 10 + (c - '0');
    }
    // "70" adds up as 7, then 70, and passes; "75" is off the steps and "110" above the largest.
    // `volume` is set after the checks, so a refused value leaves what it held.
    if (read > VOLUME_MAX || read % VOLUME_STEP != 0)
        return false;
    volume = read;
    return true;
}

static bool read_choice(const Choice& choice, const std::string& value, Settings& read)
{
    for (int i = 0; i < choice.count; ++i)
        if (value == choice.words[i]) {
            read.*choice.field = i;
            return true;
        }
    return false;
}

// The keys as the file names them, before any is checked against another.
using ActionKeys = int[ACTION_COUNT];

static bool read_action_key(const std::string& value, int& key)
{
    // Asked first because 0 is a proper answer here, while 0 from key_of_file_name below means a
    // name that does not read.
    if (value == NO_KEY) {
        key = 0;
        return true;
    }
    key = key_of_file_name(value);
    return key != 0;
}

static void read_line(const std::string& line, Settings& read, ActionKeys& keys)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
        return;
    const std::string name = trimmed(line.substr(0, equals));
    const std::string value = trimmed(line.substr(equals + 1));
    if (name == VOLUME_NAME) {
        read_volume(value, read.volume);
        return;
    }
    // A name that would need mending is no set's name.
    if (name == LEVEL_SET_NAME) {
        if (mended_set_name(value) == value)
            read.level_set = value;
        return;
    }
    for (int option = 0; option < CLASSIC_OPTION_COUNT; ++option)
        if (name == CLASSIC_OPTION_LINES[option].name) {
            read_classic_option(static_cast<ClassicOption>(option), value.c_str(), read.classic);
            return;
        }
    for (int choice = 0; choice < LINE_UP_CHOICE_COUNT; ++choice)
        if (name == LINE_UP_LINES[choice].name) {
            read_line_up_choice(static_cast<LineUpChoice>(choice), value.c_str(), read.line_up);
            return;
        }
    for (const Choice& choice : CHOICES)
        if (name == choice.name) {
            read_choice(choice, value, read);
            return;
        }
    for (int action = 0; action < ACTION_COUNT; ++action)
        if (name == ACTION_NAMES[action]) {
            int key = 0;
            if (read_action_key(value, key))
                keys[action] = key;
            return;
        }
}

static bool taken_before(const int (&keys)[ACTION_COUNT], int action, int key)
{
    for (int earlier = 0; earlier < action; ++earlier)
        if (keys[earlier] == key)
            return true;
    return false;
}

// No key may stand for two actions: the later of two that name the same key
// takes its default, or none where that is taken as well.
static void settle_action_keys(const ActionKeys& wanted, Settings& read)
{
    for (int action = 0; action < ACTION_COUNT; ++action) {
        int key = wanted[action];
        // "key_down = w" with key_up left at W gives down its default S. "key_up = s" alone takes
        // S from down, whose default is that same S, so the second check leaves down with none.
        if (key != 0 && taken_before(read.action_keys, action, key))
            key = DEFAULT_SETTINGS.action_keys[action];
        if (key != 0 && taken_before(read.action_keys, action, key))
            key = 0;
        read.action_keys[action] = key;
    }
}

Settings read_settings_text(std::string text)
{
    drop_byte_order_mark(text);
    Settings read = DEFAULT_SETTINGS;
    ActionKeys keys;
    for (int action = 0; action < ACTION_COUNT; ++action)
        keys[action] = DEFAULT_SETTINGS.action_keys[action];
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = trimmed(text.substr(at, end - at));
        if (!line.empty() && line[0] != '#')
            read_line(line, read, keys);
        at = end + 1;
    }
    settle_action_keys(keys, read);
    // A second player is more likely meant than the computer snakes that
    // leave no room for one.
    if (!line_up_allowed(read.line_up))
        read.line_up.computers = DEFAULT_SETTINGS.line_up.computers;
    return read;
}

std::string settings_text(const Settings& written)
{
    std::string text = SETTINGS_HEADER;
    text += "\n# volume: 0 to 100, in steps of 10\n";
    text += std::string(VOLUME_NAME) + " = " + std::to_string(written.volume) + '\n';
    for (const Choice& choice : CHOICES) {
        const int value = written.*choice.field;
        text += std::string("\n# ") + choice.comment + '\n';
        text += std::string(choice.name) + " = " + choice.words[value >= 0 && value < choice.count ? value : 0] + '\n';
    }
    text += "\n# A key of the player's own for each action, beside the arrows, Space and R (none: no key)\n";
    for (int action = 0; action < ACTION_COUNT; ++action) {
        const int key = written.action_keys[action];
        text += std::string(ACTION_NAMES[action]) + " = " + (key_may_be_given(key) ? key_file_name(key) : NO_KEY) +
                '\n';
    }
    text += "\n# The player's own level set F2 plays, by its name (nothing: the game's own levels)\n";
    text += std::string(LEVEL_SET_NAME) + " = " +
            (mended_set_name(written.level_set) == written.level_set ? written.level_set : "") + '\n';
    for (int option = 0; option < CLASSIC_OPTION_COUNT; ++option) {
        const OptionLine& line = CLASSIC_OPTION_LINES[option];
        text += std::string("\n# ") + line.comment + '\n';
        text += std::string(line.name) + " = " + classic_option_word(static_cast<ClassicOption>(option), written.classic) +
                '\n';
    }
    for (int choice = 0; choice < LINE_UP_CHOICE_COUNT; ++choice) {
        const OptionLine& line = LINE_UP_LINES[choice];
        text += std::string("\n# ") + line.comment + '\n';
        text += std::string(line.name) + " = " + line_up_choice_word(static_cast<LineUpChoice>(choice), written.line_up) +
                '\n';
    }
    return text;
}

Settings load_settings_from(const char* path)
{
    std::string text;
    // One byte more than the largest file allowed tells a larger one apart.
    if (!read_regular_file(path, text, SETTINGS_MAX_BYTES + 1) || text.size() > SETTINGS_MAX_BYTES)
        text.clear();
    return read_settings_text(text);
}

bool save_settings_to(const char* path, const Settings& saved)
{
    // The path is UTF-8 on every machine (on Windows a user's folder may
    // hold any letter).
    const std::filesystem::path folder = std::filesystem::u8path(path).parent_path();
    // Taken so that create_directories reports a failure instead of throwing. It is not looked at:
    // the caller's answer is what replace_file returns.
    std::error_code error;
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    return replace_file(path, settings_text(saved));
}

void keep_settings() { save_settings_to(settings_file_path().c_str(), settings); }
