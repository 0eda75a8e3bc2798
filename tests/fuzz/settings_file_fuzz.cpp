// Any settings file: every setting the reader takes is one the game allows
// (a volume in its steps, a word of the setting's list, a key a player may
// give, no key for two actions, a set's name that needs no mending), the
// file read from the disk and its text read in memory agree, and what the
// game writes back reads as the very same settings.

#include <string>

#include "fuzz_file.hpp"
#include "world/key_names.hpp"
#include "world/level_set.hpp"
#include "world/settings.hpp"

static bool allowed(const Settings& read)
{
    if (read.volume < 0 || read.volume > VOLUME_MAX || read.volume % VOLUME_STEP != 0)
        return false;
    for (int choice : {read.muted, read.turns, read.pause_when_window_left, read.full_screen_at_start,
                       read.full_screen})
        if (choice != 0 && choice != 1)
            return false;
    if (read.language < 0 || read.language >= LANGUAGE_CHOICES)
        return false;
    for (int action = 0; action < ACTION_COUNT; ++action) {
        const int key = read.action_keys[action];
        if (key != 0 && !key_may_be_given(key))
            return false;
        for (int other = 0; other < action; ++other)
            if (key != 0 && read.action_keys[other] == key)
                return false;
    }
    return mended_set_name(read.level_set) == read.level_set;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const Settings read = load_settings_from(write_fuzz_file(data, size));
    if (!allowed(read) || settings_text(read) != settings_text(read_settings_text(bytes)))
        __builtin_trap();
    const std::string written = settings_text(read);
    if (settings_text(read_settings_text(written)) != written)
        __builtin_trap();
    return 0;
}
