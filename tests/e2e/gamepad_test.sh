#!/usr/bin/env bash
# Gamepads, through Allegro's own Linux joystick driver: the pad stand-in
# (pad_stand_in.cpp, preloaded) answers the driver for named pipes, and
# this test writes the kernel's input events into them. Two plays, one for
# each way a pad sends its d-pad. A pad whose d-pad is a hat: the title
# shows the pad's line while the pad is there, hides it when the pad is
# pulled out and shows it again when it comes back; the pad's east button
# chooses the labyrinth, the d-pad and the left stick move the snake, Start
# pauses, south ends the pause, and Select leaves the play and the title as
# Esc does. Two pads of
# one model whose d-pads are four buttons each, which the driver leaves
# out and the game reads from the devices itself: pulled out and plugged in
# again on the title, then each one's d-pad moves the snake.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/labyrinth_fixture.sh"
[ -n "${GLIDORA_PAD_STAND_IN:-}" ] || fail "GLIDORA_PAD_STAND_IN names no stand-in library"
start_display
prepare_media
# Items far off in the top corners; a wall right of the cell beside the
# start cell (10, 13) and another above that cell, so that a held direction
# stops the head on a known cell however long the test holds it.
use_levels "0,0=1 20,0=1 12,13=3 11,11=3"

INPUT_FOLDER="$WORK/input"
mkdir "$INPUT_FOLDER"
# Allegro reads its configuration beside the program, so the game runs as
# a copy of its own with the pads named beside it.
mkdir "$WORK/bin"
cp "$GAME" "$WORK/bin/glidora"
GAME="$WORK/bin/glidora"

# --- The kernel's input events ------------------------------------------------

EV_KEY=1
EV_ABS=3
ABS_Y=1
ABS_HAT0X=16
BTN_SOUTH=304
BTN_EAST=305
BTN_SELECT=314
BTN_START=315
BTN_DPAD_UP=544
BTN_DPAD_RIGHT=547

# One event and the report that ends it, as struct input_event, into the
# pad whose pipe is named first.
pad_event() {
    local pad=$1
    shift
    timeout 5 perl -e 'print pack("q q S S l", 0, 0, @ARGV), pack("q q S S l", 0, 0, 0, 0, 0)' "$@" >"$pad" ||
        fail "the game no longer reads the pad"
}

pad_press() {
    pad_event "$1" "$EV_KEY" "$2" 1
    sleep 0.25
    pad_event "$1" "$EV_KEY" "$2" 0
}

# The driver hears of devices coming and going in the folder it watches.
pull_out_pads() {
    rm "$@"
    touch "$INPUT_FOLDER/event0"
}

plug_in_pads() {
    mkfifo "$@"
    rm "$INPUT_FOLDER/event0"
}

# The game with the pads whose pipes are named, each answering as a pad of
# the layout given first.
start_with_pads() {
    local layout=$1 number=0 pad
    shift
    mkfifo "$@"
    echo "[joystick]" >"$WORK/bin/allegro5.cfg"
    for pad in "$@"; do
        echo "device$number=$pad" >>"$WORK/bin/allegro5.cfg"
        number=$((number + 1))
    done
    rm -f "$WORK/game/$PROGRESS_FILE_NAME"
    start_game env LD_PRELOAD="$GLIDORA_PAD_STAND_IN" GLIDORA_PAD_LAYOUT="$layout" \
        GLIDORA_PAD_DEVICES="$(IFS=:; echo "$*")" GLIDORA_PAD_INPUT_FOLDER="$INPUT_FOLDER"
    wait_for_window >/dev/null
    wait_for_title
}

# --- What the screen shows ----------------------------------------------------

PAD_LINE=800x26+110+559

pad_line_shown() {
    awk -v m="$(screen_brightness "$PAD_LINE")" 'BEGIN { exit !(m > 0.01) }'
}

pad_line_hidden() {
    [ "$(screen_brightness "$PAD_LINE")" = "0.0000" ]
}

pause_panel_gone() {
    ! pause_panel_shown
}

screen_still() {
    local before
    before=$(screen_digest "$1")
    sleep 1
    screen_shows "$1" "$before"
}

# --- The plays ----------------------------------------------------------------

pads_come_and_go() {
    wait_until 10 "the pad's line on the title" pad_line_shown
    pull_out_pads "$@"
    wait_until 15 "the pad's line gone once the pads are pulled out" pad_line_hidden
    plug_in_pads "$@"
    wait_until 15 "the pad's line back once the pads are plugged in again" pad_line_shown
}

choose_labyrinth_on() {
    for _ in $(seq 20); do
        pad_press "$1" "$BTN_EAST"
        screen_brightens "$PLAY_SCREEN_BOARD" 0.15 20 && break
    done
    wait_for_play_screen
    wait_until 30 "the level's walls" looks_like_wall 12 13
}

# The head steered right onto the cell beside the start, where the wall
# stops it, then up onto the cell above that, under the other wall: each
# direction held and let go by the four commands named.
steer_right_then_up() {
    local hold_right=$1 let_go_right=$2 hold_up=$3 let_go_up=$4
    local beside_start above_beside beside_empty above_empty start_with_head
    beside_start=$(cell_whole 11 13)
    above_beside=$(cell_whole 11 12)
    beside_empty=$(screen_digest "$beside_start")
    above_empty=$(screen_digest "$above_beside")
    start_with_head=$(screen_digest "$START_CELL")

    $hold_right
    wait_until 10 "the head moved right by $hold_right" screen_differs "$beside_start" "$beside_empty"
    wait_until 20 "the head stopped at the wall" screen_still "$beside_start"
    $let_go_right
    screen_differs "$START_CELL" "$start_with_head" || fail "the head is still on its start cell"

    $hold_up
    wait_until 10 "the head moved up by $hold_up" screen_differs "$above_beside" "$above_empty"
    wait_until 20 "the head stopped under the wall" screen_still "$above_beside"
    $let_go_up
    screen_shows "$beside_start" "$beside_empty" || fail "the head did not leave the cell beside the start"
}

# Select leaves the play for the title, saving as Esc saves, and leaves
# the title as Esc does.
leave_with_select_on() {
    pad_press "$1" "$BTN_SELECT"
    wait_until 30 "the title after Select in the play" title_back
    case $(saved_progress) in
        "1 5 "*) ;;
        *) fail "Select saved '$(saved_progress)' instead of level 1 with 5 lives" ;;
    esac
    settle 320x80+350+330
    pad_press "$1" "$BTN_SELECT"
    wait_for_exit
    [ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
}

# A pad whose d-pad is a hat.
PAD="$WORK/pad"
hold_the_hat_right() { pad_event "$PAD" "$EV_ABS" "$ABS_HAT0X" 1; }
centre_the_hat() { pad_event "$PAD" "$EV_ABS" "$ABS_HAT0X" 0; }
hold_the_stick_up() { pad_event "$PAD" "$EV_ABS" "$ABS_Y" -30000; }
centre_the_stick() { pad_event "$PAD" "$EV_ABS" "$ABS_Y" 0; }

start_with_pads hat "$PAD"
pads_come_and_go "$PAD"
choose_labyrinth_on "$PAD"
steer_right_then_up hold_the_hat_right centre_the_hat hold_the_stick_up centre_the_stick

pad_press "$PAD" "$BTN_START"
wait_until 10 "the pause panel after Start" pause_panel_shown
sleep 1.5
pause_panel_shown || fail "the pause ended by itself once Start was let go"
pad_press "$PAD" "$BTN_SOUTH"
wait_until 10 "the pause ended by south" pause_panel_gone
leave_with_select_on "$PAD"
echo "gamepad with a hat: its line came and went with it, east chose, d-pad and stick steered, Start paused, south resumed, Select left"

# Two pads of one model whose d-pads are buttons: both answer to the same
# name, so each d-pad steers only if the game reads each from its own
# device, and again once both have been plugged in anew.
FIRST_PAD="$WORK/first-pad"
SECOND_PAD="$WORK/second-pad"
hold_the_second_dpad_right() { pad_event "$SECOND_PAD" "$EV_KEY" "$BTN_DPAD_RIGHT" 1; }
let_go_of_the_second_dpad() { pad_event "$SECOND_PAD" "$EV_KEY" "$BTN_DPAD_RIGHT" 0; }
hold_the_first_dpad_up() { pad_event "$FIRST_PAD" "$EV_KEY" "$BTN_DPAD_UP" 1; }
let_go_of_the_first_dpad() { pad_event "$FIRST_PAD" "$EV_KEY" "$BTN_DPAD_UP" 0; }

start_with_pads dpad-buttons "$FIRST_PAD" "$SECOND_PAD"
pads_come_and_go "$FIRST_PAD" "$SECOND_PAD"
choose_labyrinth_on "$FIRST_PAD"
steer_right_then_up hold_the_second_dpad_right let_go_of_the_second_dpad hold_the_first_dpad_up let_go_of_the_first_dpad
leave_with_select_on "$SECOND_PAD"
echo "two gamepads with d-pad buttons: their line came and went with them, east chose, each one's d-pad steered, Select left"
