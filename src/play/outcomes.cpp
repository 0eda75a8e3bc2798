#include "play/outcomes.hpp"

#include <algorithm>
#include <climits>

#include "play/steering.hpp"
#include "world/board.hpp"

// Codes that end a play: the labyrinth collides only with the body, the
// classic head with anything but an empty cell or its food.
constexpr int LOWEST_BODY_CODE = CELL_BODY;
constexpr int LOWEST_CLASSIC_OBSTACLE = CELL_FOOD;

// Pressing toward the body only costs a life while the level still has this
// many things to collect: with the last one in reach the player is spared.
constexpr int KEY_COLLISION_MIN_ITEMS = 2;

// Extra lives: from level 5 on, up to this many lives, at most two a run,
// the second only from level 10.
constexpr int BONUS_FIRST_LEVEL = 5;
constexpr int BONUS_SECOND_LEVEL = 10;
constexpr int BONUS_MAX_LIVES_BEFORE = 4;

void freeze_snake(Snake& snake)
{
    stop_snake(snake);
    unlock_turns(snake);
    // Not 0: no key is read and the pacing keeps spinning, so the clock
    // runs on under the banner.
    snake.step = 1;
}

void test_key_collision(PlayState& play, const InputRecord& input)
{
    // With step still 0 here, every arrow that is down was refused by
    // steering; only a refusal by the body is a collision, not one by a
    // wall or a lock.
    if (play.step != 0 || play.items_left < KEY_COLLISION_MIN_ITEMS)
        return;
    for (const ArrowKey& arrow : ARROW_KEYS) {
        if (arrow_held(play, input, arrow) &&
            board_cell(play.head_col + arrow.d_col, play.head_row + arrow.d_row) >= LOWEST_BODY_CODE)
            play.collided = 1;
    }
}

void test_classic_collision(Snake& snake, bool open)
{
    if (snake.step > 0) {
        int col = 0, row = 0;
        cell_ahead(snake, open, col, row);
        const bool moving = col != snake.head_col || row != snake.head_row;
        if (moving && board_cell(col, row) >= LOWEST_CLASSIC_OBSTACLE)
            snake.collided = 1;
    }
    // Through open edges the head never leaves the board.
    if (open)
        return;
    // One pixel a frame: a head leaving the board is caught one pixel out,
    // in the first frame of that move. The last column and row are inside.
    const int right_edge = board_x + (BOARD_COLS - 1) * cell_size;
    const int bottom_edge = board_y + (BOARD_ROWS - 1) * cell_size;
    if (snake.head_x < board_x || snake.head_x > right_edge || snake.head_y < board_y || snake.head_y > bottom_edge)
        snake.collided = 1;
}

void crash_classic(PlayState& play, StepAsks& asks)
{
    if (play.collided != 1)
        return;
    // Again in every frame of the display; the five sample slots decide how
    // many copies are heard.
    ask_sound(asks, SOUND_CRASH);
    play.outcome = OUTCOME_CRASHED;
    play.heading = HEADING_CRASHED;
    freeze_snake(play);
}

// A collision with no body left to shrink (a level file that puts codes of
// 5 or more beside the head) ends the collapse at once, and the length never
// goes below 0.
static void end_collapse_without_body(PlayState& play)
{
    freeze_snake(play);
    if (play.length <= 0) {
        play.outcome = OUTCOME_CRASHED;
        play.heading = HEADING_CRASHED;
    }
}

// A time-up found in the same frame as a clear or the end of a collapse
// wins, since the clock compares with 0 exactly and will have passed it by
// the next tick; and a game whose lives are used up has ended, lost, and
// one whose last level is cleared with lives to spare is won.
static void settle_outcome(PlayState& play)
{
    if (play.lives < 0)
        play.outcome = OUTCOME_GAME_END;
    else if (play.items_left == 0 && level == play.level_count)
        play.outcome = OUTCOME_WON;
}

bool update_outcome(PlayState& play, StepAsks& asks)
{
    // Evaluated again in every frame: an outcome once reached is set again
    // until a reset.
    if (play.items_left == 0) {
        ask_sound(asks, SOUND_LEVEL_CLEARED);
        play.outcome = OUTCOME_CLEARED;
        play.heading = HEADING_READY;
        freeze_snake(play);
        if (play.clock_seconds == 0)
            play.outcome = OUTCOME_TIME_UP;
    } else if (play.collided == 1) {
        // One segment a frame, the head growing meanwhile; the banner waits
        // for the collapse to end.
        if (play.outcome == OUTCOME_NONE) {
            if (play.length > 0)
                --play.length;
            return true;
        }
        end_collapse_without_body(play);
        if (play.clock_seconds == 0)
            play.outcome = OUTCOME_TIME_UP;
    } else if (play.clock_seconds == 0) {
        freeze_snake(play);
        play.outcome = OUTCOME_TIME_UP;
    }
    settle_outcome(play);
    return false;
}

void collapse_rested(PlayState& play, StepAsks& asks)
{
    if (play.outcome_frames == 0)
        ask_sound(asks, SOUND_CRASH);
    ++play.outcome_frames;
    play.heading = HEADING_CRASHED;
    end_collapse_without_body(play);
    if (play.clock_seconds == 0)
        play.outcome = OUTCOME_TIME_UP;
    settle_outcome(play);
}

void grow_banner(PlayState& play)
{
    play.scene.banner = play.outcome;
    if (play.outcome == OUTCOME_NONE) {
        play.scene.banner_size = play.scene.banner_lives = play.scene.banner_seconds = 0;
        return;
    }
    play.outcome_frames = std::min(play.outcome_frames + 1, BANNER_GROWTH_FRAMES);
    play.scene.banner_size = play.outcome_frames;
    const bool won = play.outcome == OUTCOME_WON;
    play.scene.banner_lives = won ? play.lives : 0;
    play.scene.banner_seconds = won ? play.clock_seconds : 0;
}

static void grant_extra_life(PlayState& play)
{
    // Tested in every frame of the display: a level of 10 or more cleared
    // with at most 3 lives and no extra life yet grants both, in two frames.
    const bool first = play.bonus_lives == 0;
    const bool second = play.bonus_lives == 1 && level >= BONUS_SECOND_LEVEL;
    if (level >= BONUS_FIRST_LEVEL && play.lives <= BONUS_MAX_LIVES_BEFORE && (first || second)) {
        ++play.lives;
        ++play.bonus_lives;
    }
}

// After this frame's count: the slot of a lost icon is `lives`, and the
// effects know from banner_frames whether they still run.
static void show_life_effects(PlayState& play)
{
    ++play.banner_frames;
    play.scene.life_effect = play.outcome;
    play.scene.life_effect_lives = play.lives;
    play.scene.life_effect_frames = play.banner_frames;
}

bool update_lives(PlayState& play, StepAsks& asks)
{
    play.scene.life_effect = play.scene.life_effect_lives = play.scene.life_effect_frames = 0;
    switch (play.outcome) {
    case OUTCOME_CLEARED:
        grant_extra_life(play);
        show_life_effects(play);
        return false;
    case OUTCOME_CRASHED:
    case OUTCOME_TIME_UP:
        // banner_frames 0 means the life is still to be taken.
        if (play.banner_frames != 0) {
            show_life_effects(play);
            return false;
        }
        // The outcome tests turn lives below 0 into the end of the game
        // before a life can be taken again, so this floor is never reached
        // by play; it only keeps a hand-edited progress file from wrapping
        // the count.
        if (play.lives > INT_MIN)
            --play.lives;
        if (play.outcome == OUTCOME_TIME_UP) {
            ask_sound(asks, SOUND_TIME_UP);
            return true;
        }
        life_lost(play, asks);
        return false;
    default:
        return false;
    }
}

void life_lost(PlayState& play, StepAsks& asks)
{
    ask_sound(asks, SOUND_LIFE_LOST);
    show_life_effects(play);
}
