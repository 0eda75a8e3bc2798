#include "app/levels_in_play.hpp"

#include <utility>

#include "host/translation.hpp"
#include "world/level_file.hpp"
#include "world/level_layout.hpp"
#include "world/level_set.hpp"
#include "world/progress_file.hpp"
#include "world/settings.hpp"

static std::string set_name;
static bool set_of_command_line = false;
// The set the settings chose that could be read no more, until the title
// tells of it; and the last one it told of, which it does not tell again.
static std::string unread_set;
static std::string told_unread_set;

static void play_game_levels()
{
    set_name.clear();
    play_levels_from_file(LEVEL_FILE);
    use_progress_file("");
}

static bool play_set_file(const std::string& path, std::vector<std::string>& problems)
{
    std::vector<LevelGrid> levels;
    if (!read_level_set(path, levels, problems, translate))
        return false;
    const std::string name = set_name_of(path);
    if (name.empty()) {
        problems.push_back(path + ": " +
                           translate("the file's name leaves nothing to name the set's saved game after"));
        return false;
    }
    set_name = name;
    play_levels_from_bytes(level_file_text(levels), path);
    use_progress_file(set_progress_path(name));
    return true;
}

bool use_command_line_set(const std::string& path, std::vector<std::string>& problems)
{
    set_of_command_line = !path.empty() && play_set_file(path, problems);
    return path.empty() || set_of_command_line;
}

void follow_level_choice()
{
    if (set_of_command_line)
        return;
    std::vector<std::string> problems;
    if (settings.level_set.empty() || !play_set_file(level_set_path(settings.level_set), problems)) {
        if (!settings.level_set.empty() && settings.level_set != told_unread_set)
            unread_set = settings.level_set;
        play_game_levels();
    }
}

// Only while the settings still choose it and nothing else is played.
std::string unread_set_to_tell()
{
    const std::string unread = std::exchange(unread_set, "");
    if (unread.empty() || unread != settings.level_set || !playing_game_levels())
        return "";
    told_unread_set = unread;
    return unread;
}

bool playing_game_levels() { return set_name.empty(); }

const std::string& set_in_play() { return set_name; }
