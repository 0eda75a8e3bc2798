#include "world/level_layout.hpp"

std::string level_file_text(const std::vector<LevelGrid>& levels)
{
    std::string text;
    text.reserve(levels.size() * static_cast<std::size_t>(LEVEL_STRIDE_BYTES));
    for (const LevelGrid& grid : levels) {
        for (const auto& row : grid) {
            for (const int code : row) {
                text += "  ";
                text += static_cast<char>('0' + code);
            }
            text += LINE_END;
        }
        // Every level, the last one too, keeps its separator: the game
        // takes either, and one rule is easier to check than two.
        text += LINE_END;
    }
    return text;
}
