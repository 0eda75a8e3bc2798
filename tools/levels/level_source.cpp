/*
 * Turns the text drawing of a level into a grid and back, with one table of marks serving both
 * directions. Reading fills the grid line by line and collects what is wrong instead of stopping
 * at the first fault. Checks on the whole board run only once every row is there, and their
 * findings are traced back to places in the text. A separate helper takes a level's number from
 * its file name.
 */
#include "level_source.hpp"

#include <algorithm>

namespace {

constexpr char START_MARK = 'S';
constexpr char COMMENT_MARK = ';';
constexpr char UNKNOWN_MARK = '?';

struct Mark {
    char mark;
    int code;
};

// Searched both ways, so each mark and each code stands here once. S is left out because it shares
// CELL_EMPTY with the dot; code_of_mark and level_source_text handle it themselves.
constexpr Mark MARKS[] = {
    {'.', CELL_EMPTY},
    {'o', CELL_ITEM},
    {'*', CELL_FOOD},
    {'#', CELL_WALL},
};

}  // namespace

int code_of_mark(char mark)
{
    for (const Mark& m : MARKS)
        if (m.mark == mark)
            return m.code;
    return mark == START_MARK ? CELL_EMPTY : CELL_UNREAD;
}

namespace {

char mark_of_code(int code)
{
    for (const Mark& m : MARKS)
        if (m.code == code)
            return m.mark;
    return UNKNOWN_MARK;
}

std::string printable(char c)
{
    if (c >= ' ' && c <= '~')
        return std::string("'") + c + "'";
    // The cast keeps the number in 0..255 where char is signed: 0xE9 prints as byte 233, not -23.
    return "byte " + std::to_string(static_cast<unsigned char>(c));
}

void read_row(SourceLevel& level, std::string_view line, int line_number, int row, bool& start_marked)
{
    // Marks past the board's width are not looked at, and cells a short row does not reach keep
    // what empty_grid gave them.
    for (int col = 0; col < BOARD_COLS && col < static_cast<int>(line.size()); ++col) {
        const char mark = line[static_cast<std::size_t>(col)];
        const int code = code_of_mark(mark);
        level.grid[row][col] = code;
        if (code == CELL_UNREAD) {
            level.problems.push_back({line_number, col + 1,
                                      printable(mark) + " is no mark of a level (. empty, o item, * food, # wall, "
                                                        "S start)"});
        } else if (mark == START_MARK) {
            if (col == START_COL && row == START_ROW)
                start_marked = true;
            else
                level.problems.push_back({line_number, col + 1,
                                          "S on board column " + std::to_string(col) + ", row " +
                                              std::to_string(row) + ": the snake starts on column " +
                                              std::to_string(START_COL) + ", row " + std::to_string(START_ROW)});
        }
    }
    // Points at the first missing or first surplus mark: on a board 21 wide, 20 marks give column
    // 21 and 25 give column 22.
    if (line.size() != static_cast<std::size_t>(BOARD_COLS))
        level.problems.push_back({line_number, static_cast<int>(std::min(line.size(), std::size_t{BOARD_COLS})) + 1,
                                  "a row of " + std::to_string(line.size()) + " marks; a level is " +
                                      std::to_string(BOARD_COLS) + " wide"});
}

}  // namespace

SourceLevel read_level_source(std::string_view text)
{
    SourceLevel level{empty_grid(), "", {}};
    // Where each cell was drawn, to place the problems of the board.
    int row_line[BOARD_ROWS] = {};
    int rows = 0;
    int line_number = 0;
    bool start_marked = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++line_number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        if (line.front() == COMMENT_MARK) {
            // Only a comment above the first row can be the title, and an empty one leaves the
            // place to the next.
            if (level.title.empty() && rows == 0) {
                line.remove_prefix(1);
                while (!line.empty() && line.front() == ' ')
                    line.remove_prefix(1);
                level.title = std::string(line);
            }
            continue;
        }
        if (rows == BOARD_ROWS) {
            level.problems.push_back({line_number, 1, "an 18th row; a level is 17 rows high"});
            continue;
        }
        row_line[rows] = line_number;
        read_row(level, line, line_number, rows, start_marked);
        ++rows;
    }
    // A short board stops here: the checks below need every row, and row_line still holds 0 for
    // those not drawn.
    if (rows < BOARD_ROWS) {
        level.problems.push_back({line_number + 1, 1,
                                  "only " + std::to_string(rows) + " rows; a level is 17 rows high"});
        return level;
    }
    if (!start_marked)
        level.problems.push_back({row_line[START_ROW], START_COL + 1,
                                  "board column " + std::to_string(START_COL) + ", row " + std::to_string(START_ROW) +
                                      " is where the snake starts: mark it S"});
    // Findings count rows from 0, while comments and blank lines may stand between the drawn rows,
    // so row_line supplies the line. A negative column means no single cell is at fault.
    for (const CellProblem& found : grid_problems(level.grid)) {
        if (found.col < 0)
            level.problems.push_back({0, 0, found.text});
        else
            level.problems.push_back({row_line[found.row], found.col + 1, found.text});
    }
    return level;
}

std::string level_source_text(const LevelGrid& grid, const std::string& title)
{
    std::string text = std::string(1, COMMENT_MARK) + " " + title + "\n";
    for (int row = 0; row < BOARD_ROWS; ++row) {
        for (int col = 0; col < BOARD_COLS; ++col) {
            // A wall or other code on the start cell is written as it is, so S never hides it.
            const bool start = col == START_COL && row == START_ROW && grid[row][col] == CELL_EMPTY;
            text += start ? START_MARK : mark_of_code(grid[row][col]);
        }
        text += '\n';
    }
    return text;
}

int source_level_number(const std::string& file_name)
{
    std::size_t digits = 0;
    // Stopping at the fourth digit keeps accepted numbers to 999 at most, so stoi cannot overflow:
    // 0123-a.txt gives 0, as does a name with no dash after its digits.
    while (digits < file_name.size() && digits < 4 && file_name[digits] >= '0' && file_name[digits] <= '9')
        ++digits;
    if (digits == 0 || digits == 4 || digits >= file_name.size() || file_name[digits] != '-')
        return 0;
    return std::stoi(file_name.substr(0, digits));
}
