#include "app/levels_in_play.hpp"

#include "host/translation.hpp"
#include "world/level_file.hpp"
#include "world/level_layout.hpp"
#include "world/level_set.hpp"
#include "world/progress_file.hpp"
#include "world/settings.hpp"

static std::string set_name;
static bool set_of_command_line = false;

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
    if (settings.level_set.empty() || !play_set_file(level_set_path(settings.level_set), problems))
        play_game_levels();
}

bool playing_game_levels() { return set_name.empty(); }

const std::string& set_in_play() { return set_name; }
