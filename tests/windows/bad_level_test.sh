#!/usr/bin/env bash
# A level file that holds no level: the zip's game says so in the one line
# the Linux build says, on standard error (here a file, as for a game
# started from a console), and ends with status 1 before any window.
source "$(dirname "$0")/windows_lib.sh"

start_windows_display
unpack_zip
printf 'not a level\r\n' >"$WORK/game/media/mapy.txt"

(cd "$WORK/game" && LANG=C.UTF-8 "$LINUX_GAME" >/dev/null 2>"$WORK/linux-stderr") && fail "Linux: exit status 0"
linux_line=$(cat "$WORK/linux-stderr")
[ "$(wc -l <"$WORK/linux-stderr")" -eq 1 ] || fail "Linux said more than one line: $linux_line"

WINDOWS_LOCALE=(LANG=en_GB.UTF-8)
start_windows_game
wait_for_exit 60
[ "$GAME_STATUS" -eq 1 ] || fail "exit status $GAME_STATUS"
windows_line=$(cat "$WORK/stderr")
[ "$windows_line" = "$linux_line" ] || fail "Windows said '$windows_line', Linux '$linux_line'"
echo "a level file without levels: '$windows_line', status 1, as on Linux"
