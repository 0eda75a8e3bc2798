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

// A translated format with one %s, filled in.
static std::string filled(const char* format, const std::string& words)
{
    const char* translated = translate(format);
    const int length = std::snprintf(nullptr, 0, translated, words.c_str());
    if (length < 0)
        return words;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), translated, words.c_str());
    text.pop_back();
    return text;
}

// Items of one variant joined by commas; a missing record leaves no gap.
static void add_item(std::string& group, const Record& record, const char* label, std::string (*shown)(int))
{
    if (!record.set)
        return;
    if (!group.empty())
        group += ", ";
    group += filled(label, shown(record.value));
}

std::string records_credit_line(const Records& records)
{
    std::string classic;
    // TRANSLATORS: the records on the title screen, as in "Rekordy: wąż 23,
    // czas 02:15 · LABIRYNT: poziom 7, wygrana z zapasem 01:05"; the line is
    // at most 900 pixels wide at the largest values (999+, 99:59+).
    add_item(classic, records.kinds[RECORD_SNAKE_LENGTH], translatable("wąż %s"), count_text);
    add_item(classic, records.kinds[RECORD_CLASSIC_SECONDS], translatable("czas %s"), time_text);
    std::string labyrinth;
    add_item(labyrinth, records.kinds[RECORD_LEVEL], translatable("poziom %s"), count_text);
    // TRANSLATORS: the most time left on the clock when the last level was cleared.
    add_item(labyrinth, records.kinds[RECORD_WON_SECONDS_LEFT], translatable("wygrana z zapasem %s"), time_text);
    if (classic.empty() && labyrinth.empty())
        return translate("Zbierz wszystko, zanim skończy się czas.");
    std::string line = classic;
    if (!labyrinth.empty())
        line += (classic.empty() ? "" : " · ") + filled(translatable("LABIRYNT: %s"), labyrinth);
    return filled(translatable("Rekordy: %s"), line);
}
