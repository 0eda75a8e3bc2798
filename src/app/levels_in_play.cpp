#include "app/levels_in_play.hpp"

#include <utility>

#include "host/translation.hpp"
#include "world/command_line_set.hpp"
#include "world/level_file.hpp"
#include "world/level_layout.hpp"
#include "world/level_set.hpp"
#include "world/progress_file.hpp"
#include "world/settings.hpp"

static std::string set_name;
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

// Played from the levels read, written out in the layout's very bytes.
static void play_set(const std::string& name, const std::vector<LevelGrid>& levels, const std::string& path)
{
    set_name = name;
    play_levels_from_bytes(level_file_text(levels), path);
    use_progress_file(set_progress_path(name));
}

// The set in a file, and the name its saved game goes under; false with
// the problems when there is no set or no name.
static bool read_set_file(const std::string& path, std::string& name, std::vector<LevelGrid>& levels,
                          std::vector<std::string>& problems)
{
    if (!read_level_set(path, levels, problems, translate))
        return false;
    name = set_name_of(path);
    if (name.empty()) {
        problems.push_back(path + ": " +
                           translate("the file's name leaves nothing to name the set's saved game after"));
        return false;
    }
    return true;
}

bool use_command_line_set(const std::string& path, std::vector<std::string>& problems)
{
    forget_command_line_set();
    if (path.empty())
        return true;
    std::string name;
    std::vector<LevelGrid> levels;
    if (!read_set_file(path, name, levels, problems))
        return false;
    remember_command_line_set(path, name, std::move(levels));
    return true;
}

void follow_level_choice()
{
    if (const CommandLineSet* named = command_line_set(); named && named->played) {
        play_set(named->name, named->levels, named->path);
        return;
    }
    const std::string path = level_set_path(settings.level_set);
    std::string name;
    std::vector<LevelGrid> levels;
    std::vector<std::string> problems;
    if (!settings.level_set.empty() && read_set_file(path, name, levels, problems)) {
        play_set(name, levels, path);
        return;
    }
    if (!settings.level_set.empty() && settings.level_set != told_unread_set)
        unread_set = settings.level_set;
    play_game_levels();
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
