#include "app/records_line.hpp"

#include <cstdio>

constexpr const char* INVITATION = "Zbierz wszystko, zanim skończy się czas.";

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

// Items of one variant joined by commas; a missing record leaves no gap.
static void add_item(std::string& group, const Record& record, const char* label, std::string (*shown)(int))
{
    if (!record.set)
        return;
    if (!group.empty())
        group += ", ";
    group += label + shown(record.value);
}

std::string records_credit_line(const Records& records)
{
    std::string classic;
    add_item(classic, records.kinds[RECORD_SNAKE_LENGTH], "wąż ", count_text);
    add_item(classic, records.kinds[RECORD_CLASSIC_SECONDS], "czas ", time_text);
    std::string labyrinth;
    add_item(labyrinth, records.kinds[RECORD_LEVEL], "poziom ", count_text);
    add_item(labyrinth, records.kinds[RECORD_WON_SECONDS_LEFT], "wygrana z zapasem ", time_text);
    if (classic.empty() && labyrinth.empty())
        return INVITATION;
    std::string line = "Rekordy: " + classic;
    if (!labyrinth.empty())
        line += (classic.empty() ? "" : " · ") + std::string("LABIRYNT: ") + labyrinth;
    return line;
}
