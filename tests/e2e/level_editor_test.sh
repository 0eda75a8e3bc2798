#!/usr/bin/env bash
# The level editor as a player meets it: F4 on the title, a new set named by
# typing, a level drawn with the mouse and the keys (food beside the start
# cell, an item after it, a wall dragged along the top row) and a second
# level after it, saved in the level file's exact bytes; the set chosen for
# F2 in the list of sets (kept in the settings), named on the title, and
# played: the head collects what was drawn, the banner of a cleared level
# shows, the set's own saved game and records are written and neither the
# game's saved game nor its levels' records are.
# Then a damaged set on the command line: its problem on standard error in
# the level tool's words and status 1, for --levels and --edit alike.
source "$(dirname "$0")/lib.sh"
start_display
prepare_media

# The logo of the side column shows on the editor's screens, not the title.
SIDE_LOGO=120x100+45+40
# The kinds' icons: only the editor has them.
EDITOR_KINDS=136x32+20+254
# The title's last line, naming the set F2 plays.
TITLE_SET_LINE=1000x24+10+588

start_to_title
press_until F4 30 "the list of sets" screen_brightens "$SIDE_LOGO" 0.1 1
# No sets yet: "+ a new, empty set" is selected. Its name is typed, with a
# slash no file name can hold.
press Return
sleep 0.5
xdotool type --delay 80 "e2e/zamek"
press Return
wait_for_brightness "$EDITOR_KINDS" 0.15 "the editor"

# Food with the mouse, right of the start cell; then the item with the
# keys: the cursor stands where the mouse clicked, Right moves it on, Space
# paints. A wall dragged along the top row.
press 4
click_cell 11 13
press 3
press Right
press space
press 2
# shellcheck disable=SC2046 # two coordinates
xdotool mousemove $(cell_centre 0 0) mousedown 1
for col in 2 4 5; do
    sleep 0.1
    # shellcheck disable=SC2046
    xdotool mousemove $(cell_centre "$col" 0)
done
sleep 0.1
xdotool mouseup 1
# A second level, an item beside its start, so that the first one's clear
# shows the cleared banner, not the end of the game.
xdotool key ctrl+n
sleep 0.3
press 3
click_cell 9 13
xdotool key ctrl+s
set_file=$WORK/game/media/levels/e2e-zamek.txt
wait_until 10 "the saved set" test -f "$set_file"
{
    level_block "11,13=2 12,13=1 0,0=3 1,0=3 2,0=3 3,0=3 4,0=3 5,0=3"
    printf '\r\n'
    level_block "9,13=1"
    printf '\r\n'
} >"$WORK/expected.txt"
cmp "$set_file" "$WORK/expected.txt" || fail "the saved set is not the level file's bytes of what was drawn"

# Back to the list, where the set just edited is selected: F2 chooses it.
# Then back to the title, which names it.
press Escape
wait_until 10 "the list of sets again" screen_brightens "$SIDE_LOGO" 0.1 1
sleep 0.5
press F2
chosen() {
    grep -qx 'level_set = e2e-zamek' "$WORK/game/media/settings.ini" 2>/dev/null
}
wait_until 10 "the choice kept in the settings" chosen
press Escape
wait_for_title
wait_until 20 "the set's line on the title" screen_brightens "$TITLE_SET_LINE" 0.01 1

choose_variant F2
press_until Right 30 "the cleared banner" banner_is cleared
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS: $(cat "$WORK/stderr")"
# Esc in the banner's last frames leaves on level 1, in the wait after it
# on level 2: either is the set's own game, with all five lives.
case $(cat "$WORK/game/media/stg-e2e-zamek.txt" 2>/dev/null) in
    "1 5 "* | "2 5 "*) ;;
    *) fail "the set's saved game holds '$(cat "$WORK/game/media/stg-e2e-zamek.txt" 2>/dev/null)'" ;;
esac
[ ! -e "$WORK/game/media/stg.txt" ] || fail "the game's own saved game was written: $(cat "$WORK/game/media/stg.txt")"
# The set's records are its own, under its name; the game's levels' stay as they were.
grep -Eq '^zestaw-poziom [12] [0-9-]+ e2e-zamek$' "$WORK/game/media/rekordy.txt" ||
    fail "the set's play kept no record of its own: $(cat "$WORK/game/media/rekordy.txt" 2>/dev/null)"
! grep -q '^labirynt-' "$WORK/game/media/rekordy.txt" ||
    fail "a set's play kept records of the game's own levels: $(cat "$WORK/game/media/rekordy.txt")"

# A damaged set on the command line: refused before any window, in the
# level tool's words, and left as it is.
head -c 2000 "$WORK/expected.txt" >"$WORK/game/uszkodzony.txt"
for option in --levels --edit; do
    GAME_OPTIONS=("$option" uszkodzony.txt)
    start_game
    wait_for_exit
    [ "$GAME_STATUS" -eq 1 ] || fail "$option on a damaged set: exit status $GAME_STATUS"
    grep -q '^glidora: uszkodzony.txt:[0-9]*:[0-9]*: level 2, byte [0-9]*: ' "$WORK/stderr" ||
        fail "$option on a damaged set said: $(cat "$WORK/stderr")"
    cmp -s "$WORK/game/uszkodzony.txt" <(head -c 2000 "$WORK/expected.txt") || fail "$option changed the damaged set"
done
echo "editor: a set drawn, saved in the level file's bytes, chosen for F2 and cleared; a damaged set refused"
