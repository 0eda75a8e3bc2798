/*
 * One constant table ties each assignable keycode to its settings-file name and its screen label,
 * and the lookups here are linear searches of it. Three of them go by keycode through name_of;
 * key_of_file_name goes the other way, from name to keycode. Being in the table is itself the
 * permission: key_may_be_given asks nothing else, so adding or removing a row changes what is
 * accepted, written and shown together. The table is never changed at run time, so calls may come
 * in any order.
 */
#include "world/key_names.hpp"

#include <allegro5/keycodes.h>

#include <cctype>

struct KeyName {
    int keycode;
    // Matched by key_of_file_name, so after a change here a settings file holding the old name
    // gets 0 for that key. Names must stay distinct even when case is ignored, or the earlier row
    // wins.
    const char* file_name;
    const char* label;
};

// R and M are missing from the letters: the level's restart and the sound
// are theirs.
constexpr KeyName KEY_NAMES[] = {
    {ALLEGRO_KEY_A, "a", "A"},
    {ALLEGRO_KEY_B, "b", "B"},
    {ALLEGRO_KEY_C, "c", "C"},
    {ALLEGRO_KEY_D, "d", "D"},
    {ALLEGRO_KEY_E, "e", "E"},
    {ALLEGRO_KEY_F, "f", "F"},
    {ALLEGRO_KEY_G, "g", "G"},
    {ALLEGRO_KEY_H, "h", "H"},
    {ALLEGRO_KEY_I, "i", "I"},
    {ALLEGRO_KEY_J, "j", "J"},
    {ALLEGRO_KEY_K, "k", "K"},
    {ALLEGRO_KEY_L, "l", "L"},
    {ALLEGRO_KEY_N, "n", "N"},
    {ALLEGRO_KEY_O, "o", "O"},
    {ALLEGRO_KEY_P, "p", "P"},
    {ALLEGRO_KEY_Q, "q", "Q"},
    {ALLEGRO_KEY_S, "s", "S"},
    {ALLEGRO_KEY_T, "t", "T"},
    {ALLEGRO_KEY_U, "u", "U"},
    {ALLEGRO_KEY_V, "v", "V"},
    {ALLEGRO_KEY_W, "w", "W"},
    {ALLEGRO_KEY_X, "x", "X"},
    {ALLEGRO_KEY_Y, "y", "Y"},
    {ALLEGRO_KEY_Z, "z", "Z"},
    {ALLEGRO_KEY_0, "0", "0"},
    {ALLEGRO_KEY_1, "1", "1"},
    {ALLEGRO_KEY_2, "2", "2"},
    {ALLEGRO_KEY_3, "3", "3"},
    {ALLEGRO_KEY_4, "4", "4"},
    {ALLEGRO_KEY_5, "5", "5"},
    {ALLEGRO_KEY_6, "6", "6"},
    {ALLEGRO_KEY_7, "7", "7"},
    {ALLEGRO_KEY_8, "8", "8"},
    {ALLEGRO_KEY_9, "9", "9"},
    {ALLEGRO_KEY_PAD_0, "pad0", "Num 0"},
    {ALLEGRO_KEY_PAD_1, "pad1", "Num 1"},
    {ALLEGRO_KEY_PAD_2, "pad2", "Num 2"},
    {ALLEGRO_KEY_PAD_3, "pad3", "Num 3"},
    {ALLEGRO_KEY_PAD_4, "pad4", "Num 4"},
    {ALLEGRO_KEY_PAD_5, "pad5", "Num 5"},
    {ALLEGRO_KEY_PAD_6, "pad6", "Num 6"},
    {ALLEGRO_KEY_PAD_7, "pad7", "Num 7"},
    {ALLEGRO_KEY_PAD_8, "pad8", "Num 8"},
    {ALLEGRO_KEY_PAD_9, "pad9", "Num 9"},
    {ALLEGRO_KEY_PAD_SLASH, "pad_slash", "Num /"},
    {ALLEGRO_KEY_PAD_ASTERISK, "pad_asterisk", "Num *"},
    {ALLEGRO_KEY_PAD_MINUS, "pad_minus", "Num -"},
    {ALLEGRO_KEY_PAD_PLUS, "pad_plus", "Num +"},
    {ALLEGRO_KEY_PAD_DELETE, "pad_delete", "Num ,"},
    {ALLEGRO_KEY_PAD_ENTER, "pad_enter", "Num Enter"},
    {ALLEGRO_KEY_TILDE, "grave", "`"},
    {ALLEGRO_KEY_MINUS, "minus", "-"},
    {ALLEGRO_KEY_EQUALS, "equals", "="},
    {ALLEGRO_KEY_OPENBRACE, "left_bracket", "["},
    {ALLEGRO_KEY_CLOSEBRACE, "right_bracket", "]"},
    {ALLEGRO_KEY_SEMICOLON, "semicolon", ";"},
    {ALLEGRO_KEY_QUOTE, "apostrophe", "'"},
    {ALLEGRO_KEY_BACKSLASH, "backslash", "\\"},
    {ALLEGRO_KEY_COMMA, "comma", ","},
    {ALLEGRO_KEY_FULLSTOP, "period", "."},
    {ALLEGRO_KEY_SLASH, "slash", "/"},
    {ALLEGRO_KEY_TAB, "tab", "Tab"},
    {ALLEGRO_KEY_INSERT, "insert", "Insert"},
    {ALLEGRO_KEY_DELETE, "delete", "Delete"},
    {ALLEGRO_KEY_HOME, "home", "Home"},
    {ALLEGRO_KEY_END, "end", "End"},
    {ALLEGRO_KEY_PGUP, "page_up", "Page Up"},
    {ALLEGRO_KEY_PGDN, "page_down", "Page Down"},
    {ALLEGRO_KEY_LSHIFT, "left_shift", "L Shift"},
    {ALLEGRO_KEY_RSHIFT, "right_shift", "R Shift"},
    {ALLEGRO_KEY_LCTRL, "left_ctrl", "L Ctrl"},
    {ALLEGRO_KEY_RCTRL, "right_ctrl", "R Ctrl"},
    {ALLEGRO_KEY_ALT, "left_alt", "L Alt"},
    {ALLEGRO_KEY_ALTGR, "right_alt", "R Alt"},
};

// Points into the static table, so the result stays valid for the whole run; nullptr means the key
// has no row.
static const KeyName* name_of(int keycode)
{
    for (const KeyName& name : KEY_NAMES)
        if (name.keycode == keycode)
            return &name;
    return nullptr;
}

const char* key_file_name(int keycode)
{
    const KeyName* name = name_of(keycode);
    return name ? name->file_name : "";
}

// The casts keep tolower defined for bytes above 127, which a plain char may hold as negative
// values.
static bool same_in_any_case(const std::string& a, const char* b)
{
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Both strings must end together: "pad" against "pad0" leaves the loop at i = 3 with the '0'
    // still unread, so it is no match.
    return i == a.size() && !b[i];
}

int key_of_file_name(const std::string& file_name)
{
    for (const KeyName& name : KEY_NAMES)
        if (same_in_any_case(file_name, name.file_name))
            return name.keycode;
    // Allegro's key codes start at 1, so 0 cannot be mistaken for a listed key.
    return 0;
}

const char* key_label(int keycode)
{
    const KeyName* name = name_of(keycode);
    return name ? name->label : "";
}

bool key_may_be_given(int keycode) { return name_of(keycode) != nullptr; }
