#include "play/frame_loop.hpp"

#include "host/frame_pacing.hpp"
#include "host/input_poll.hpp"
#include "host/picture_presenter.hpp"
#include "host/session_signals.hpp"
#include "play/play_step.hpp"
#include "view/play_picture.hpp"
#include "view/player_wait.hpp"
#include "view/sound_sign.hpp"
#include "view/sounds.hpp"

enum InputEnd : int {
    INPUT_READY = 0,
    // The frame holds its picture for this step: nothing is polled or ruled.
    INPUT_HOLDS = 1,
    // A pass of a wait that goes on.
    INPUT_WAITS = 2,
    INPUT_LEFT = 3,
};

// A pass of a wait, as every wait for the player makes it: Enter, down at
// the poll before, ends it before this one; the poll; Esc (and for the
// pause an arrow) ends it; the sound's sign; the sleep until input. Once
// it is over the rules go on, on the record of its last poll.
static InputEnd pass_of_wait(const PlayState& play, InputRecord& input)
{
    PlayerWait wait;
    wait.ends_before_poll = [&input] { return wait_ends(input); };
    wait.look = [&] {
        read_input_record(input);
        return wait_ends_at_once(play, input) ? WAIT_ENDS : WAIT_GOES_ON;
    };
    wait.follows_sound_sign = true;
    if (!wait_passes_once(wait))
        return INPUT_WAITS;
    end_wait();
    read_input_record(input);
    return INPUT_READY;
}

// 1. The input of the step.
static InputEnd read_input(PlayState& play)
{
    InputRecord& input = play.last_input;
    if (play.hold_steps > 0) {
        --play.hold_steps;
        return INPUT_HOLDS;
    }
    if (!stage_polls(play.stage)) {
        follow_session_end(input);
        // A frame that held its picture goes on at the moment in the
        // refresh at which it began, so its sounds keep their gaps.
        if (play.stage != STAGE_BOARD_FILL)
            wait_for_poll_moment(false);
        return INPUT_READY;
    }
    if (stage_waits_for_key(play.stage))
        return pass_of_wait(play, input);
    // Tested before the poll: Esc (held, or tapped since the poll before)
    // acts in the frame after the one that saw it, and an ending session at
    // once.
    if (key_held_or_tapped(input, ALLEGRO_KEY_ESCAPE) || session_ending())
        return INPUT_LEFT;
    wait_for_poll_moment(true);
    poll_input(input);
    follow_mute_key();
    begin_step_on_clock();
    return INPUT_READY;
}

static void carry_out(const PlayState& play, const StepAsks& asks)
{
    for (int i = 0; i < asks.sound_count; ++i)
        play_sound(asks.sounds[i]);
    if (asks.keep_checkpoint && play.checkpoint)
        play.checkpoint(play);
}

// 3. and 4. The picture, drawn only where it is new and there is time for
// it, and its present at the step clock's refresh. A frame's own step asks
// the step clock whether to draw, unless its picture is `needed` (an
// outcome's, the pause's), which is drawn and shown whatever its time; a
// step that ends a wait or fills the board draws and shows its picture
// whatever its time too, as the frame the wait stopped in would.
static void show_picture(const PlayState& play, double rest, bool frame_step, bool needed, bool pictured)
{
    if (!pictured) {
        keep_picture_on_screen();
        start_new_picture(false);
        step_rest(rest);
        show_frame();
        return;
    }
    const PictureRecord& record = gather_picture_record(play);
    if (frame_step && !needed && picture_on_screen_is(record)) {
        keep_picture_on_screen();
        start_new_picture(false);
        step_rest(rest);
        show_frame();
        return;
    }
    const bool drawn = !frame_step || draw_this_step(needed);
    start_new_picture(drawn);
    if (drawn)
        draw_play_picture(record);
    step_rest(rest);
    show_frame();
    remember_picture_on_screen(record);
}

static void keep_picture(double rest)
{
    picture_shown_already();
    start_new_picture(false);
    step_rest(rest);
    show_frame();
}

static bool run_step(PlayState& play, bool pictured)
{
    // 1. The input.
    switch (read_input(play)) {
    case INPUT_LEFT:
        return false;
    case INPUT_HOLDS:
        keep_picture(0.0);
        return true;
    case INPUT_WAITS:
        return true;
    case INPUT_READY:
        break;
    }
    // A frame's own step asks the step clock whether to draw its picture;
    // one that shows an outcome, or the pause's veil, is drawn whatever its
    // time.
    const bool frame_step = play.stage == STAGE_FRAME;
    const bool outcome_shown = play.outcome != OUTCOME_NONE;
    // 2. The rules: as often as the play's speed asks while the snake runs,
    // all on this poll, whose keys went down for the first of them alone.
    StepAsks asks{};
    StepEnd end = step_play(play, play.last_input, asks);
    carry_out(play, asks);
    InputRecord held_on = play.last_input;
    held_on.pressed.reset();
    held_on.focus_lost = false;
    for (int more = rule_steps_a_picture(play) - 1;
         more > 0 && frame_step && end == STEP_SHOWN && play.outcome == OUTCOME_NONE; --more) {
        asks = StepAsks{};
        end = step_play(play, held_on, asks);
        carry_out(play, asks);
    }
    // 3. The picture, and 4. its present.
    switch (end) {
    case STEP_LEFT:
        return false;
    case STEP_SHOWN:
        show_picture(play, asks.frame_rest, frame_step, outcome_shown, pictured);
        return true;
    case STEP_KEPT:
        keep_picture(asks.frame_rest);
        return true;
    case STEP_PAUSE_BEGINS:
        show_picture(play, 0.0, frame_step, true, pictured);
        begin_wait();
        return true;
    case STEP_WAIT_BEGINS:
        // Enter already down in this step's poll ends the wait at its
        // first pass, before a poll.
        begin_wait();
        return true;
    }
    return true;
}

bool run_frame(PlayState& play) { return run_step(play, true); }

bool run_frame_unseen(PlayState& play) { return run_step(play, false); }

void run_frame_loop(PlayState& play)
{
    while (run_frame(play)) {
    }
}
