// glidora-levels: makes media/mapy.txt from the readable sources in
// levels/, and checks, shows and proves any level file.
//
//   glidora-levels pack [SOURCE_DIR [LEVEL_FILE]]   (levels, media/mapy.txt)
//   glidora-levels check LEVEL_FILE
//   glidora-levels show LEVEL_FILE [LEVEL]
//   glidora-levels prove LEVEL_FILE [LEVEL]
//
// Exit status: 0 all well, 1 a problem was found, 2 the command was wrong.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "world/level_check.hpp"
#include "world/level_layout.hpp"
#include "level_source.hpp"
#include "play/level_proof.hpp"
#include "world/board.hpp"
#include "world/clock_text.hpp"
#include "world/level_file.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int OK = 0;
constexpr int PROBLEM = 1;
constexpr int USAGE = 2;

// Far beyond the largest level file there can be; what lies past it is
// not read, so a wrong path to a huge file costs nothing.
constexpr std::size_t MOST_BYTES_READ = 1 << 20;

constexpr const char* USAGE_TEXT =
    "usage: glidora-levels pack [SOURCE_DIR [LEVEL_FILE]]\n"
    "       glidora-levels check LEVEL_FILE\n"
    "       glidora-levels show LEVEL_FILE [LEVEL]\n"
    "       glidora-levels prove LEVEL_FILE [LEVEL]\n";

struct FileBytes {
    bool opened = false;
    bool cut = false;  // longer than MOST_BYTES_READ
    std::string bytes;
};

FileBytes read_bytes(const std::string& path)
{
    FileBytes file;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return file;
    file.opened = true;
    file.bytes.resize(MOST_BYTES_READ + 1);
    in.read(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
    file.bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        file.opened = false;
        return file;
    }
    file.cut = file.bytes.size() > MOST_BYTES_READ;
    if (file.cut)
        file.bytes.resize(MOST_BYTES_READ);
    return file;
}

void print_problems(const std::string& name, const CheckedFile& checked)
{
    for (const FileProblem& problem : checked.problems)
        std::cerr << problem_line(name, problem) << '\n';
    if (checked.unlisted_problems > 0)
        std::cerr << name << ": " << checked.unlisted_problems << " more problems not listed\n";
}

int check(const std::string& path)
{
    const FileBytes file = read_bytes(path);
    if (!file.opened) {
        std::cerr << path << ": cannot be read\n";
        return PROBLEM;
    }
    if (file.cut) {
        std::cerr << path << ": larger than " << MOST_BYTES_READ << " bytes, which no level file is ("
                  << MOST_LEVELS << " levels at most); nothing checked\n";
        return PROBLEM;
    }
    const CheckedFile checked = check_level_text(file.bytes);
    print_problems(path, checked);
    if (!checked.problems.empty())
        return PROBLEM;
    std::cout << path << ": " << checked.levels.size() << " levels, no problem\n";
    return OK;
}

// The levels a command looks at: one, named by its number, or all the game
// counts in the file.
bool levels_asked(const std::string& path, const std::string& level_text, int& first, int& last)
{
    if (!fs::is_regular_file(path)) {
        std::cerr << path << ": no such file\n";
        return false;
    }
    const int count = count_levels_in(path.c_str());
    first = 1;
    last = count;
    if (level_text.empty())
        return true;
    std::size_t used = 0;
    int wanted = 0;
    try {
        wanted = std::stoi(level_text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != level_text.size() || wanted < 1 || wanted > count) {
        std::cerr << path << ": no level " << level_text << "; the game counts " << count << '\n';
        return false;
    }
    first = last = wanted;
    return true;
}

// As the game composes a level: an empty board, then the file.
LevelGrid level_as_loaded(const std::string& path, int n)
{
    clear_board();
    load_level_from(path.c_str(), n);
    LevelGrid grid;
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int col = 0; col < BOARD_COLS; ++col)
            grid[row][col] = Board[col][row];
    return grid;
}

// What the game loads, read by the game's own reader: a file that is off
// its layout shows here as the game would show it.
int show(const std::string& path, const std::string& level_text)
{
    int first = 0, last = 0;
    if (!levels_asked(path, level_text, first, last))
        return PROBLEM;
    for (int n = first; n <= last; ++n)
        std::cout << (n == first ? "" : "\n")
                  << level_source_text(level_as_loaded(path, n), "level " + std::to_string(n) + " of " + path);
    return OK;
}

// The same proof the editor shows: the board's own problems, then the
// route planner's clear against the countdown. A level it cannot prove may
// still be clearable; the status says only that the planner did not show it.
int prove(const std::string& path, const std::string& level_text)
{
    int first = 0, last = 0;
    if (!levels_asked(path, level_text, first, last))
        return PROBLEM;
    bool all_proven = true;
    for (int n = first; n <= last; ++n) {
        const LevelGrid grid = level_as_loaded(path, n);
        LevelProof proof = look_at_level(grid, n);
        plan_level(proof, grid);
        const std::string countdown = clock_text(proof.countdown_seconds);
        std::ostream& out = level_proven(proof) ? std::cout : std::cerr;
        out << path << ": level " << n << ": ";
        if (!proof.problems.empty()) {
            out << "not proven:";
            for (const CellProblem& problem : proof.problems)
                out << (&problem == &proof.problems.front() ? " " : "; ") << problem.text;
            out << '\n';
        } else if (proof.route.empty()) {
            out << "not proven: the route planner finds no way to collect everything\n";
        } else {
            out << (level_proven(proof) ? "proven" : "not proven") << ": the route planner clears it in "
                << clock_text(route_seconds(proof)) << " of its " << countdown << " countdown ("
                << proof.route.size() << " moves: " << route_text(proof.route) << ")\n";
        }
        all_proven = all_proven && level_proven(proof);
    }
    return all_proven ? OK : PROBLEM;
}

struct Source {
    fs::path path;
    SourceLevel level;
};

// Every *.txt of the folder, by the number its name begins with; each
// number from 1 up exactly once.
bool find_sources(const fs::path& folder, std::vector<fs::path>& found)
{
    std::error_code error;
    std::map<int, std::vector<fs::path>> numbered;
    bool fine = true;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt")
            continue;
        const int number = source_level_number(entry.path().filename().string());
        if (number == 0) {
            std::cerr << entry.path().string() << ": a level source is named for its place, as 07-name.txt\n";
            fine = false;
            continue;
        }
        numbered[number].push_back(entry.path());
    }
    if (error) {
        std::cerr << folder.string() << ": " << error.message() << '\n';
        return false;
    }
    int expected = 1;
    for (auto& [number, paths] : numbered) {
        for (; expected < number; ++expected) {
            std::cerr << folder.string() << ": no source for level " << expected << '\n';
            fine = false;
        }
        std::sort(paths.begin(), paths.end());
        for (std::size_t i = 1; i < paths.size(); ++i) {
            std::cerr << paths[i].string() << ": level " << number << " again, after " << paths[0].string() << '\n';
            fine = false;
        }
        found.push_back(paths[0]);
        expected = number + 1;
    }
    if (found.empty() && fine) {
        std::cerr << folder.string() << ": no level sources (NN-name.txt)\n";
        fine = false;
    }
    if (found.size() > static_cast<std::size_t>(MOST_LEVELS)) {
        std::cerr << folder.string() << ": " << found.size() << " levels; the file can hold at most " << MOST_LEVELS
                  << '\n';
        fine = false;
    }
    return fine;
}

bool read_sources(const std::vector<fs::path>& paths, std::vector<LevelGrid>& grids)
{
    bool fine = true;
    for (const fs::path& path : paths) {
        const FileBytes file = read_bytes(path.string());
        if (!file.opened || file.cut) {
            std::cerr << path.string() << ": cannot be read as a level source\n";
            fine = false;
            continue;
        }
        const SourceLevel level = read_level_source(file.bytes);
        for (const SourceProblem& problem : level.problems) {
            std::cerr << path.string();
            if (problem.line > 0)
                std::cerr << ':' << problem.line << ':' << problem.column;
            std::cerr << ": " << problem.text << '\n';
        }
        fine = fine && level.problems.empty();
        grids.push_back(level.grid);
    }
    return fine;
}

// Written beside the old file and renamed over it: a pack that fails
// leaves the old file whole.
bool write_file(const fs::path& path, const std::string& bytes)
{
    const fs::path temporary = path.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::cerr << temporary.string() << ": cannot be written\n";
            fs::remove(temporary);
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        std::cerr << path.string() << ": " << error.message() << '\n';
        fs::remove(temporary);
        return false;
    }
    return true;
}

int pack(const fs::path& folder, const fs::path& output)
{
    std::vector<fs::path> paths;
    std::vector<LevelGrid> grids;
    if (!find_sources(folder, paths) || !read_sources(paths, grids))
        return PROBLEM;
    const std::string text = level_file_text(grids);
    // The written bytes must pass the same check as any other file and
    // read back as the very levels they came from.
    const CheckedFile checked = check_level_text(text);
    if (!checked.problems.empty() || checked.levels != grids) {
        print_problems("packed " + output.string(), checked);
        std::cerr << output.string() << ": the packed levels do not read back as written; nothing written\n";
        return PROBLEM;
    }
    if (!write_file(output, text))
        return PROBLEM;
    std::cout << output.string() << ": " << grids.size() << " levels from " << folder.string() << '\n';
    return OK;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "pack" && args.size() <= 3)
        return pack(args.size() > 1 ? args[1] : "levels", args.size() > 2 ? args[2] : LEVEL_FILE);
    if (args.size() == 2 && args[0] == "check")
        return check(args[1]);
    if ((args.size() == 2 || args.size() == 3) && args[0] == "show")
        return show(args[1], args.size() == 3 ? args[2] : "");
    if ((args.size() == 2 || args.size() == 3) && args[0] == "prove")
        return prove(args[1], args.size() == 3 ? args[2] : "");
    std::cerr << USAGE_TEXT;
    return USAGE;
}
