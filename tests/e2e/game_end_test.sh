#!/usr/bin/env bash
# The two ends of a labyrinth game: the last life lost (to the clock, from a
# save with no spare life), with the game-end banner, and the last level
# cleared, with the victory's own. Enter on either goes back to the title,
# leaving a fresh game in the progress file, and Esc there ends the program
# with status 0; the next start is level 1 with 5 lives and 01:30, just as
# a start without a save.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/labyrinth_fixture.sh"
start_display
prepare_media
use_two_small_levels

start_labyrinth 1
LEVEL_ONE_CAPTION=$(screen_digest "$LABYRINTH_CAPTION")
CLOCK_AT_90=$(screen_digest "$LABYRINTH_CLOCK")
LEVEL_ONE_START=$(screen_digest "$START_AND_BESIDE")
lives_are 5 || fail "a first game shows $(lives_shown) lives"
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"

# Plays a key until the banner shows, ends the game with Enter on it, and
# the program with Esc on the title that comes back.
expect_game_end() {
    local key=$1 shown=$2 what=$3
    press_until "$key" 30 "the $shown banner after $what" banner_is "$shown"
    press_until Return 30 "the title after $what" title_back
    expect_saved "1 5 90 " "$what"
    press_until_exit Escape
    [ "$GAME_STATUS" -eq 0 ] || fail "$what: exit status $GAME_STATUS"
}

use_progress "2 0 2 "
start_labyrinth 2
lives_are 0 || fail "a save with no spare life shows $(lives_shown) lives"
expect_game_end Left game-end "the last life lost"

use_progress "2 3 100 "
start_labyrinth 2
expect_game_end Right won "the last level cleared"

start_labyrinth 1
screen_shows "$LABYRINTH_CAPTION" "$LEVEL_ONE_CAPTION" || fail "the next start is not on level 1"
screen_shows "$LABYRINTH_CLOCK" "$CLOCK_AT_90" || fail "the next start is not at 01:30"
screen_shows "$START_AND_BESIDE" "$LEVEL_ONE_START" || fail "the next start does not begin level 1 afresh"
lives_are 5 || fail "the next start shows $(lives_shown) lives"
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
expect_saved "1 5 90 " "leaving the fresh game"
echo "labyrinth: both ends of a game exit 0 and the next start is a fresh game"
