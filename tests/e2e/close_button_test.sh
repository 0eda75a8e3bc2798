#!/usr/bin/env bash
# The window's close button leaves like Esc: on the title screen, and in a
# labyrinth play, which it saves. Status 0 both times.
source "$(dirname "$0")/lib.sh"
start_display
prepare_media

start_game
window=$(wait_for_window)
wait_for_title
"$SEND_CLOSE" "$window"
wait_for_exit
[ "$GAME_STATUS" -eq 0 ] || fail "closing the title: exit status $GAME_STATUS"
[ ! -e "$WORK/game/media/stg.txt" ] || fail "closing the title wrote a save"

start_game
window=$(wait_for_window)
wait_for_title
choose_variant F2
press Right
"$SEND_CLOSE" "$window"
wait_for_exit
[ "$GAME_STATUS" -eq 0 ] || fail "closing the labyrinth: exit status $GAME_STATUS"
[ -s "$WORK/game/media/stg.txt" ] || fail "closing the labyrinth saved nothing"
echo "the close button leaves like Esc"
