#pragma once

#include "world/input_record.hpp"
#include "world/play_state.hpp"
#include "world/step_asks.hpp"

// How a step of the rules ends: what the frame loop does with the machine.
enum StepEnd : int {
    // The picture of the step is due: shown at its refresh if it is new,
    // after the rest the step asks for.
    STEP_SHOWN = 0,
    // The picture on screen stays for this step, after the rest the step
    // asks for: the frame holds it for a rest of its rhythm, or a pause
    // has shown it already.
    STEP_KEPT = 1,
    // A wait for a key begins: the next steps are its passes, and the
    // rules go on at the step that ends it.
    STEP_WAIT_BEGINS = 2,
    // The same, once the pause's veiled picture is shown.
    STEP_PAUSE_BEGINS = 3,
    // The player has left: Esc, or a finished labyrinth game confirmed.
    STEP_LEFT = 4,
};

// One step of the rules, from where the last one stopped, on this step's
// input record. What it asks of the machine goes into `asks`; it draws
// nothing, rests nowhere and polls nothing.
StepEnd step_play(PlayState& play, const InputRecord& input, StepAsks& asks);

// How many steps of the rules a picture of the play's frames takes: a
// faster classic snake is the same rules stepped as often, on one poll.
int rule_steps_a_picture(const PlayState& play);

// Whether the stage polls the keyboard at the start of its step: a frame's
// start and the waits do; a held frame and the board-fill go on with the
// record they had.
bool stage_polls(PlayStage stage);
bool stage_waits_for_key(PlayStage stage);
// A pass of a wait: the keys that end it before the sound's sign is
// followed (Esc; for the pause an arrow too), and Enter, which ends it
// after.
bool wait_ends_at_once(const PlayState& play, const InputRecord& input);
bool wait_ends(const InputRecord& input);
