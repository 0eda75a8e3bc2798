#pragma once

// What a computer snake sees at a cell boundary, made for the tests and the
// benchmark: drawn by hand, or laid out at random as a play could show it.

#include <initializer_list>
#include <random>

#include "play/board_reach.hpp"
#include "play/computer_snake.hpp"
#include "play/steering.hpp"

namespace snake {

// A snake drawn as its head cell and the way from each of its cells to the
// next, neck first: "llu" has the neck left of the head, the next segment
// left of the neck, the tail above that one. The head moves away from its
// neck.
struct DrawnSnake {
    int col;
    int row;
    const char* body;
    int moving = 1;
};

inline int direction_of_letter(char letter)
{
    switch (letter) {
    case 'l':
        return DIRECTION_LEFT;
    case 'r':
        return DIRECTION_RIGHT;
    case 'u':
        return DIRECTION_UP;
    default:
        return DIRECTION_DOWN;
    }
}

// The board marks every segment but the neck, as the rules leave it.
inline void mark_bodies(ComputerSight& sight)
{
    for (auto& column : sight.board)
        for (int& code : column)
            if (code == CELL_BODY)
                code = CELL_EMPTY;
    for (int s = 0; s < sight.snake_count; ++s) {
        const SeenSnake& snake = sight.snakes[s];
        for (int k = 1; k < snake.length; ++k)
            sight.board[snake.body_cols[k]][snake.body_rows[k]] = CELL_BODY;
    }
}

// Turns the deciding snake's locks to what its motion leaves: the way back.
inline void lock_way_back(ComputerSight& sight)
{
    const SeenSnake& self = sight.snakes[sight.self];
    for (int d = 0; d < DIRECTIONS; ++d)
        sight.locks[d] = self.motion >= 0 && d == straight_back(self.motion);
}

// Rows drawn from the top left ('.' empty, '*' food, '#' wall); every cell
// beyond the drawing is a wall. The first snake decides.
inline ComputerSight drawn_sight(std::initializer_list<const char*> rows, std::initializer_list<DrawnSnake> snakes,
                                 bool edges_open = false)
{
    ComputerSight sight{};
    for (auto& column : sight.board)
        for (int& code : column)
            code = CELL_WALL;
    int row = 0;
    for (const char* drawn : rows) {
        for (int col = 0; drawn[col] != '\0'; ++col)
            sight.board[col][row] = drawn[col] == '*' ? CELL_ITEM : drawn[col] == '#' ? CELL_WALL : CELL_EMPTY;
        ++row;
    }
    sight.edges_open = edges_open ? 1 : 0;
    for (const DrawnSnake& drawn : snakes) {
        SeenSnake& snake = sight.snakes[sight.snake_count++];
        snake.head_col = drawn.col;
        snake.head_row = drawn.row;
        snake.moving = drawn.moving;
        snake.motion = drawn.body[0] == '\0' ? -1 : straight_back(direction_of_letter(drawn.body[0]));
        int col = drawn.col;
        int row_at = drawn.row;
        for (const char* letter = drawn.body; *letter != '\0'; ++letter) {
            const ArrowKey& step = ARROW_KEYS[direction_of_letter(*letter)];
            col += step.d_col;
            row_at += step.d_row;
            snake.body_cols[snake.length] = col;
            snake.body_rows[snake.length] = row_at;
            ++snake.length;
        }
    }
    mark_bodies(sight);
    lock_way_back(sight);
    return sight;
}

// The direction the head goes in for an answer.
inline int direction_taken(const ComputerSight& sight, int answer)
{
    return answer >= 0 ? answer : sight.snakes[sight.self].motion;
}

// A position a classic play could show at a boundary: a few walls, two to
// four snakes laid as random walks that never cross (up to `longest`
// segments, some of the others crashed), one to three pieces of food.
inline ComputerSight random_sight(std::mt19937& random, int longest)
{
    ComputerSight sight{};
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    sight.edges_open = below(2);
    for (int walls = below(12); walls > 0; --walls)
        sight.board[below(BOARD_COLS)][below(BOARD_ROWS)] = CELL_WALL;
    bool taken[BOARD_CELLS] = {};
    auto free_cell = [&](int cell) {
        return cell != UNREACHED && !taken[cell] && sight.board[cell_col(cell)][cell_row(cell)] == CELL_EMPTY;
    };
    sight.snake_count = 2 + below(MOST_SNAKES - 1);
    for (int s = 0; s < sight.snake_count; ++s) {
        SeenSnake& snake = sight.snakes[s];
        int cell = below(BOARD_CELLS);
        while (!free_cell(cell))
            cell = (cell + 1) % BOARD_CELLS;
        taken[cell] = true;
        snake.head_col = cell_col(cell);
        snake.head_row = cell_row(cell);
        snake.moving = s == 0 || below(5) > 0 ? 1 : 0;
        snake.motion = -1;
        for (int wanted = 1 + below(longest); snake.length < wanted; ++snake.length) {
            const int first = below(DIRECTIONS);
            int next = UNREACHED;
            int way = 0;
            for (int turn = 0; turn < DIRECTIONS && next == UNREACHED; ++turn) {
                way = (first + turn) % DIRECTIONS;
                const int beside = cell_beside(cell, way, sight.edges_open != 0);
                if (free_cell(beside))
                    next = beside;
            }
            if (next == UNREACHED)
                break;
            if (snake.length == 0)
                snake.motion = straight_back(way);
            taken[next] = true;
            snake.body_cols[snake.length] = cell_col(next);
            snake.body_rows[snake.length] = cell_row(next);
            cell = next;
        }
    }
    for (int pieces = 1 + below(3); pieces > 0; --pieces) {
        int cell = below(BOARD_CELLS);
        while (!free_cell(cell))
            cell = (cell + 1) % BOARD_CELLS;
        sight.board[cell_col(cell)][cell_row(cell)] = CELL_ITEM;
    }
    mark_bodies(sight);
    sight.self = 0;
    lock_way_back(sight);
    return sight;
}

}  // namespace snake
