#include "app/levels_in_play.hpp"

#include "world/chosen_set.hpp"
#include "world/level_file.hpp"
#include "world/level_set.hpp"
#include "world/progress_file.hpp"

static std::string set_name;

void play_game_levels()
{
    set_name.clear();
    play_levels_from_file(LEVEL_FILE);
    use_progress_file(PROGRESS_FILE);
}

void play_chosen_levels()
{
    const std::string name = read_chosen_set();
    std::vector<std::string> problems;
    if (name.empty() || !play_set_file(level_set_path(name), problems))
        play_game_levels();
}

bool play_set_file(const std::string& path, std::vector<std::string>& problems)
{
    std::vector<LevelGrid> levels;
    if (!read_level_set(path, levels, problems))
        return false;
    const std::string name = set_name_of(path);
    if (name.empty()) {
        problems.push_back(path + ": the file's name leaves nothing to name the set's saved game after");
        return false;
    }
    set_name = name;
    play_levels_from_file(path);
    use_progress_file(set_progress_path(name));
    return true;
}

bool playing_game_levels() { return set_name.empty(); }

const std::string& set_in_play() { return set_name; }
