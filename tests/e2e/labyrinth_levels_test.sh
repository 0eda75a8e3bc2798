#!/usr/bin/env bash
# A labyrinth level cleared from outside: the food beside the start is
# eaten, the cleared banner grows, Enter runs the board-fill transition, and
# the next level is composed with its own walls, its caption and a clock of
# 90 + 5 x 2 seconds. Esc then saves the new level.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/labyrinth_fixture.sh"
start_display
prepare_media
use_two_small_levels

# How level 2 looks when a save starts it with 100 seconds on the clock.
use_progress "2 4 100 "
start_labyrinth 2
remember_level_two_start
lives_are 4 || fail "a save with 4 lives shows $(lives_shown)"
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
expect_saved "2 4 100 " "leaving before the first move"

rm "$WORK/game/$PROGRESS_FILE_NAME"
start_labyrinth 1
if screen_shows "$LABYRINTH_CAPTION" "$LEVEL_TWO_CAPTION"; then
    fail "level 1 has the caption of level 2"
fi
lives_are 5 || fail "a fresh game shows $(lives_shown) lives"
food_before=$(screen_digest "$LABYRINTH_FOOD_COUNT")
press_until Right 30 "the cleared banner" banner_is cleared
screen_differs "$LABYRINTH_FOOD_COUNT" "$food_before" || fail "the food count did not change"

continue_with_enter
wait_until 60 "level 2 after the transition" level_composed 2
wait_until 10 "the caption of level 2" screen_shows "$LABYRINTH_CAPTION" "$LEVEL_TWO_CAPTION"
screen_shows "$LABYRINTH_CLOCK" "$CLOCK_AT_100" || fail "level 2 does not start at 01:40"
screen_shows "$START_AND_BESIDE" "$LEVEL_TWO_START" || fail "level 2 does not start with the head on its start cell and the item beside it"
lives_are 5 || fail "clearing level 1 changed the lives to $(lives_shown)"

press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
expect_saved "2 5 100 " "leaving on the new level"
echo "labyrinth: level cleared, transition, level 2 composed and saved"
