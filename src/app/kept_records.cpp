/*
 * Gives play its records together with the function that stores them, which merges them with the
 * file before writing it.
 */
#include "app/kept_records.hpp"

#include <algorithm>

#include "world/local_date.hpp"
#include "world/player_files.hpp"

RecordKeeper load_record_keeper()
{
    RecordKeeper keeper = {{}, local_date_today, store_records};
    load_records_from(player_file(RECORDS_FILE_NAME).c_str(), keeper.records);
    return keeper;
}

void store_records(const Records& records)
{
    Records on_file;
    load_records_from(player_file(RECORDS_FILE_NAME).c_str(), on_file);
    // The merge goes into a copy, so the caller's records do not take in what the file holds.
    Records kept = records;
    for (int kind = 0; kind < RECORD_KINDS; ++kind) {
        const Record& theirs = on_file.kinds[kind];
        if (theirs.set)
            beat_record(kept.kinds[kind], theirs.value, theirs.date);
    }
    // A line that both sides hold is kept once.
    for (const std::string& line : on_file.other_lines)
        if (std::find(kept.other_lines.begin(), kept.other_lines.end(), line) == kept.other_lines.end())
            kept.other_lines.push_back(line);
    save_records_to(player_file(RECORDS_FILE_NAME).c_str(), kept);
}
