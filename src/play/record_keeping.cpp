#include "play/record_keeping.hpp"

#include <initializer_list>

#include "world/board.hpp"

bool beat_record(Record& record, int value, const std::string& date)
{
    if (record.set && value <= record.value)
        return false;
    record = {1, value, date};
    return true;
}

struct RecordValue {
    Record* record;  // none where the records of no more sets are kept
    int value;
};

static void beat_records(RecordKeeper& keeper, std::initializer_list<RecordValue> values)
{
    const std::string date = keeper.today();
    bool beaten = false;
    for (const RecordValue& value : values)
        if (value.record)
            beaten |= beat_record(*value.record, value.value, date);
    if (beaten)
        keeper.store(keeper.records);
}

// A longer snake and a longer play are two records: either may fall alone.
void note_classic_crash(RecordKeeper& keeper, int length, int clock_seconds)
{
    ClassicRecords& category = keeper.records.classic[classic_category(keeper.classic_options)];
    beat_records(keeper, {{length > 0 ? &category.kinds[RECORD_SNAKE_LENGTH] : nullptr, length},
                          {&category.kinds[RECORD_CLASSIC_SECONDS], clock_seconds}});
}

void note_level_started(RecordKeeper& keeper, int level_number)
{
    LabyrinthRecords* levels = labyrinth_records(keeper.records, keeper.level_set);
    beat_records(keeper, {{levels ? &levels->kinds[RECORD_LEVEL] : nullptr, level_number}});
}

void note_game_won(RecordKeeper& keeper, int clock_seconds)
{
    LabyrinthRecords* levels = labyrinth_records(keeper.records, keeper.level_set);
    beat_records(keeper, {{levels ? &levels->kinds[RECORD_WON_SECONDS_LEFT] : nullptr, clock_seconds}});
}

void keep_level_record(PlayState& play)
{
    if (play.record_keeper)
        note_level_started(*play.record_keeper, level);
}

// An outcome is set again in every frame it lasts, and the clock runs on
// under its banner: only the frame that reaches it counts.
void keep_outcome_records(PlayState& play, int outcome_before)
{
    // A game with others keeps none: the records are those of a player
    // alone.
    if (!play.record_keeper || play.outcome == outcome_before || !plays_alone(play.line_up))
        return;
    if (variant == VARIANT_CLASSIC && play.outcome == OUTCOME_CRASHED)
        note_classic_crash(*play.record_keeper, play.length, play.clock_seconds);
    // A game whose lives are used up is lost, even on a board cleared as the
    // clock reached 0 and took the last life.
    if (variant == VARIANT_LABYRINTH && play.outcome == OUTCOME_WON)
        note_game_won(*play.record_keeper, play.clock_seconds);
}
