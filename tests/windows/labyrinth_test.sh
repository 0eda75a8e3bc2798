#!/usr/bin/env bash
# The zip's game plays the labyrinth from the keyboard: F2, a level whose
# food lies beside the start cell cleared with one arrow, Enter to the
# next level, and Esc, which writes the saved game into the player's
# folder, %APPDATA%\glidora\stg.txt, and nothing beside the game. The
# Linux build plays the same keys in the same folder first: the two saves
# are the same bytes.
source "$(dirname "$0")/windows_lib.sh"
source "$(dirname "$0")/../e2e/labyrinth_fixture.sh"

start_windows_display
unpack_zip
use_two_small_levels

# From the title to level 2, and Esc; the exit status in GAME_STATUS.
clear_first_level_and_leave() {
    WALL_TILE=
    windows_game_to_title "$@"
    choose_variant F2
    wait_for_level 1
    press_until Right 30 "the cleared banner" banner_is cleared
    continue_with_enter
    wait_until 60 "level 2 after the transition" level_composed 2
    press_until_exit Escape
}

clear_first_level_and_leave linux
[ "$GAME_STATUS" -eq 0 ] || fail "Linux: exit status $GAME_STATUS"
linux_save=$(cat "$WORK/game/media/stg.txt")
rm "$WORK/game/media/stg.txt"

clear_first_level_and_leave
[ "$GAME_STATUS" -eq 0 ] || fail "Windows: exit status $GAME_STATUS"
[ -f "$APPDATA_FOLDER/stg.txt" ] || fail "no saved game in %APPDATA%\\glidora\\: $(ls -R "$APPDATA_FOLDER" 2>&1)"
windows_save=$(cat "$APPDATA_FOLDER/stg.txt")
[ "$windows_save" = "$linux_save" ] || fail "Windows saved '$windows_save', Linux '$linux_save'"
[ "$windows_save" = "2 5 100 " ] || fail "saved '$windows_save' on level 2"
[ ! -e "$WORK/game/media/stg.txt" ] || fail "a saved game beside glidora.exe"
echo "labyrinth level cleared under Wine; Esc saved '$windows_save' in %APPDATA%\\glidora\\ as Linux does"
