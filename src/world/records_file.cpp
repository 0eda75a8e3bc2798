#include "world/records_file.hpp"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "world/byte_order_mark.hpp"
#include "world/file_replace.hpp"
#include "world/regular_file.hpp"

struct RecordLine {
    const char* name;
    int lowest;
};

// Levels count from 1; a snake, a play or a clock left over may be 0.
constexpr RecordLine RECORD_LINES[RECORD_KINDS] = {
    {"klasyczny-waz", 0},
    {"klasyczny-czas", 0},
    {"labirynt-poziom", 1},
    {"labirynt-wygrana", 0},
};

constexpr const char* RECORDS_HEADER =
    "# Rekordy GLIDORY: nazwa, wynik, data ustanowienia (RRRR-MM-DD).\n"
    "# Czasy w sekundach. Plik pisze gra przy każdym nowym rekordzie.\n";

// The game's own file is a few hundred bytes. Anything far larger is not
// one, and the lines kept for a later version stay few and short, so a
// rewrite never grows the file without end.
constexpr std::size_t RECORDS_MAX_BYTES = 16 * 1024;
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

static int kind_named(const std::string& name)
{
    for (int kind = 0; kind < RECORD_KINDS; ++kind)
        if (name == RECORD_LINES[kind].name)
            return kind;
    return -1;
}

// The first good line of a record counts. A line of a known record that
// does not read is dropped: the next rewrite puts a good one in its place.
static void read_record_line(const std::string& line, Records& records)
{
    const std::vector<std::string> fields = fields_of(line);
    if (fields.empty() || !is_record_name(fields[0]))
        return;
    const int kind = kind_named(fields[0]);
    if (kind < 0) {
        if (is_printable(line) && line.size() <= OTHER_LINE_MAX_BYTES && records.other_lines.size() < OTHER_LINES_MAX)
            records.other_lines.push_back(line);
        return;
    }
    Record& record = records.kinds[kind];
    int value = 0;
    if (record.set || fields.size() != 3 || !read_count(fields[1], value) || value < RECORD_LINES[kind].lowest ||
        !is_iso_date(fields[2]))
        return;
    record = {1, value, fields[2]};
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

std::string records_text(const Records& records)
{
    std::string text = RECORDS_HEADER;
    for (int kind = 0; kind < RECORD_KINDS; ++kind) {
        const Record& record = records.kinds[kind];
        if (record.set)
            text += std::string(RECORD_LINES[kind].name) + ' ' + std::to_string(record.value) + ' ' + record.date + '\n';
    }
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
