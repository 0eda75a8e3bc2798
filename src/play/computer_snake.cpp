#include "play/computer_snake.hpp"

#include <cstdlib>
#include <initializer_list>

#include "play/board_reach.hpp"
#include "play/seen_board.hpp"

namespace {

constexpr int RUN_ON = -1;

// The beginner's slips, out of every SLIP_CHANCES decisions: a turn
// somewhere at random, and a turn taken one cell late (it runs on instead).
// One decision in some 27 goes astray, a slip every quarter of a minute at
// the classic's pace, and on an open board most of them cost nothing.
constexpr unsigned SLIP_CHANCES = 80;
constexpr unsigned RANDOM_TURNS = 1;
constexpr unsigned LATE_TURNS = 2;

unsigned next_random(ComputerMind& mind)
{
    // xorshift32: a state of one word, which never reaches 0 from another.
    unsigned x = mind.random_state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    mind.random_state = x;
    return x;
}

// A direction the rules would take from the snake: never the way straight
// back, never one its last turn locked.
bool may_turn(const ComputerSight& sight, const SeenBoard& seen, int direction)
{
    return !sight.locks[direction] && (seen.motion < 0 || direction != straight_back(seen.motion));
}

// What the snake answers for a direction: holding no arrow runs on.
int answer(const SeenBoard& seen, int direction) { return direction == seen.motion ? RUN_ON : direction; }

// All ways are shut: it runs on where it can, and a snake that stands
// must still answer something.
int no_way_out(const ComputerSight& sight, const SeenBoard& seen)
{
    if (seen.motion >= 0)
        return RUN_ON;
    for (int direction = 0; direction < DIRECTIONS; ++direction)
        if (may_turn(sight, seen, direction))
            return direction;
    return RUN_ON;
}

int wrapped_distance(int from, int to, int span, bool wraps)
{
    const int d = std::abs(from - to);
    return wraps && span - d < d ? span - d : d;
}

int board_distance(const SeenBoard& seen, int from, int to)
{
    const bool wraps = seen.passing.edges_open;
    return wrapped_distance(cell_col(from), cell_col(to), BOARD_COLS, wraps) +
           wrapped_distance(cell_row(from), cell_row(to), BOARD_ROWS, wraps);
}

// A beginner heads straight for the nearest piece as the crow flies and
// looks no further than the next cell, when it looks at all.
int easy_turn(const ComputerSight& sight, const SeenBoard& seen, ComputerMind& mind)
{
    const unsigned slip = next_random(mind) % SLIP_CHANCES;
    if (slip < RANDOM_TURNS) {
        int allowed[DIRECTIONS];
        int count = 0;
        for (int direction = 0; direction < DIRECTIONS; ++direction)
            if (may_turn(sight, seen, direction))
                allowed[count++] = direction;
        return count > 0 ? answer(seen, allowed[next_random(mind) % count]) : RUN_ON;
    }
    if (slip < RANDOM_TURNS + LATE_TURNS && seen.motion >= 0)
        return RUN_ON;
    int target = UNREACHED;
    for (int f = 0; f < seen.food_count; ++f)
        if (target == UNREACHED || board_distance(seen, seen.head, seen.food[f]) < board_distance(seen, seen.head, target))
            target = seen.food[f];
    int best = UNREACHED;
    int best_distance = 0;
    for (int direction = 0; direction < DIRECTIONS; ++direction) {
        const int cell = cell_beside(seen.head, direction, seen.passing.edges_open);
        if (!may_turn(sight, seen, direction) || cell == UNREACHED || seen.passing.opens_in[cell] > 1)
            continue;
        const int distance = target == UNREACHED ? 0 : board_distance(seen, cell, target);
        if (best == UNREACHED || distance < best_distance || (distance == best_distance && direction == seen.motion)) {
            best = direction;
            best_distance = distance;
        }
    }
    return best == UNREACHED ? no_way_out(sight, seen) : answer(seen, best);
}

// One way the head can go in the next move, as the snake weighs it.
struct Option {
    int direction;
    int cell;
    bool bites;
    bool contested;
    // The cells the head can still get to from there, bodies moving on.
    int room;
    // The nearest piece of food worth going for from there, and in which
    // move the head would bite it.
    int food;
    int food_arrival;
    // A cell of its own body reached in time: following its own trail from
    // there, it never runs out of board.
    bool way_out;
    int way_out_arrival;
    // The cells it would get to before any other head, less the most that
    // any other head would get to before it.
    int margin;
};

void weigh_reach(const SeenBoard& seen, const Reach& reach, Option& option)
{
    option.room = reach.reached;
    option.food = UNREACHED;
    option.way_out = false;
    for (int r = 0; r < reach.reached; ++r) {
        const int cell = reach.order[r];
        if (option.food == UNREACHED && seen.is_food[cell]) {
            option.food = cell;
            option.food_arrival = reach.arrival[cell];
        }
        if (!option.way_out && seen.own_segment[cell] != NOT_OWN) {
            option.way_out = true;
            option.way_out_arrival = reach.arrival[cell];
        }
    }
}

// The head going to the option's cell against every other head: the cells
// another head gets to first are where it would be cut off.
void weigh_claims(const SeenBoard& seen, Claims& claims, Option& option)
{
    ClaimStart starts[MOST_SNAKES];
    for (int r = 0; r < seen.rival_count; ++r)
        starts[r] = seen.rivals[r];
    starts[seen.rival_count] = {option.cell, 1, 0};
    claim_cells(seen.passing, starts, seen.rival_count + 1, claims);
    int most_rival = 0;
    for (int r = 1; r <= seen.rival_count; ++r)
        if (claims.cells[r] > most_rival)
            most_rival = claims.cells[r];
    option.margin = claims.cells[0] - most_rival;
}

bool passes_other_food(const SeenBoard& seen, const Reach& reach, int food)
{
    for (int cell = reach.came_from[food]; cell != UNREACHED; cell = reach.came_from[cell])
        if (seen.is_food[cell])
            return true;
    return false;
}

bool leaves_way_out(const SeenBoard& seen, const Reach& reach, int food)
{
    OpeningGrid after;
    bool own_after[BOARD_CELLS];
    board_after_meal(seen, reach, food, after, own_after);
    Reach onwards;
    reach_from(after, food, 0, onwards);
    for (int r = 1; r < onwards.reached; ++r)
        if (own_after[onwards.order[r]])
            return true;
    return false;
}

// The nearest piece that no other head gets to first, whose way crosses no
// other piece and ends where the snake can still follow its own trail.
void choose_meal(const SeenBoard& seen, const Reach& reach, const Claims* claims, Option& option)
{
    option.food = UNREACHED;
    for (int r = 0; r < reach.reached; ++r) {
        const int cell = reach.order[r];
        if (!seen.is_food[cell] || (claims && claims->claimant[cell] > 0))
            continue;
        if (passes_other_food(seen, reach, cell) || !leaves_way_out(seen, reach, cell))
            continue;
        option.food = cell;
        option.food_arrival = reach.arrival[cell];
        return;
    }
}

enum Foresight : int {
    // The nearest food by the shortest way that does not shut the snake in.
    FORESIGHT_ROOM = 0,
    // Besides: only meals that leave a way out, and the other heads' reach.
    FORESIGHT_WAY_OUT = 1,
};

// The options, and a pool of them all for the choice to narrow.
int gather_options(const ComputerSight& sight, const SeenBoard& seen, Foresight foresight,
                   Option (&options)[DIRECTIONS], const Option* (&pool)[DIRECTIONS])
{
    int count = 0;
    Reach reach;
    Claims claims;
    for (int direction = 0; direction < DIRECTIONS; ++direction) {
        const int cell = cell_beside(seen.head, direction, seen.passing.edges_open);
        if (!may_turn(sight, seen, direction) || cell == UNREACHED || seen.passing.opens_in[cell] > 1)
            continue;
        Option& option = options[count];
        pool[count++] = &option;
        option.direction = direction;
        option.cell = cell;
        option.bites = seen.is_food[cell];
        option.contested = seen.contested[cell];
        option.margin = 0;
        reach_from(option.bites ? seen.eating : seen.passing, cell, 1, reach);
        weigh_reach(seen, reach, option);
        if (foresight != FORESIGHT_WAY_OUT)
            continue;
        const bool rivals = seen.rival_count > 0;
        if (rivals)
            weigh_claims(seen, claims, option);
        choose_meal(seen, reach, rivals ? &claims : nullptr, option);
    }
    return count;
}

// Above 0 when `a` is the better of two options by one rule.
using Preference = int (*)(const Option& a, const Option& b);

int nearer_food(const Option& a, const Option& b)
{
    if ((a.food == UNREACHED) != (b.food == UNREACHED))
        return a.food != UNREACHED ? 1 : -1;
    return a.food == UNREACHED ? 0 : b.food_arrival - a.food_arrival;
}
int more_room(const Option& a, const Option& b) { return a.room - b.room; }
int wider_margin(const Option& a, const Option& b) { return a.margin - b.margin; }
int longer_way_out(const Option& a, const Option& b) { return a.way_out_arrival - b.way_out_arrival; }

using Keep = bool (*)(const SeenBoard& seen, const Option& option);

// Enough cells to hold the whole snake, head and every segment, grown by
// the piece it bites on the way in.
bool keeps_room(const SeenBoard& seen, const Option& option)
{
    return option.room >= seen.length + 1 + (option.bites ? 1 : 0);
}
bool meets_no_head(const SeenBoard&, const Option& option) { return !option.contested; }
bool has_meal(const SeenBoard&, const Option& option) { return option.food != UNREACHED; }
bool can_go_on(const SeenBoard&, const Option& option) { return option.way_out || option.food != UNREACHED; }

// Narrows the options to those `keep` accepts, unless it accepts none.
bool narrow(const SeenBoard& seen, const Option* (&pool)[DIRECTIONS], int& count, Keep keep)
{
    int kept = 0;
    for (int o = 0; o < count; ++o)
        if (keep(seen, *pool[o]))
            pool[kept++] = pool[o];
    if (kept == 0)
        return false;
    count = kept;
    return true;
}

// The first rule that tells two options apart decides; when none does, the
// snake runs on.
int best_of(const SeenBoard& seen, const Option* const (&pool)[DIRECTIONS], int count,
            std::initializer_list<Preference> rules)
{
    const Option* best = pool[0];
    for (int o = 1; o < count; ++o) {
        const Option& option = *pool[o];
        int verdict = 0;
        for (Preference rule : rules)
            if ((verdict = rule(option, *best)) != 0)
                break;
        if (verdict > 0 || (verdict == 0 && option.direction == seen.motion))
            best = &option;
    }
    return answer(seen, best->direction);
}

int normal_turn(const ComputerSight& sight, const SeenBoard& seen)
{
    Option options[DIRECTIONS];
    const Option* pool[DIRECTIONS];
    int count = gather_options(sight, seen, FORESIGHT_ROOM, options, pool);
    if (count == 0)
        return no_way_out(sight, seen);
    if (!narrow(seen, pool, count, keeps_room))
        return best_of(seen, pool, count, {more_room});
    return best_of(seen, pool, count, {nearer_food, more_room});
}

int hard_turn(const ComputerSight& sight, const SeenBoard& seen)
{
    Option options[DIRECTIONS];
    const Option* pool[DIRECTIONS];
    int count = gather_options(sight, seen, FORESIGHT_WAY_OUT, options, pool);
    if (count == 0)
        return no_way_out(sight, seen);
    // A safe meal and a way out along its trail are both ways the snake has
    // actually found to go on; a count of the room around it only guesses,
    // since the search cannot dawdle until a body has moved on.
    if (narrow(seen, pool, count, can_go_on)) {
        narrow(seen, pool, count, meets_no_head);
        if (narrow(seen, pool, count, has_meal))
            return best_of(seen, pool, count, {nearer_food, wider_margin});
        // No piece is safe to eat yet: it follows its own trail, where it
        // leaves the other heads least room, until the body has moved on.
        return best_of(seen, pool, count, {wider_margin, more_room, longer_way_out});
    }
    narrow(seen, pool, count, keeps_room);
    narrow(seen, pool, count, meets_no_head);
    return best_of(seen, pool, count, {wider_margin, more_room});
}

}  // namespace

void start_computer_mind(ComputerMind& mind, int snake)
{
    // Any word but 0 starts xorshift; the golden ratio spreads the snakes'
    // seeds far apart.
    mind.random_state = 0x9E3779B9u * static_cast<unsigned>(snake + 1);
}

int computer_turn(const ComputerSight& sight, ComputerSkill skill, ComputerMind& mind)
{
    const SeenSnake& self = sight.snakes[sight.self];
    if (self.moving == 0)
        return RUN_ON;
    SeenBoard seen;
    read_sight(sight, seen);
    if (skill == SKILL_EASY)
        return easy_turn(sight, seen, mind);
    if (skill == SKILL_NORMAL)
        return normal_turn(sight, seen);
    return hard_turn(sight, seen);
}
