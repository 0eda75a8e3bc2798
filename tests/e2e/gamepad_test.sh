#!/usr/bin/env bash
# A gamepad, through Allegro's own Linux joystick driver: the pad stand-in
# (pad_stand_in.cpp, preloaded) answers the driver for a named pipe, and
# this test writes the kernel's input events into it. The title shows the
# pad's line while the pad is there, hides it when the pad is pulled out and
# shows it again when it comes back; the pad's east button chooses the
# labyrinth, the d-pad and the left stick move the snake, Start pauses,
# south ends the pause, and Select leaves as Esc does.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/labyrinth_fixture.sh"
[ -n "${GLIDORA_PAD_STAND_IN:-}" ] || fail "GLIDORA_PAD_STAND_IN names no stand-in library"
start_display
prepare_media
# Items far off in the top corners; a wall right of the cell beside the
# start cell (10, 13) and another above that cell, so that a held direction
# stops the head on a known cell however long the test holds it.
use_levels "0,0=1 20,0=1 12,13=3 11,11=3"

PAD="$WORK/pad"
INPUT_FOLDER="$WORK/input"
mkdir "$INPUT_FOLDER"
mkfifo "$PAD"
# Allegro reads its configuration beside the program, so the game runs as
# a copy of its own with the pad named beside it.
mkdir "$WORK/bin"
cp "$GAME" "$WORK/bin/glidora"
GAME="$WORK/bin/glidora"
printf '[joystick]\ndevice0=%s\n' "$PAD" >"$WORK/bin/allegro5.cfg"

# --- The kernel's input events ------------------------------------------------

EV_KEY=1
EV_ABS=3
ABS_Y=1
ABS_HAT0X=16
BTN_SOUTH=304
BTN_EAST=305
BTN_SELECT=314
BTN_START=315

# One event and the report that ends it, as struct input_event.
pad_event() {
    timeout 5 perl -e 'print pack("q q S S l", 0, 0, @ARGV), pack("q q S S l", 0, 0, 0, 0, 0)' "$@" >"$PAD" ||
        fail "the game no longer reads the pad"
}

pad_press() {
    pad_event "$EV_KEY" "$1" 1
    sleep 0.25
    pad_event "$EV_KEY" "$1" 0
}

# The driver hears of devices coming and going in the folder it watches.
pull_out_pad() {
    rm "$PAD"
    touch "$INPUT_FOLDER/event0"
}

plug_in_pad() {
    mkfifo "$PAD"
    rm "$INPUT_FOLDER/event0"
}

# --- What the screen shows ----------------------------------------------------

PAD_LINE=800x26+110+534
PAUSE_PANEL=200x20+490+320

pad_line_shown() {
    awk -v m="$(screen_brightness "$PAD_LINE")" 'BEGIN { exit !(m > 0.01) }'
}

pad_line_hidden() {
    [ "$(screen_brightness "$PAD_LINE")" = "0.0000" ]
}

# The pause panel is teal; the board beneath it is green.
pause_panel_shown() {
    screen_mean "$PAUSE_PANEL" | awk '{ exit !($3 > $1 + 15 && $2 > $1 + 15) }'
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

# --- The play -----------------------------------------------------------------

start_game env LD_PRELOAD="$GLIDORA_PAD_STAND_IN" GLIDORA_PAD_DEVICE="$PAD" GLIDORA_PAD_INPUT_FOLDER="$INPUT_FOLDER"
wait_for_window >/dev/null
wait_for_title
wait_until 10 "the pad's line on the title" pad_line_shown
pull_out_pad
wait_until 15 "the pad's line gone once the pad is pulled out" pad_line_hidden
plug_in_pad
wait_until 15 "the pad's line back once the pad is plugged in again" pad_line_shown

for _ in $(seq 20); do
    pad_press "$BTN_EAST"
    screen_brightens "$PLAY_SCREEN_BOARD" 0.15 20 && break
done
wait_for_play_screen
wait_until 30 "the level's walls" looks_like_wall 12 13

BESIDE_START=$(cell_whole 11 13)
ABOVE_BESIDE=$(cell_whole 11 12)
beside_empty=$(screen_digest "$BESIDE_START")
above_empty=$(screen_digest "$ABOVE_BESIDE")
start_with_head=$(screen_digest "$START_CELL")

pad_event "$EV_ABS" "$ABS_HAT0X" 1
wait_until 10 "the head moved right by the d-pad" screen_differs "$BESIDE_START" "$beside_empty"
wait_until 20 "the head stopped at the wall" screen_still "$BESIDE_START"
pad_event "$EV_ABS" "$ABS_HAT0X" 0
screen_differs "$START_CELL" "$start_with_head" || fail "the head is still on its start cell"

pad_event "$EV_ABS" "$ABS_Y" -30000
wait_until 10 "the head moved up by the stick" screen_differs "$ABOVE_BESIDE" "$above_empty"
wait_until 20 "the head stopped under the wall" screen_still "$ABOVE_BESIDE"
pad_event "$EV_ABS" "$ABS_Y" 0
screen_shows "$BESIDE_START" "$beside_empty" || fail "the head did not leave the cell beside the start"

pad_press "$BTN_START"
wait_until 10 "the pause panel after Start" pause_panel_shown
sleep 1.5
pause_panel_shown || fail "the pause ended by itself once Start was let go"
pad_press "$BTN_SOUTH"
wait_until 10 "the pause ended by south" pause_panel_gone

pad_press "$BTN_SELECT"
wait_for_exit
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
case $(saved_progress) in
    "1 5 "*) ;;
    *) fail "Select saved '$(saved_progress)' instead of level 1 with 5 lives" ;;
esac
echo "gamepad: its line came and went with it, east chose, d-pad and stick steered, Start paused, south resumed, Select left"
