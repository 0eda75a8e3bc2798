#pragma once

#include "world/classic_options.hpp"
#include "world/line_up.hpp"

// The classic's options a play of this run starts with: the settings', but
// for those the command line names, which hold for this run and are never
// written to the settings file. An option changed on screen is the
// player's new choice, written to the file and played from then on.

// The options the command line names; `named[option]` says which.
void use_command_line_options(const ClassicOptions& options, const bool (&named)[CLASSIC_OPTION_COUNT]);

ClassicOptions classic_options_chosen();

// One step further round the option's values, from the value in play.
void change_classic_option(ClassicOption option, int step);

// Who plays, likewise: the settings', but for the choices the command line
// names. Where those leave more than four snakes beside the settings' other
// choice, the choice it did not name gives way (--players 2 beside three
// computer snakes of the settings plays with two of them).
void use_command_line_line_up(const LineUp& line_up, const bool (&named)[LINE_UP_CHOICE_COUNT]);

LineUp line_up_chosen();

// One step further round the choice's values, from the line-up in play.
// The choices hang together, so the line-up then shown is kept whole, and
// the command line's holds no more.
void change_line_up_choice(LineUpChoice choice, int step);
