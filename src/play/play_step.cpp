#include "play/play_step.hpp"

#include <cstring>
#include <initializer_list>

#include "play/contest.hpp"
#include "play/food.hpp"
#include "play/game_clock.hpp"
#include "play/outcomes.hpp"
#include "play/record_keeping.hpp"
#include "play/resets.hpp"
#include "play/snake_move.hpp"
#include "play/snakes.hpp"
#include "play/steering.hpp"
#include "play/trail.hpp"
#include "world/level_file.hpp"
#include "world/settings.hpp"

// Each tile of the board-fill is a step of its own, with this rest.
constexpr double FILL_TILE_REST = 0.001;

// Space, held or tapped since the poll before, or the window left for
// another (unless the player said not to): a play is not lost to a message
// clicked elsewhere.
static bool pause_asked(const InputRecord& input)
{
    return key_held_or_tapped(input, ALLEGRO_KEY_SPACE) ||
           (settings.pause_when_window_left == 1 && input.focus_lost);
}

int rule_steps_a_picture(const PlayState& play)
{
    return variant == VARIANT_CLASSIC ? play.options.speed : 1;
}

bool stage_polls(PlayStage stage) { return stage == STAGE_FRAME || stage_waits_for_key(stage); }

bool stage_waits_for_key(PlayStage stage) { return stage == STAGE_WAIT_FOR_ENTER || stage == STAGE_PAUSED; }

// A key tapped and let go again between two polls of a wait counts as one
// still held there.
bool wait_ends_at_once(const PlayState& play, const InputRecord& input)
{
    if (key_held_or_tapped(input, ALLEGRO_KEY_ESCAPE))
        return true;
    if (play.stage != STAGE_PAUSED)
        return false;
    for (int key : {ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_LEFT, ALLEGRO_KEY_UP, ALLEGRO_KEY_DOWN})
        if (key_held_or_tapped(input, key))
            return true;
    // Between two players, the second one's keys end it as well.
    if (several_snakes(play) && play.line_up.players == 2)
        for (int key : SECOND_PLAYER_KEYS)
            if (key_held_or_tapped(input, key))
                return true;
    return false;
}

bool wait_ends(const InputRecord& input) { return key_held_or_tapped(input, ALLEGRO_KEY_ENTER); }

// The rest of the frame's rhythm lies in `steps` steps of the step clock,
// this one included, which show the picture on screen; then the frame goes
// on at `resume`.
static StepEnd hold_frame(PlayState& play, int steps, PlayStage resume)
{
    play.hold_steps = steps - 1;
    play.stage = resume;
    return STEP_KEPT;
}

// What every frame starts its picture from. A frame that sets up a new
// attempt still shows the old background: the new one is the next frame's.
static void begin_frame(PlayState& play)
{
    PlayScene& scene = play.scene;
    scene.variant = variant;
    scene.level_count = play.level_count;
    scene.background = play.board_setup;
    scene.items_layer_allowed = variant == VARIANT_LABYRINTH && play.board_composed == 1;
    scene.lives_row = scene.level_caption = scene.item_count = scene.food_count = 0;
    std::memset(scene.board, 0, sizeof scene.board);
    scene.food_shown = 0;
    std::memset(scene.food_cols, 0, sizeof scene.food_cols);
    std::memset(scene.food_rows, 0, sizeof scene.food_rows);
    scene.length_counter_shown = scene.length_counter = 0;
    scene.fill_tiles = 0;
    scene.finished = scene.clock_seconds = scene.clock_running = 0;
    scene.veiled = 0;
    scene.edges_open = edges_open(play);
}

// The side column's counts and the board's items as the frame finds them,
// before the head takes any.
static void show_labyrinth_column(PlayState& play)
{
    PlayScene& scene = play.scene;
    scene.lives_row = play.lives;
    scene.level_caption = level;
    std::memcpy(scene.board, Board, sizeof scene.board);
    scene.item_count = count_cells(CELL_ITEM);
    scene.food_count = count_cells(CELL_FOOD);
    play.items_left = scene.item_count + scene.food_count;
}

static void run_labyrinth_part(PlayState& play, const InputRecord& input, StepAsks& asks)
{
    if (!play.board_composed) {
        play.board_setup = set_up_board();
        play.head_x = cell_left(START_COL);
        play.head_y = cell_top(START_ROW);
        play.heading = HEADING_NONE;
        keep_level_record(play);
        // Every attempt the progress file holds from its first frame on: a
        // run killed during it resumes there.
        asks.keep_checkpoint = true;
    }
    show_labyrinth_column(play);
    if (play.step == 0) {
        update_head_cell(play);
        pick_up_item(play, asks);
        read_steering_keys(play, input);
    }
    play.board_composed = 1;
}

static void run_classic_part(PlayState& play, const InputRecord& input)
{
    update_classic_food(play);
    clear_start_cell(play);
    if (play.step == 0) {
        update_head_cell(play);
        read_steering_keys(play, input);
    }
}

// The frame ends: its rhythm's rest, and R, which restarts the level after
// the picture of this frame was drawn.
static StepEnd close_frame(PlayState& play, const InputRecord& input, StepAsks& asks, StepEnd end)
{
    pace_frame(play, asks);
    if (variant == VARIANT_LABYRINTH && key_held(input, ALLEGRO_KEY_R))
        restart_level(play);
    play.stage = STAGE_FRAME;
    return end;
}

// The clock is shown before it ticks, so the picture follows from the
// frame's own start; then the pause may veil it.
static StepEnd end_frame(PlayState& play, const InputRecord& input, StepAsks& asks)
{
    PlayScene& scene = play.scene;
    scene.finished = 1;
    scene.clock_seconds = play.clock_seconds;
    scene.clock_running = play.clock_running;
    tick_clock(play);
    if (pause_asked(input)) {
        scene.veiled = 1;
        play.stage = STAGE_PAUSED;
        return STEP_PAUSE_BEGINS;
    }
    return close_frame(play, input, asks, STEP_SHOWN);
}

static StepEnd wait_for_enter(PlayState& play)
{
    play.stage = STAGE_WAIT_FOR_ENTER;
    return STEP_WAIT_BEGINS;
}

static bool labyrinth_display_done(const PlayState& play)
{
    if (play.banner_frames > LIFE_DISPLAY_FRAMES)
        return true;
    const bool banner_only =
        play.outcome == OUTCOME_CLEARED || play.outcome == OUTCOME_GAME_END || play.outcome == OUTCOME_WON;
    return banner_only && play.outcome_frames == BANNER_GROWTH_FRAMES;
}

static StepEnd end_labyrinth_display(PlayState& play, const InputRecord& input, StepAsks& asks)
{
    if (labyrinth_display_done(play))
        return wait_for_enter(play);
    return end_frame(play, input, asks);
}

static StepEnd run_labyrinth_outcome(PlayState& play, const InputRecord& input, StepAsks& asks)
{
    keep_outcome_records(play, play.outcome_before);
    grow_banner(play);
    if (update_lives(play, asks))
        return hold_frame(play, TIME_UP_GAP_STEPS, STAGE_TIME_UP_RESTED);
    return end_labyrinth_display(play, input, asks);
}

static StepEnd run_labyrinth_frame(PlayState& play, const InputRecord& input, StepAsks& asks)
{
    remember_turns(play, play, input);
    run_labyrinth_part(play, input, asks);
    move_snake(play, play, play.scene, play.outcome_frames, asks);
    play.outcome_before = play.outcome;
    test_key_collision(play, input);
    finish_move(play);
    if (update_outcome(play, asks))
        return hold_frame(play, COLLAPSE_REST_STEPS, STAGE_COLLAPSE_RESTED);
    return run_labyrinth_outcome(play, input, asks);
}

static void run_classic_alone(PlayState& play, const InputRecord& input, StepAsks& asks)
{
    remember_turns(play, play, input);
    run_classic_part(play, input);
    move_snake(play, play, play.scene, play.outcome_frames, asks);
    play.scene.length_counter_shown = 1;
    play.scene.length_counter = play.length;
    test_classic_collision(play, edges_open(play));
    finish_move(play);
    crash_classic(play, asks);
}

static StepEnd run_classic_frame(PlayState& play, const InputRecord& input, StepAsks& asks)
{
    play.outcome_before = play.outcome;
    if (several_snakes(play))
        run_contest_rules(play, input, asks);
    else
        run_classic_alone(play, input, asks);
    keep_outcome_records(play, play.outcome_before);
    grow_banner(play);
    play.scene.life_effect = play.scene.life_effect_lives = play.scene.life_effect_frames = 0;
    if (play.outcome_frames == BANNER_GROWTH_FRAMES)
        return wait_for_enter(play);
    return end_frame(play, input, asks);
}

static StepEnd fill_board(PlayState& play, const InputRecord& input, StepAsks& asks)
{
    // It polls no key, so an ending session cuts it short itself.
    if (input.session_ending || play.scene.fill_tiles == BOARD_CELLS) {
        start_next_attempt(play);
        return end_frame(play, input, asks);
    }
    ++play.scene.fill_tiles;
    asks.frame_rest = FILL_TILE_REST;
    return STEP_SHOWN;
}

static StepEnd after_wait_for_enter(PlayState& play, const InputRecord& input, StepAsks& asks)
{
    if (variant != VARIANT_LABYRINTH) {
        if (several_snakes(play))
            start_next_round(play);
        else
            restart_classic_play(play);
        return end_frame(play, input, asks);
    }
    if (!continue_after_outcome(play))
        return STEP_LEFT;
    play.stage = STAGE_BOARD_FILL;
    return fill_board(play, input, asks);
}

StepEnd step_play(PlayState& play, const InputRecord& input, StepAsks& asks)
{
    switch (play.stage) {
    case STAGE_FRAME:
        begin_frame(play);
        return variant == VARIANT_LABYRINTH ? run_labyrinth_frame(play, input, asks)
                                            : run_classic_frame(play, input, asks);
    case STAGE_COLLAPSE_RESTED:
        collapse_rested(play, asks);
        return run_labyrinth_outcome(play, input, asks);
    case STAGE_TIME_UP_RESTED:
        life_lost(play, asks);
        return end_labyrinth_display(play, input, asks);
    case STAGE_WAIT_FOR_ENTER:
        return after_wait_for_enter(play, input, asks);
    case STAGE_BOARD_FILL:
        return fill_board(play, input, asks);
    case STAGE_PAUSED:
        // The veiled picture stays on screen until the next frame's.
        return close_frame(play, input, asks, STEP_KEPT);
    }
    return STEP_LEFT;
}
