/*
 * Supplies a two-level set with a few marked cells, paths in the sandbox directory and files with
 * exact bytes.
 */
#pragma once

// The small sets and files the tests of level sets make.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/headless.hpp"
#include "world/level_layout.hpp"

namespace snake {

inline std::vector<LevelGrid> two_levels()
{
    std::vector<LevelGrid> levels(2, empty_grid());
    levels[0][2][3] = CELL_ITEM;
    levels[1][0][0] = CELL_WALL;
    levels[1][9][9] = CELL_FOOD;
    return levels;
}

inline std::string in_sandbox(const std::string& name) { return sandbox_dir() + "/" + name; }

inline void write_file(const std::string& path, const std::string& bytes)
{
    // Clears a folder or link of that name first; a stream cannot open a folder and would write
    // through a link.
    std::filesystem::remove_all(path);
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace snake
