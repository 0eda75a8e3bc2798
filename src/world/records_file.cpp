#include "world/records_file.hpp"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "world/byte_order_mark.hpp"
#include "world/file_replace.hpp"
#include "world/level_set.hpp"
#include "world/regular_file.hpp"

// A record's lowest value: levels count from 1; a snake, a play or a
// clock left over may be 0.
constexpr int CLASSIC_LOWEST = 0;
constexpr int LABYRINTH_LOWEST[LABYRINTH_RECORD_KINDS] = {1, 0};

// The names the game's own options and levels always had; another category
// of the classic adds its options to them, a set of the player's has its
// own, the set's name at the end of the line.
constexpr const char* CLASSIC_NAMES[CLASSIC_RECORD_KINDS] = {"klasyczny-waz", "klasyczny-czas"};
constexpr const char* LABYRINTH_NAMES[LABYRINTH_RECORD_KINDS] = {"labirynt-poziom", "labirynt-wygrana"};
constexpr const char* SET_NAMES[LABYRINTH_RECORD_KINDS] = {"zestaw-poziom", "zestaw-wygrana"};

constexpr const char* RECORDS_HEADER =
    "# Rekordy GLIDORY: nazwa, wynik, data ustanowienia (RRRR-MM-DD).\n"
    "# Czasy w sekundach. Plik pisze gra przy każdym nowym rekordzie.\n"
    "# Wersja tradycyjna: tempo, krawędzie i jedzenie w nazwie (klasyczny-waz-tempo2-otwarte-jedzenie3),\n"
    "# bez nich przy ustawieniach gry. Zestawy poziomów gracza: nazwa zestawu na końcu wiersza.\n";

// The game's own file is a few kilobytes at most. Anything far larger is
// not one, and the lines kept for a later version stay few and short, so a
// rewrite never grows the file without end.
constexpr std::size_t RECORDS_MAX_BYTES = 64 * 1024;
constexpr std::size_t OTHER_LINES_MAX = 32;
constexpr std::size_t OTHER_LINE_MAX_BYTES = 200;
constexpr std::size_t NAME_MAX_BYTES = 40;

static bool is_digit(char c) { return c >= '0' && c <= '9'; }

static int digits_value(const std::string& text, std::size_t from, std::size_t count)
{
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

bool is_iso_date(const std::string& text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!is_digit(text[i]))
            return false;
    const int year = digits_value(text, 0, 4);
    const int month = digits_value(text, 5, 2);
    const int day = digits_value(text, 8, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return false;
    static const int DAYS_IN_MONTH[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= DAYS_IN_MONTH[month - 1] + (month == 2 && leap);
}

// Plain digits that fit an int: no sign, so a negative value is refused.
static bool read_count(const std::string& text, int& value)
{
    if (text.empty())
        return false;
    long long count = 0;
    for (char c : text) {
        if (!is_digit(c))
            return false;
        count = count * 10 + (c - '0');
        if (count > INT_MAX)
            return false;
    }
    value = static_cast<int>(count);
    return true;
}

static std::vector<std::string> fields_of(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string::npos)
            break;
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        fields.push_back(line.substr(start, end - start));
        at = end;
    }
    return fields;
}

static bool is_record_name(const std::string& name)
{
    if (name.empty() || name.size() > NAME_MAX_BYTES)
        return false;
    for (char c : name)
        if (!(is_digit(c) || (c >= 'a' && c <= 'z') || c == '-' || c == '_'))
            return false;
    return true;
}

static bool is_printable(const std::string& line)
{
    for (char c : line)
        if (c != '\t' && (c < ' ' || c > '~'))
            return false;
    return true;
}

static std::string classic_name(int category, int kind)
{
    std::string name = CLASSIC_NAMES[kind];
    if (category == 0)
        return name;
    const ClassicOptions options = category_options(category);
    return name + "-tempo" + std::to_string(options.speed) + (options.edges == EDGES_OPEN ? "-otwarte" : "-sciany") +
           "-jedzenie" + std::to_string(options.food);
}

LabyrinthRecords* labyrinth_records(Records& records, const std::string& set_name)
{
    if (set_name.empty())
        return &records.labyrinth;
    for (SetRecords& set : records.sets)
        if (set.set_name == set_name)
            return &set.records;
    if (records.sets.size() >= MOST_SETS_WITH_RECORDS)
        return nullptr;
    records.sets.push_back({set_name, {}});
    return &records.sets.back().records;
}

const LabyrinthRecords* labyrinth_records(const Records& records, const std::string& set_name)
{
    if (set_name.empty())
        return &records.labyrinth;
    for (const SetRecords& set : records.sets)
        if (set.set_name == set_name)
            return &set.records;
    return nullptr;
}

// The record a line's name stands for; none for a name this version does
// not know. A set's record needs the set's name, and is made for it.
static Record* record_named(Records& records, const std::string& name, const std::string& set_name)
{
    for (int kind = 0; kind < LABYRINTH_RECORD_KINDS; ++kind) {
        if (name == LABYRINTH_NAMES[kind])
            return &records.labyrinth.kinds[kind];
        if (name == SET_NAMES[kind]) {
            LabyrinthRecords* set = set_name.empty() ? nullptr : labyrinth_records(records, set_name);
            return set ? &set->kinds[kind] : nullptr;
        }
    }
    for (int category = 0; category < CLASSIC_CATEGORIES; ++category)
        for (int kind = 0; kind < CLASSIC_RECORD_KINDS; ++kind)
            if (name == classic_name(category, kind))
                return &records.classic[category].kinds[kind];
    return nullptr;
}

static int lowest_value(const std::string& name)
{
    for (int kind = 0; kind < LABYRINTH_RECORD_KINDS; ++kind)
        if (name == LABYRINTH_NAMES[kind] || name == SET_NAMES[kind])
            return LABYRINTH_LOWEST[kind];
    return CLASSIC_LOWEST;
}

static bool is_set_record_name(const std::string& name)
{
    for (const char* set_record : SET_NAMES)
        if (name == set_record)
            return true;
    return false;
}

// What follows the date on a set's line: the set's name as its file is
// named, blanks and all.
static std::string set_name_after(const std::string& line, const std::vector<std::string>& fields)
{
    std::size_t at = 0;
    for (std::size_t field = 0; field < 3; ++field)
        at = line.find(fields[field], at) + fields[field].size();
    const std::string rest = line.substr(at);
    const std::size_t start = rest.find_first_not_of(" \t");
    const std::string name = start == std::string::npos ? "" : rest.substr(start, rest.find_last_not_of(" \t") - start + 1);
    return mended_set_name(name) == name ? name : "";
}

static bool is_known_name(const std::string& name)
{
    Records none;
    return is_set_record_name(name) || record_named(none, name, "");
}

// The first good line of a record counts. A line of a known record that
// does not read is dropped: the next rewrite puts a good one in its place.
// A set's line ends with the set's name; the others have three fields.
static void read_record_line(const std::string& line, Records& records)
{
    const std::vector<std::string> fields = fields_of(line);
    if (fields.empty() || !is_record_name(fields[0]))
        return;
    if (!is_known_name(fields[0])) {
        if (is_printable(line) && line.size() <= OTHER_LINE_MAX_BYTES && records.other_lines.size() < OTHER_LINES_MAX)
            records.other_lines.push_back(line);
        return;
    }
    const bool of_a_set = is_set_record_name(fields[0]);
    int value = 0;
    if (fields.size() < 3 || (!of_a_set && fields.size() != 3) || !read_count(fields[1], value) ||
        !is_iso_date(fields[2]) || value < lowest_value(fields[0]))
        return;
    Record* record = record_named(records, fields[0], of_a_set ? set_name_after(line, fields) : "");
    if (record && !record->set)
        *record = {1, value, fields[2]};
}

void read_records_text(std::string text, Records& records)
{
    drop_byte_order_mark(text);
    records = Records{};
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] != '#')
            read_record_line(line, records);
        at = end + 1;
    }
}

static void add_line(std::string& text, const std::string& name, const Record& record, const std::string& tail = "")
{
    if (record.set)
        text += name + ' ' + std::to_string(record.value) + ' ' + record.date + tail + '\n';
}

std::string records_text(const Records& records)
{
    std::string text = RECORDS_HEADER;
    for (int category = 0; category < CLASSIC_CATEGORIES; ++category)
        for (int kind = 0; kind < CLASSIC_RECORD_KINDS; ++kind)
            add_line(text, classic_name(category, kind), records.classic[category].kinds[kind]);
    for (int kind = 0; kind < LABYRINTH_RECORD_KINDS; ++kind)
        add_line(text, LABYRINTH_NAMES[kind], records.labyrinth.kinds[kind]);
    for (const SetRecords& set : records.sets)
        for (int kind = 0; kind < LABYRINTH_RECORD_KINDS; ++kind)
            add_line(text, SET_NAMES[kind], set.records.kinds[kind], ' ' + set.set_name);
    for (const std::string& line : records.other_lines)
        text += line + '\n';
    return text;
}

void load_records_from(const char* path, Records& records)
{
    std::string text;
    // One byte more than the largest file allowed tells a larger one apart.
    if (!read_regular_file(path, text, RECORDS_MAX_BYTES + 1) || text.size() > RECORDS_MAX_BYTES)
        text.clear();
    read_records_text(text, records);
}

bool save_records_to(const char* path, const Records& records)
{
    return replace_file(path, records_text(records));
}
