#include "app/classic_choice.hpp"

#include "world/settings.hpp"

static ClassicOptions command_line_options;
static bool named_on_command_line[CLASSIC_OPTION_COUNT] = {};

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
