#!/usr/bin/env bash
# Space, Enter and R in the labyrinth. A held arrow keeps the head between
# cells at every frame, so Space pressed while it is held pauses the play
# in the middle of a move: the pause panel shows over a veil and nothing
# moves until Enter. R held through that Enter restarts the level from the
# middle of the move: the head is back on its start cell and stays there,
# the clock is back at 90 + 5 x level seconds and at rest, and no life is
# lost. Esc then saves exactly that.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/labyrinth_fixture.sh"
start_display
prepare_media
use_two_small_levels

LOGO=100x60+45+50

# Whether a region shows the same picture a second later.
screen_still() {
    local before
    before=$(screen_digest "$1")
    sleep 1
    screen_shows "$1" "$before"
}

use_progress "2 4 100 "
start_labyrinth 2
remember_level_two_start
UNVEILED_LOGO=$(screen_digest "$LOGO")

hold Left
wait_until 10 "the clock running once the head moves" screen_differs "$LABYRINTH_CLOCK" "$CLOCK_AT_100"
hold space
wait_until 10 "the pause panel" pause_panel_shown
# With the arrow still down each pause ends at once and the snake moves on
# under the veil; Space alone keeps the pause. So Space stays down until
# the game has seen the arrow go up and nothing moves: let go of both in
# one breath and a loaded game may see neither held, and no pause at all.
release Left
wait_until 20 "the snake still under the pause" screen_still "$START_AND_BESIDE"
release space
screen_differs "$LOGO" "$UNVEILED_LOGO" || fail "no veil over the paused frame"
screen_differs "$START_AND_BESIDE" "$LEVEL_TWO_START" || fail "the head had not left its start cell"
paused_clock=$(screen_digest "$LABYRINTH_CLOCK")
paused_start=$(screen_digest "$START_AND_BESIDE")
sleep 1.5
screen_shows "$LABYRINTH_CLOCK" "$paused_clock" || fail "the clock moved during the pause"
screen_shows "$START_AND_BESIDE" "$paused_start" || fail "the snake moved during the pause"

hold r
press_until Return 10 "the veil gone after Enter" screen_shows "$LOGO" "$UNVEILED_LOGO"
release r
wait_until 10 "the head back on its start cell after R" screen_shows "$START_AND_BESIDE" "$LEVEL_TWO_START"
wait_until 10 "the clock back at 01:40 after R" screen_shows "$LABYRINTH_CLOCK" "$CLOCK_AT_100"
sleep 1.5
screen_shows "$START_AND_BESIDE" "$LEVEL_TWO_START" || fail "the head moved on after R without a key"
screen_shows "$LABYRINTH_CLOCK" "$CLOCK_AT_100" || fail "the clock ran after R without a move"
lives_are 4 || fail "R cost a life: $(lives_shown) lives shown"

press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
expect_saved "2 4 100 " "leaving after R"
echo "labyrinth: Space paused mid-move, Enter resumed, R restarted the level"
