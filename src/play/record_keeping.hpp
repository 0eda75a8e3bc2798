#pragma once

#include <string>

#include "world/classic_options.hpp"
#include "world/play_state.hpp"
#include "world/records_file.hpp"

// The records a run plays against, and where one goes the moment it is
// set, so a game killed later loses none. The game keeps them in its
// records file; `today` reads the machine's calendar, not the game clock.
// What the play in progress counts for: the classic's options, which
// category its records go to, and the labyrinth's levels, the game's own
// (an empty name) or the player's set of that name.
struct RecordKeeper {
    Records records;
    std::string (*today)();
    void (*store)(const Records& records);
    ClassicOptions classic_options{};
    std::string level_set{};
};

// A first value, or one above the record, sets it; an equal one does not.
bool beat_record(Record& record, int value, const std::string& date);

// The moments a record can be set. A snake that ate nothing sets no
// length.
void note_classic_crash(RecordKeeper& keeper, int length, int clock_seconds);
void note_level_started(RecordKeeper& keeper, int level_number);
void note_game_won(RecordKeeper& keeper, int clock_seconds);

// Frame steps: after a labyrinth level is composed, and after the outcome
// tests with the outcome the frame began with. Nothing is kept while the
// play has no keeper.
void keep_level_record(PlayState& play);
void keep_outcome_records(PlayState& play, int outcome_before);
