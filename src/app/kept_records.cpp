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

static void keep_better(Record* kept, const Record* theirs, int count)
{
    for (int kind = 0; kind < count; ++kind)
        if (theirs[kind].set)
            beat_record(kept[kind], theirs[kind].value, theirs[kind].date);
}

void store_records(const Records& records)
{
    Records on_file;
    load_records_from(player_file(RECORDS_FILE_NAME).c_str(), on_file);
    Records kept = records;
    for (int category = 0; category < CLASSIC_CATEGORIES; ++category)
        keep_better(kept.classic[category].kinds, on_file.classic[category].kinds, CLASSIC_RECORD_KINDS);
    keep_better(kept.labyrinth.kinds, on_file.labyrinth.kinds, LABYRINTH_RECORD_KINDS);
    for (const SetRecords& set : on_file.sets)
        if (LabyrinthRecords* mine = labyrinth_records(kept, set.set_name))
            keep_better(mine->kinds, set.records.kinds, LABYRINTH_RECORD_KINDS);
    for (const std::string& line : on_file.other_lines)
        if (std::find(kept.other_lines.begin(), kept.other_lines.end(), line) == kept.other_lines.end())
            kept.other_lines.push_back(line);
    save_records_to(player_file(RECORDS_FILE_NAME).c_str(), kept);
}
