#!/usr/bin/env bash
# A level file that holds no level: the zip's game says so in the one line
# the Linux build says and ends with status 1 before any window: on
# standard error where it leads somewhere (here a file, as a console),
# and in a message box when a double click started the game.
source "$(dirname "$0")/windows_lib.sh"

start_windows_display
unpack_zip
printf 'not a level\r\n' >"$WORK/game/media/mapy.txt"

(cd "$WORK/game" && LANG=C.UTF-8 "$LINUX_GAME" >/dev/null 2>"$WORK/linux-stderr") && fail "Linux: exit status 0"
# Without a sound card the sound libraries of Linux have their own say.
linux_line=$(grep -v '^ALSA lib\|^AL lib' "$WORK/linux-stderr")
[ "$(wc -l <<<"$linux_line")" -eq 1 ] || fail "Linux said more than one line: $linux_line"

WINDOWS_LOCALE=(LANG=en_GB.UTF-8)
start_windows_game
wait_for_exit 60
[ "$GAME_STATUS" -eq 1 ] || fail "exit status $GAME_STATUS"
# A line of a Windows program ends in CR LF.
windows_line=$(tr -d '\r' <"$WORK/stderr")
[ "$windows_line" = "$linux_line" ] || fail "Windows said '$windows_line', Linux '$linux_line'"

# A start that fails starts no gamepad driver: Wine's XInput, let go of
# within a moment of its loading, could crash the game as it ended. Wine
# lists every library it loads.
(cd "$WORK" && wine_env "$RUN" env WINEDEBUG=+loaddll LANG=en_GB.UTF-8 wine "$WINDOWS_GAME" >/dev/null 2>"$WORK/loaded.txt") &&
    fail "the traced start: exit status 0"
grep -qi 'Loaded L".*user32\.dll' "$WORK/loaded.txt" || fail "Wine listed no library: $(head -c 300 "$WORK/loaded.txt")"
! grep -qi 'Loaded L".*xinput' "$WORK/loaded.txt" || fail "a start that fails loaded the pads' XInput"

# A double click: no console and no standard error, so a message box.
wine_env "$RUN" env LANG=en_GB.UTF-8 wine "$DOUBLE_CLICK" "Z:$WINDOWS_GAME" "Z:$WORK/double-click.txt" \
    >"$WORK/double-click.out" 2>&1 || fail "the double click's stand-in failed"
box_text=$(head -n 1 "$WORK/double-click.txt")
box_status=$(tail -n 1 "$WORK/double-click.txt")
[ "$box_text" = "$linux_line" ] || fail "the message box said '$box_text', Linux '$linux_line'"
[ "$box_status" = 1 ] || fail "after the message box: exit status $box_status"
echo "a level file without levels: '$windows_line', status 1, as on Linux, on standard error or in a message box, no pad driver started"
