#!/usr/bin/env bash
# A labyrinth life lost to the clock: a save with 2 seconds left runs out
# after the first move, the time-up banner shows, a life goes, and after
# Enter and the transition the same level starts again with 90 + 5 x level
# seconds, still at rest. Esc saves exactly that.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/labyrinth_fixture.sh"
start_display
prepare_media
use_two_small_levels

# How level 2 looks with 4 lives and 100 seconds, resumed from a save.
use_progress "2 4 100 "
start_labyrinth 2
remember_level_two_start
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"

use_progress "2 5 2 "
start_labyrinth 2
lives_are 5 || fail "a save with 5 lives shows $(lives_shown)"
# The clock waits for the first move; the cells to the left are open.
press_until Left 30 "the time-up banner" banner_is time-up
continue_with_enter
wait_until 60 "level 2 again after the transition" level_composed 2
wait_until 10 "the caption of level 2" screen_shows "$LABYRINTH_CAPTION" "$LEVEL_TWO_CAPTION"
screen_shows "$LABYRINTH_CLOCK" "$CLOCK_AT_100" || fail "the level does not start again at 01:40"
screen_shows "$START_AND_BESIDE" "$LEVEL_TWO_START" || fail "the head and the item are not back where level 2 starts them"
lives_are 4 || fail "the time-up left $(lives_shown) lives instead of 4"

press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
expect_saved "2 4 100 " "leaving the level started again"
echo "labyrinth: time-up took a life and started the level again at 01:40"
