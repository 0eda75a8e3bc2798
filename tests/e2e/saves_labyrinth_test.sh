#!/usr/bin/env bash
# F2 then Esc leaves the labyrinth with status 0 and saves a fresh game;
# Esc on the title screen and a classic game leave a save untouched.
source "$(dirname "$0")/lib.sh"
start_display
prepare_media
progress="$WORK/game/media/stg.txt"

start_game
wait_for_window >/dev/null
wait_for_title
choose_variant F2
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "labyrinth exit status $GAME_STATUS"
[ "$(cat "$progress")" = "1 5 90 " ] || fail "saved '$(cat "$progress")' instead of '1 5 90 '"

for keys in "Escape" "F1 Escape"; do
    printf '4 2 60 ' >"$progress"
    start_game
    wait_for_window >/dev/null
    wait_for_title
    if [ "$keys" = "F1 Escape" ]; then
        choose_variant F1
    fi
    press_until_exit Escape
    [ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS after $keys"
    [ "$(cat "$progress")" = "4 2 60 " ] || fail "$keys changed the save to '$(cat "$progress")'"
done
echo "labyrinth saves, title and classic keep the save"
