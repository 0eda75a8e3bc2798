#pragma once

#include "host/language_choice.hpp"

// The player's language as the machine keeps it: on Linux the locale's
// variables; on Windows the display languages the user chose, in their
// order, standing in for LANGUAGE.
LocaleSettings player_locale_settings();
