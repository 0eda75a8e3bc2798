#pragma once

#include "play/record_keeping.hpp"

// The records of the player's file, kept there as play sets new ones.
RecordKeeper load_record_keeper();

// Writes the records file anew, keeping what another game of the same
// player has written to it since this one read it where that is better.
// A file that cannot be written leaves the game playing, as a save does.
void store_records(const Records& records);
