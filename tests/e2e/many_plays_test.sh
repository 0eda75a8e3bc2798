#!/usr/bin/env bash
# One program for many plays: Esc in a classic play brings the title back
# (read by OCR) and F2 then plays the labyrinth in the same run; and a
# classic at the fastest speed with open edges, steered through the left
# edge and the top, comes back in at the right and at the bottom.
source "$(dirname "$0")/lib.sh"
start_display
prepare_media

# The title's menu frame: "F1 – wersja tradycyjna", "F2 – wersja LABIRYNT".
TITLE_MENU=320x80+350+330

start_to_title
choose_variant F1
# One Esc: a second one on the title that comes back would end the game.
press Escape
wait_until 30 "the title after Esc in the classic" title_back
settle "$TITLE_MENU"
menu=$(words_on_screen "$TITLE_MENU")
case $menu in
*tradycyjna*labirynt*) ;;
*) fail "the title after the classic reads '$menu'" ;;
esac
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended instead of coming back to its title"
choose_variant F2
caption=$(words_on_screen "$LABYRINTH_CAPTION")
[[ $caption == *poziom1* ]] || fail "F2 after the classic shows '$caption', not level 1 of the labyrinth"
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
expect_saved "1 5 90 " "the labyrinth left with Esc"
echo "Esc in the classic came back to the title, and F2 played the labyrinth in the same run"

# Classic cells are 39 pixels from (185, 20); the snake starts on column
# 10 of row 13.
CELL=39
BOARD_X=185
BOARD_Y=20
cell_region() { echo "${CELL}x${CELL}+$((BOARD_X + CELL * $1))+$((BOARD_Y + CELL * $2))"; }
# The head's eyes are the only white on the board.
WHITE=225-255,225-255,225-255
eyes_in() {
    [ "$(probe -c "$WHITE" "$1" | awk '{ print $5 }')" -gt 0 ]
}

GAME_OPTIONS=(--speed 5 --edges open)
start_to_title
choose_variant F1
# Left: through the left edge, back in at the right of row 13.
press_until Left 20 "the head at the right end of its row" eyes_in "$(cell_region 19 13)"
banner_is none || fail "the head crashed into the left edge: $(banner)"
# Up, from wherever it is along the row: through the top edge, back in at
# the bottom row.
press Up
bottom_row=$((CELL * 21))x${CELL}+${BOARD_X}+$((BOARD_Y + CELL * 16))
wait_until 20 "the head at the bottom after the top edge" eyes_in "$bottom_row"
banner_is none || fail "the head crashed into the top edge: $(banner)"
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
echo "a classic at x5 with open edges passed the left edge and the top"
