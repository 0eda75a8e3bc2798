#include "edit/editor.hpp"

#include <allegro5/allegro.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "edit/set_list.hpp"
#include "host/host.hpp"
#include "host/player_keys.hpp"
#include "host/translation.hpp"
#include "view/assets.hpp"
#include "view/player_wait.hpp"
#include "world/level_set.hpp"
#include "world/settings.hpp"

bool set_to_edit(const std::string& file, EditedSet& set, std::vector<std::string>& problems)
{
    problems.clear();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        set = edited_set(set_name_of(file), file, {}, false);
        return true;
    }
    std::vector<LevelGrid> levels;
    if (!read_level_set(file, levels, problems, translate))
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

// The title comes up with Esc let go, as it does after the settings.
static void let_go_of_escape()
{
    PlayerWait wait;
    wait.look = [] { return host_key_down(ALLEGRO_KEY_ESCAPE) ? WAIT_GOES_ON : WAIT_ENDS; };
    wait_for_player(wait);
}

// The editor reads the keys as they are: the player's own keys stand for
// the arrows, Space and R in play only (P for Space would paint where the
// planner was asked for, D for the right arrow move the cursor on Ctrl+D).
// A test play gives them back for its length.
EditorExit run_editor(const std::string& file)
{
    constexpr int NO_KEYS[ACTION_COUNT] = {};
    use_player_keys(NO_KEYS);
    const EditorExit exit = run_editor_mode(file);
    use_player_keys(settings.action_keys);
    release_composition();
    if (exit == EDITOR_BACK)
        let_go_of_escape();
    return exit;
}
