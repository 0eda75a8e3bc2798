// Any records file: the reader takes only records that are whole, keeps a
// few short lines of a later version and the records of a bounded number of
// sets, each named as a set's file may be, and what it writes back reads as
// the very same records.

#include "fuzz_file.hpp"
#include "world/level_set.hpp"
#include "world/records_file.hpp"

static bool whole(const Record& record, int lowest)
{
    return !record.set || (record.value >= lowest && is_iso_date(record.date));
}

static bool whole(const LabyrinthRecords& levels)
{
    return whole(levels.kinds[RECORD_LEVEL], 1) && whole(levels.kinds[RECORD_WON_SECONDS_LEFT], 0);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Records records;
    load_records_from(write_fuzz_file(data, size), records);
    for (const ClassicRecords& category : records.classic)
        for (const Record& record : category.kinds)
            if (!whole(record, 0))
                __builtin_trap();
    if (!whole(records.labyrinth) || records.sets.size() > MOST_SETS_WITH_RECORDS)
        __builtin_trap();
    for (const SetRecords& set : records.sets)
        if (!whole(set.records) || set.set_name.empty() || mended_set_name(set.set_name) != set.set_name)
            __builtin_trap();
    if (records.other_lines.size() > 32)
        __builtin_trap();
    for (const std::string& line : records.other_lines)
        if (line.size() > 200 || line.find_first_of("\r\n") != std::string::npos)
            __builtin_trap();

    // Written and read back, the records are the same, and so is the text.
    const std::string text = records_text(records);
    Records again;
    read_records_text(text, again);
    if (records_text(again) != text)
        __builtin_trap();
    return 0;
}
