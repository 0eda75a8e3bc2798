#pragma once

#include "world/classic_options.hpp"

// The classic's options a play of this run starts with: the settings', but
// for those the command line names, which hold for this run and are never
// written to the settings file. An option changed on screen is the
// player's new choice, written to the file and played from then on.

// The options the command line names; `named[option]` says which.
void use_command_line_options(const ClassicOptions& options, const bool (&named)[CLASSIC_OPTION_COUNT]);

ClassicOptions classic_options_chosen();

// One step further round the option's values, from the value in play.
void change_classic_option(ClassicOption option, int step);
