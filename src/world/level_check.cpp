#include "world/level_check.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "world/byte_order_mark.hpp"
#include "world/level_layout.hpp"

namespace {

enum class LineEnd { CR_LF, LF_ONLY, NONE };

struct Line {
    std::size_t start;
    std::size_t length;  // without its line end
    LineEnd end;
};

// Lines end at LF; a CR right before it belongs to the line end. A CR
// anywhere else is a character of the line, and a bad one.
std::vector<Line> split_lines(std::string_view bytes)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        if (lf == std::string_view::npos) {
            lines.push_back({start, bytes.size() - start, LineEnd::NONE});
            break;
        }
        const bool cr = lf > start && bytes[lf - 1] == '\r';
        lines.push_back({start, lf - start - (cr ? 1 : 0), cr ? LineEnd::CR_LF : LineEnd::LF_ONLY});
        start = lf + 1;
    }
    return lines;
}

bool blank(char c) { return c == ' ' || c == '\t'; }

// What editors, git and mail do to a text on its way, undone: blanks at
// the ends of lines, and blank lines at the end of the file.
void let_be(std::vector<Line>& lines, std::string_view bytes)
{
    for (Line& line : lines)
        while (line.length > 0 && blank(bytes[line.start + line.length - 1]))
            --line.length;
    while (!lines.empty() && lines.back().length == 0)
        lines.pop_back();
}

// Bytes as they are, but anything unprintable as \xNN.
std::string quoted(std::string_view text)
{
    constexpr const char* HEX = "0123456789abcdef";
    std::string out = "'";
    for (const char c : text) {
        if (c >= ' ' && c <= '~') {
            out += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += HEX[byte >> 4];
        out += HEX[byte & 15];
    }
    return out + "'";
}

struct Reading {
    std::string_view bytes;
    LayoutReading reading;
    Wording words;
    CheckedFile result;
    // The level being read.
    LevelGrid grid;
    std::array<std::array<std::size_t, BOARD_COLS>, BOARD_ROWS> cell_byte;
    std::size_t first_byte;
    int rows;
    // The previous level began where the game looks for it: a shift is
    // reported where it starts, not again for every level it carries.
    bool in_step;
};

int level_number(const Reading& r) { return static_cast<int>(r.result.levels.size()) + 1; }

bool exact(const Reading& r) { return r.reading == LAYOUT_EXACT; }

std::string cell_name(const Reading& r, int col, int row)
{
    // TRANSLATORS: the problems of a file that is no level set, said on the
    // console and in the editor's list of sets, each after the file's name,
    // its line and column, and its level and byte. A level is 17 rows of 21
    // codes, each two spaces and a digit; columns and rows count from 0.
    return worded(r.words, translatable("board column %d, row %d"), col, row);
}

void report(Reading& r, int level, std::size_t byte, std::string text, bool layout = true)
{
    r.result.off_layout = r.result.off_layout || layout;
    if (r.result.problems.size() == MOST_LISTED_PROBLEMS) {
        ++r.result.unlisted_problems;
        return;
    }
    r.result.problems.push_back({level, static_cast<long long>(byte), 0, 0, std::move(text), layout});
}

void start_level(Reading& r)
{
    for (auto& row : r.grid)
        row.fill(CELL_UNREAD);
    for (auto& row : r.cell_byte)
        row.fill(0);
    r.first_byte = 0;
    r.rows = 0;
}

// A level with all its rows is also judged as a level; one cut short has
// been reported already, and its missing rows would only add noise.
void finish_level(Reading& r)
{
    const int number = level_number(r);
    if (r.rows == BOARD_ROWS) {
        for (const CellProblem& found : grid_problems(r.grid)) {
            if (found.col < 0)
                report(r, number, r.first_byte, found.text, false);
            else
                report(r, number, r.cell_byte[found.row][found.col],
                       cell_name(r, found.col, found.row) + ": " + found.text, false);
        }
    }
    r.result.levels.push_back(r.grid);
    start_level(r);
}

void check_line_end(Reading& r, const Line& line, const std::string& what)
{
    if (!exact(r))
        return;
    const std::size_t end = line.start + line.length;
    if (line.end == LineEnd::LF_ONLY)
        report(r, level_number(r), end, what + " ends in LF alone, not CR LF");
    else if (line.end == LineEnd::NONE)
        report(r, level_number(r), end, what + " has no CR LF: the file ends inside it");
}

void check_offset(Reading& r, std::size_t first_byte)
{
    if (!exact(r))
        return;
    const long long expected = static_cast<long long>(level_number(r) - 1) * LEVEL_STRIDE_BYTES;
    const bool in_step = static_cast<long long>(first_byte) == expected;
    if (!in_step && r.in_step)
        report(r, level_number(r), first_byte,
               "the level begins at byte " + std::to_string(first_byte) + ", but the game reads it from byte " +
                   std::to_string(expected) + ": it and every level after it are read from the wrong place");
    r.in_step = in_step;
}

// False when the token is no code the level may hold.
bool read_code(Reading& r, const Line& line, int col)
{
    const int row = r.rows;
    const std::size_t at = static_cast<std::size_t>(col * CODE_WIDTH);
    r.cell_byte[row][col] = line.start + std::min(at, line.length);
    if (at + CODE_WIDTH > line.length)
        return true;
    const std::string_view token = r.bytes.substr(line.start + at, CODE_WIDTH);
    const char digit = token[CODE_WIDTH - 1];
    if (token.substr(0, CODE_WIDTH - 1) != "  " || digit < '0' || digit > '9') {
        report(r, level_number(r), line.start + at,
               cell_name(r, col, row) + ": " +
                   worded(r.words, translatable("%s is not a code: two spaces and one digit"), quoted(token).c_str()));
        return false;
    }
    const int code = digit - '0';
    if (!level_code(code)) {
        report(r, level_number(r), line.start + at + CODE_WIDTH - 1,
               cell_name(r, col, row) + ": " +
                   worded(r.words,
                          translatable("code %d is not one a level may hold (0 empty, 1 item, 2 food, 3 wall)"),
                          code));
        return false;
    }
    r.grid[row][col] = code;
    return true;
}

void read_row(Reading& r, const Line& line)
{
    if (r.rows == 0) {
        r.first_byte = line.start;
        check_offset(r, line.start);
    }
    // On a line of the wrong length every code after a slip is off by as
    // much; the first bad one tells where.
    const bool shifted = line.length != static_cast<std::size_t>(LINE_CHARS);
    for (int col = 0; col < BOARD_COLS; ++col)
        if (!read_code(r, line, col) && shifted)
            break;
    if (shifted)
        report(r, level_number(r), line.start + std::min(line.length, static_cast<std::size_t>(LINE_CHARS)),
               worded(r.words, translatable("row %d has %d characters, not %d"), r.rows,
                      static_cast<int>(line.length), LINE_CHARS));
    check_line_end(r, line, "row " + std::to_string(r.rows));
    ++r.rows;
}

// Empty lines end levels, so one row too many or too few is one problem,
// not a shift that spoils every later line.
void read_line(Reading& r, const Line& line)
{
    if (r.rows == BOARD_ROWS) {
        if (line.length == 0) {
            check_line_end(r, line, "the separator line");
            finish_level(r);
            return;
        }
        report(r, level_number(r), line.start,
               worded(r.words, translatable("no empty separator line after the 17 rows; this line is taken as the "
                                            "next level's first row")));
        finish_level(r);
    }
    if (line.length > 0) {
        read_row(r, line);
        return;
    }
    if (r.rows == 0) {
        report(r, level_number(r), line.start, worded(r.words, translatable("an empty line where a level should begin")));
        return;
    }
    report(r, level_number(r), line.start,
           worded(r.words, translatable("only %d rows before an empty line; a level has 17"), r.rows));
    finish_level(r);
}

void finish_file(Reading& r)
{
    if (r.rows > 0) {
        if (r.rows < BOARD_ROWS)
            report(r, level_number(r), r.bytes.size(),
                   worded(r.words, translatable("the file ends after %d of the level's 17 rows"), r.rows));
        finish_level(r);
    }
    const int held = static_cast<int>(r.result.levels.size());
    if (held == 0) {
        report(r, 0, 0, worded(r.words, translatable("no level in the file")));
        return;
    }
    if (held > MOST_LEVELS)
        report(r, 0, r.bytes.size(),
               worded(r.words, translatable("%d levels; the file can hold at most %d"), held, MOST_LEVELS));
    if (!exact(r))
        return;
    // As the game counts: the low 32 bits of the size over a block.
    const auto size_bits = static_cast<std::uint32_t>(r.bytes.size());
    const long long counted = size_bits / static_cast<std::uint32_t>(LEVEL_BLOCK_BYTES);
    if (counted != held)
        report(r, 0, r.bytes.size(),
               "the game counts " + std::to_string(counted) + " levels in these " + std::to_string(r.bytes.size()) +
                   " bytes (their number over " + std::to_string(LEVEL_BLOCK_BYTES) + "), but the file holds " +
                   std::to_string(held));
}

// Line and column of every problem, from its byte. A byte just past a
// final LF is the first column of a line that never began.
void place(std::vector<FileProblem>& problems, const std::vector<Line>& lines, std::string_view bytes)
{
    std::vector<std::size_t> starts;
    for (const Line& line : lines)
        starts.push_back(line.start);
    if (!bytes.empty() && bytes.back() == '\n')
        starts.push_back(bytes.size());
    for (FileProblem& p : problems) {
        const auto after = std::upper_bound(starts.begin(), starts.end(), static_cast<std::size_t>(p.byte));
        const std::size_t line_start = after == starts.begin() ? 0 : *(after - 1);
        p.line = std::max<long long>(after - starts.begin(), 1);
        p.column = p.byte - static_cast<long long>(line_start) + 1;
    }
}

CheckedFile check_text(std::string_view bytes, LayoutReading reading, Wording words)
{
    const std::vector<Line> lines = split_lines(bytes);
    std::vector<Line> read = lines;
    if (reading == LAYOUT_GENEROUS)
        let_be(read, bytes);
    Reading r{bytes, reading, words, {}, {}, {}, 0, 0, true};
    start_level(r);
    for (const Line& line : read)
        read_line(r, line);
    finish_file(r);
    place(r.result.problems, lines, bytes);
    return r.result;
}

}  // namespace

// A byte-order mark is read past, but a problem still names the byte of
// the file it lies at.
CheckedFile check_level_text(std::string_view bytes, LayoutReading reading, Wording words)
{
    if (reading == LAYOUT_EXACT)
        return check_text(bytes, reading, words);
    std::string text(bytes);
    drop_byte_order_mark(text);
    CheckedFile checked = check_text(text, reading, words);
    const auto mark = static_cast<long long>(bytes.size() - text.size());
    for (FileProblem& problem : checked.problems)
        problem.byte += mark;
    return checked;
}

std::string problem_line(const std::string& file_name, const FileProblem& problem, Wording words)
{
    const std::string place =
        problem.level > 0 ? worded(words, translatable("level %d, byte %lld"), problem.level, problem.byte)
                          : worded(words, translatable("byte %lld"), problem.byte);
    return file_name + ":" + std::to_string(problem.line) + ":" + std::to_string(problem.column) + ": " + place + ": " +
           problem.text;
}
