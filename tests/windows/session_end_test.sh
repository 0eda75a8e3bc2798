#!/usr/bin/env bash
# The session ends under the zip's game during a labyrinth play, once by
# the window's close button and once by the end of the Windows session
# (Wine's wineboot --end-session sends every window WM_QUERYENDSESSION and
# WM_ENDSESSION, as a logoff does): each saves the play as Esc would at
# that moment, with the clock run down from the level's 100 seconds, in
# %APPDATA%\glidora\, and ends the game with status 0.
source "$(dirname "$0")/windows_lib.sh"
source "$(dirname "$0")/../e2e/labyrinth_fixture.sh"

start_windows_display
unpack_zip
use_two_small_levels
mkdir -p "$APPDATA_FOLDER"

# Level 2 from a save with 100 seconds, the head moved away from the item
# beside it and the clock run for a while.
play_level_two_for_a_while() {
    WALL_TILE=
    use_progress "2 4 100 "
    windows_game_to_title
    choose_variant F2
    wait_for_level 2
    remember_level_two_start
    press Left
    wait_until 20 "the clock running" screen_differs "$LABYRINTH_CLOCK" "$CLOCK_AT_100"
    sleep 2
}

expect_run_down_save() {
    local saved
    saved=$(saved_progress)
    [[ $saved =~ ^2\ 4\ (9[0-9])\ $ ]] || fail "$1: saved '$saved', not level 2, 4 lives and less than 100 seconds"
}

play_level_two_for_a_while
"$SEND_CLOSE" "$WINDOW"
wait_for_exit 30
[ "$GAME_STATUS" -eq 0 ] || fail "the close button: exit status $GAME_STATUS"
expect_run_down_save "the close button"
echo "the close button: saved '$(saved_progress)'"

play_level_two_for_a_while
wine_env "$RUN" wineboot --end-session >"$WORK/wineboot.out" 2>&1 &
wait_for_exit 30
[ "$GAME_STATUS" -eq 0 ] || fail "the end of the session: exit status $GAME_STATUS"
expect_run_down_save "the end of the session"
echo "the end of the session: saved '$(saved_progress)'"
