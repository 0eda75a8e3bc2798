#!/usr/bin/env bash
# With no audio device at all the game starts, plays and exits 0, silently.
source "$(dirname "$0")/lib.sh"
start_display
prepare_media
export ALSOFT_DRIVERS=none
start_game
wait_for_window >/dev/null
wait_for_title
choose_variant F2
for key in Right Right Up Left Down; do
    press "$key"
done
sleep 1
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS: $(cat "$WORK/stderr")"
echo "played without a sound device"
