#include "play/computer_sight.hpp"

#include <cstring>

#include "play/snakes.hpp"
#include "play/steering.hpp"
#include "play/trail.hpp"

// At a boundary, before the step's push, entry k of row 0 is where the head
// stood k + 1 moves ago: the body's cells, the neck first. A crashed snake
// lies at the phase it stopped at.
static void see_snake(const Snake& snake, SeenSnake& seen)
{
    seen.head_col = snake.head_col;
    seen.head_row = snake.head_row;
    seen.motion = snake.motion == HEADING_NONE ? -1 : snake.motion - HEADING_LEFT;
    seen.moving = snake.collided ? 0 : 1;
    seen.length = snake.length;
    const int* xs = snake.trail_x + row_start(snake.step);
    const int* ys = snake.trail_y + row_start(snake.step);
    for (int k = 0; k < snake.length; ++k) {
        seen.body_cols[k] = column_of_x(xs[k]);
        seen.body_rows[k] = row_of_y(ys[k]);
    }
}

void see_play(const PlayState& play, int snake, ComputerSight& sight)
{
    std::memcpy(sight.board, Board, sizeof sight.board);
    sight.edges_open = edges_open(play);
    sight.snake_count = 0;
    sight.self = 0;
    for (int i = 0; i < snakes_in_play(play); ++i) {
        const Snake& other = snake_of(play, i);
        if (other.gone)
            continue;
        if (i == snake)
            sight.self = sight.snake_count;
        see_snake(other, sight.snakes[sight.snake_count++]);
    }
    const Snake& self = snake_of(play, snake);
    for (int d = 0; d < DIRECTIONS; ++d)
        sight.locks[d] = self.locks[d];
}

InputRecord computer_input(PlayState& play, int snake)
{
    InputRecord input;
    ComputerSight sight;
    see_play(play, snake, sight);
    const int way = computer_turn(sight, static_cast<ComputerSkill>(play.line_up.skill), play.minds[snake]);
    if (way >= 0 && way < DIRECTIONS)
        input.held.set(static_cast<std::size_t>(ARROW_KEYS[way].key));
    return input;
}
