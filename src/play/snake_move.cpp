#include "play/snake_move.hpp"

#include "play/food.hpp"
#include "play/steering.hpp"
#include "play/trail.hpp"

void move_snake(PlayState& play, Snake& snake, SnakeScene& seen, int head_grown, StepAsks& asks)
{
    mark_body_cells(snake);
    note_body(snake, seen);
    advance_head(snake, edges_open(play));
    note_head(snake, head_grown, seen);
    eat_food(play, snake, asks);
    note_pending_segment(snake, seen);
}
