#!/usr/bin/env bash
# A set shared the way git, mail and many editors hand it on: the two small
# levels with LF line ends and a blank line after them, played with
# --levels. The game plays the levels the set holds: the first composed and
# cleared, the second composed after it with its own walls and clock, and
# Esc keeps the play in the set's own saved game. The file stays as it came.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/labyrinth_fixture.sh"
start_display
prepare_media

{
    level_block "$LEVEL_ONE"
    printf '\r\n'
    level_block "$LEVEL_TWO"
    printf '\r\n\r\n'
} | tr -d '\r' >"$WORK/shared.txt"
cp "$WORK/shared.txt" "$WORK/game/Zamki.txt"

GAME_OPTIONS=(--levels Zamki.txt)
start_labyrinth 1
press_until Right 30 "the cleared banner" banner_is cleared
continue_with_enter
wait_until 60 "level 2 of the set after the transition" level_composed 2
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS: $(cat "$WORK/stderr")"
[ "$(cat "$WORK/game/media/stg-Zamki.txt" 2>/dev/null)" = "2 5 100 " ] ||
    fail "the set's saved game holds '$(cat "$WORK/game/media/stg-Zamki.txt" 2>/dev/null)'"
cmp -s "$WORK/game/Zamki.txt" "$WORK/shared.txt" || fail "the shared set's file was changed"
echo "shared set: LF line ends and a blank line after it, both levels played, the set's game saved"
