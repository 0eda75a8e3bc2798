#include "edit/editor.hpp"

#include <allegro5/allegro.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "edit/set_list.hpp"
#include "view/assets.hpp"
#include "world/level_set.hpp"

bool set_to_edit(const std::string& file, EditedSet& set, std::vector<std::string>& problems)
{
    problems.clear();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        set = edited_set(set_name_of(file), file, {}, false);
        return true;
    }
    std::vector<LevelGrid> levels;
    if (!read_level_set(file, levels, problems))
        return false;
    set = edited_set(set_name_of(file), file, std::move(levels), true);
    return true;
}

static void release_composition()
{
    if (screen_background)
        al_destroy_bitmap(screen_background);
    screen_background = nullptr;
}

static EditorExit run_editor_mode(const std::string& file)
{
    if (!file.empty()) {
        EditedSet set;
        std::vector<std::string> problems;
        // The command line has refused a file that is no set before the
        // window opened.
        if (!set_to_edit(file, set, problems))
            return EDITOR_BACK;
        return run_level_editor(std::move(set));
    }
    std::string last;
    for (;;) {
        SetListChoice choice = run_set_list(last);
        if (!choice.chosen)
            return choice.exit;
        last = choice.set.name;
        if (run_level_editor(std::move(choice.set)) == EDITOR_GAME_ENDS)
            return EDITOR_GAME_ENDS;
    }
}

EditorExit run_editor(const std::string& file)
{
    const EditorExit exit = run_editor_mode(file);
    release_composition();
    return exit;
}
