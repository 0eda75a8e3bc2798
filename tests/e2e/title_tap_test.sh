#!/usr/bin/env bash
# A tap of F1 far shorter than a frame, sent while the title still fades in
# (when the title polls no key), starts the classic play: the title reads
# its keys as presses, so the tap is seen at its first poll.
source "$(dirname "$0")/lib.sh"
start_display
prepare_media

# The menu frame's top line: dark at the start, lit to about 0.3 once the
# title has faded in.
FRAME_LINE=320x1+350+330
frame_line_lit() {
    awk -v m="$(screen_brightness "$FRAME_LINE")" -v t="$1" 'BEGIN { exit !(m > t) }'
}
fading_in() { frame_line_lit 0.01; }

start_game
wait_for_window >/dev/null
wait_until 60 "the title's fade-in" fading_in
# Down and up again at once, with no delay between.
xdotool key --delay 0 F1
! frame_line_lit 0.2 || fail "the tap came after the fade-in had ended; nothing was tested"
wait_for_play_screen
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
echo "F1 tapped in the title's fade-in started the play"
