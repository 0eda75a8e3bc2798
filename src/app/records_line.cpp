#include "app/records_line.hpp"

#include <cstdio>

#include "host/translation.hpp"

// A snake is at most 356 long and the level file holds at most 552 levels;
// only a records file written by hand goes further. Such a number, and a
// play of 100 minutes or more, is shown as the largest the line shows with
// a plus after it, so the line fits the screen whatever the file holds.
constexpr int COUNT_SHOWN_MAX = 999;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_SHOWN_MAX = 99 * SECONDS_PER_MINUTE + 59;

static std::string count_text(int count)
{
    return count > COUNT_SHOWN_MAX ? std::to_string(COUNT_SHOWN_MAX) + "+" : std::to_string(count);
}

// As the play screen's clock shows it: minutes and seconds, two digits each.
static std::string time_text(int seconds)
{
    const int shown = seconds > SECONDS_SHOWN_MAX ? SECONDS_SHOWN_MAX : seconds;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", shown / SECONDS_PER_MINUTE, shown % SECONDS_PER_MINUTE);
    return std::string(text) + (seconds > SECONDS_SHOWN_MAX ? "+" : "");
}

// TRANSLATORS: the records on the title screen, as in "Rekordy: wąż 23,
// czas 02:15 · LABIRYNT: poziom 7, wygrana z zapasem 01:05"; the line is
// at most 900 pixels wide at the largest values (999+, 99:59+). The records
// screen names each record so too.
constexpr const char* CLASSIC_LABELS[CLASSIC_RECORD_KINDS] = {translatable("wąż %s"), translatable("czas %s")};
constexpr const char* LABYRINTH_LABELS[LABYRINTH_RECORD_KINDS] = {
    translatable("poziom %s"),
    // TRANSLATORS: the most time left on the clock when the last level was cleared.
    translatable("wygrana z zapasem %s"),
};

std::string classic_record_text(ClassicRecordKind kind, int value)
{
    return translate_filled(CLASSIC_LABELS[kind], kind == RECORD_SNAKE_LENGTH ? count_text(value) : time_text(value));
}

std::string labyrinth_record_text(LabyrinthRecordKind kind, int value)
{
    return translate_filled(LABYRINTH_LABELS[kind], kind == RECORD_LEVEL ? count_text(value) : time_text(value));
}

// Items of one variant joined by commas; a missing record leaves no gap.
static void add_item(std::string& group, const Record& record, const std::string& item)
{
    if (!record.set)
        return;
    if (!group.empty())
        group += ", ";
    group += item;
}

std::string records_credit_line(const Records& records, const ClassicOptions& options, const std::string& set_name)
{
    const ClassicRecords& category = records.classic[classic_category(options)];
    const LabyrinthRecords* levels = labyrinth_records(records, set_name);
    std::string classic;
    for (int kind = 0; kind < CLASSIC_RECORD_KINDS; ++kind) {
        const Record& record = category.kinds[kind];
        add_item(classic, record, classic_record_text(static_cast<ClassicRecordKind>(kind), record.value));
    }
    std::string labyrinth;
    for (int kind = 0; levels && kind < LABYRINTH_RECORD_KINDS; ++kind) {
        const Record& record = levels->kinds[kind];
        add_item(labyrinth, record, labyrinth_record_text(static_cast<LabyrinthRecordKind>(kind), record.value));
    }
    if (classic.empty() && labyrinth.empty())
        return translate("Zbierz wszystko, zanim skończy się czas.");
    std::string line = classic;
    if (!labyrinth.empty())
        line += (classic.empty() ? "" : " · ") + translate_filled(translatable("LABIRYNT: %s"), labyrinth);
    return translate_filled(translatable("Rekordy: %s"), line);
}
