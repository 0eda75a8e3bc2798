#pragma once

// A player that knows where it is going: the soak plays with it between
// its stretches of random keys, and the replay recorder steers the classic
// snake with it.

#include <allegro5/allegro.h>

#include <deque>
#include <utility>

#include "play/frame_loop.hpp"
#include "world/board.hpp"
#include "world/geometry.hpp"

namespace snake {

struct SteerDirection {
    int d_col;
    int d_row;
    int key;
    Direction direction;
};

constexpr SteerDirection STEER_DIRECTIONS[] = {
    {-1, 0, ALLEGRO_KEY_LEFT, DIRECTION_LEFT},
    {1, 0, ALLEGRO_KEY_RIGHT, DIRECTION_RIGHT},
    {0, -1, ALLEGRO_KEY_UP, DIRECTION_UP},
    {0, 1, ALLEGRO_KEY_DOWN, DIRECTION_DOWN},
};

// The index in STEER_DIRECTIONS of the first step of a shortest way from
// the head's cell to the nearest cell with something to eat or pick up,
// over cells the head may enter (labyrinth: codes up to 2; classic: empty
// or the food), never straight back; -1 when nothing is in reach.
inline int first_step_to_nearest_target(const PlayState& play)
{
    const bool labyrinth = variant == VARIANT_LABYRINTH;
    const int highest_free = labyrinth ? CELL_FOOD : CELL_ITEM;
    const auto is_target = [&](int code) { return code == CELL_ITEM || (labyrinth && code == CELL_FOOD); };
    const int start_col = column_of_x(play.head_x);
    const int start_row = row_of_y(play.head_y);
    if (!on_board(start_col, start_row))
        return -1;
    int first[BOARD_COLS][BOARD_ROWS];
    for (auto& column : first)
        for (int& cell : column)
            cell = -2;
    std::deque<std::pair<int, int>> queue;
    first[start_col][start_row] = -1;
    queue.emplace_back(start_col, start_row);
    while (!queue.empty()) {
        const auto [col, row] = queue.front();
        queue.pop_front();
        const bool at_start = col == start_col && row == start_row;
        if (!at_start && is_target(Board[col][row]))
            return first[col][row];
        for (int d = 0; d < 4; ++d) {
            const int next_col = col + STEER_DIRECTIONS[d].d_col;
            const int next_row = row + STEER_DIRECTIONS[d].d_row;
            if (board_cell(next_col, next_row) > highest_free || first[next_col][next_row] != -2)
                continue;
            if (at_start && play.locks[STEER_DIRECTIONS[d].direction])
                continue;
            first[next_col][next_row] = at_start ? d : first[col][row];
            queue.emplace_back(next_col, next_row);
        }
    }
    return -1;
}

}  // namespace snake
