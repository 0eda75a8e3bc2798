#include "play/frame_loop.hpp"

#include "host/frame_pacing.hpp"
#include "host/host.hpp"
#include "host/picture_presenter.hpp"
#include "play/food.hpp"
#include "play/game_clock.hpp"
#include "play/outcomes.hpp"
#include "play/record_keeping.hpp"
#include "play/resets.hpp"
#include "play/steering.hpp"
#include "play/trail.hpp"
#include "view/assets.hpp"
#include "view/background.hpp"
#include "view/hud.hpp"
#include "view/item_layer.hpp"
#include "view/pause.hpp"
#include "view/sound_sign.hpp"

// Every attempt the progress file holds from its first frame on: a run
// killed during it resumes there.
static void keep_checkpoint(const PlayState& play)
{
    if (play.checkpoint)
        play.checkpoint(play);
}

static void run_labyrinth_part(PlayState& play)
{
    if (!play.board_composed) {
        compose_play_background(play.level_count);
        play.head_x = cell_left(START_COL);
        play.head_y = cell_top(START_ROW);
        play.heading = HEADING_NONE;
        keep_level_record(play);
        keep_checkpoint(play);
    }
    draw_lives_row(play.lives);
    draw_level_caption(level);
    draw_items(play.items_left);
    if (play.step == 0) {
        update_head_cell(play);
        pick_up_item(play);
        read_steering_keys(play);
    }
    play.board_composed = 1;
}

static void run_classic_part(PlayState& play)
{
    update_classic_food(play);
    clear_start_cell(play);
    if (play.step == 0) {
        update_head_cell(play);
        read_steering_keys(play);
    }
}

static bool labyrinth_display_done(const PlayState& play)
{
    if (play.banner_frames > LIFE_DISPLAY_FRAMES)
        return true;
    const bool banner_only = play.outcome == OUTCOME_CLEARED || play.outcome == OUTCOME_GAME_END;
    return banner_only && play.outcome_frames == BANNER_GROWTH_FRAMES;
}

bool run_frame(PlayState& play)
{
    // Tested before the poll: Esc acts in the frame after the one that saw it.
    if (host_key_down(ALLEGRO_KEY_ESCAPE))
        return false;
    host_poll_keyboard();
    follow_mute_key();
    remember_turns(play);
    const bool labyrinth = variant == VARIANT_LABYRINTH;
    // A frame too late for its refresh is played all the same, its picture
    // drawn where nobody looks; but not one that a pause will veil and
    // show, nor one that may wait for Enter halfway.
    const bool may_stop_halfway = play.outcome != OUTCOME_NONE;
    start_new_picture(may_stop_halfway, draw_this_step(may_stop_halfway || pause_asked()));
    // A frame that composes a new attempt still shows the old background.
    draw_play_background(labyrinth && play.board_composed);

    if (labyrinth)
        run_labyrinth_part(play);
    else
        run_classic_part(play);

    mark_body_cells(play);
    draw_body(play);
    advance_head(play);
    draw_head(play);
    eat_food(play);
    draw_pending_segment(play);

    const int outcome_before = play.outcome;
    if (labyrinth) {
        test_key_collision(play);
        finish_move(play);
        update_outcome(play);
    } else {
        draw_length_counter(play.length);
        test_classic_collision(play);
        finish_move(play);
        crash_classic(play);
    }
    keep_outcome_records(play, outcome_before);
    draw_outcome_banner(play);

    if (labyrinth) {
        update_lives(play);
        if (labyrinth_display_done(play)) {
            wait_for_enter();
            if (!continue_after_outcome(play))
                return false;
        }
    } else if (play.outcome_frames == BANNER_GROWTH_FRAMES) {
        wait_for_enter();
        restart_classic_play(play);
    }

    draw_clock(&play.clock_seconds, play.clock_running);
    tick_clock(play);
    draw_sound_sign();
    check_pause();
    pace_frame(play);
    if (labyrinth && host_key_down(ALLEGRO_KEY_R))
        restart_level(play);
    show_frame();
    return true;
}

void run_frame_loop(PlayState& play)
{
    while (run_frame(play)) {
    }
}
