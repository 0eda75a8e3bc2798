#include "app/classic_choice.hpp"

#include "world/settings.hpp"

static ClassicOptions command_line_options;
static bool named_on_command_line[CLASSIC_OPTION_COUNT] = {};
static LineUp command_line_line_up;
static bool line_up_named_on_command_line[LINE_UP_CHOICE_COUNT] = {};

void use_command_line_options(const ClassicOptions& options, const bool (&named)[CLASSIC_OPTION_COUNT])
{
    command_line_options = options;
    for (int option = 0; option < CLASSIC_OPTION_COUNT; ++option)
        named_on_command_line[option] = named[option];
}

ClassicOptions classic_options_chosen()
{
    ClassicOptions chosen = settings.classic;
    for (int option = 0; option < CLASSIC_OPTION_COUNT; ++option)
        if (named_on_command_line[option])
            classic_option(chosen, static_cast<ClassicOption>(option)) =
                classic_option(command_line_options, static_cast<ClassicOption>(option));
    return chosen;
}

// The other options stay in the file as the settings have them, whatever
// the command line named for this run.
void change_classic_option(ClassicOption option, int step)
{
    ClassicOptions changed = classic_options_chosen();
    step_classic_option(option, changed, step);
    classic_option(settings.classic, option) = classic_option(changed, option);
    named_on_command_line[option] = false;
    keep_settings();
}

void use_command_line_line_up(const LineUp& line_up, const bool (&named)[LINE_UP_CHOICE_COUNT])
{
    command_line_line_up = line_up;
    for (int choice = 0; choice < LINE_UP_CHOICE_COUNT; ++choice)
        line_up_named_on_command_line[choice] = named[choice];
}

LineUp line_up_chosen()
{
    LineUp chosen = settings.line_up;
    for (int choice = 0; choice < LINE_UP_CHOICE_COUNT; ++choice)
        if (line_up_named_on_command_line[choice])
            line_up_choice(chosen, static_cast<LineUpChoice>(choice)) =
                line_up_choice(command_line_line_up, static_cast<LineUpChoice>(choice));
    if (snake_count(chosen) > MOST_SNAKES) {
        if (line_up_named_on_command_line[CHOICE_PLAYERS])
            chosen.computers = MOST_SNAKES - chosen.players;
        else
            chosen.players = MOST_SNAKES - chosen.computers;
    }
    return chosen;
}

void change_line_up_choice(LineUpChoice choice, int step)
{
    LineUp changed = line_up_chosen();
    step_line_up_choice(choice, changed, step);
    settings.line_up = changed;
    for (bool& named : line_up_named_on_command_line)
        named = false;
    keep_settings();
}
