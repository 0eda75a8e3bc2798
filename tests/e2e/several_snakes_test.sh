#!/usr/bin/env bash
# The classic of several snakes in the real window: two players steered by
# xdotool, the arrows turning player 1's snake and W A S D player 2's, to
# the end of a round won by the one still moving, and Enter's next round;
# then a game against two computer snakes, which start with the player and
# play to the end of a round.
source "$(dirname "$0")/lib.sh"
start_display
prepare_media

# Classic cells are 39 pixels from (185, 20); in a game of several, snake 0
# starts on column 5 of row 13, snake 1 on column 15, snake 2 on column 5
# of row 3.
CELL=39
BOARD_X=185
BOARD_Y=20
cell_region() { echo "${CELL}x${CELL}+$((BOARD_X + CELL * $1))+$((BOARD_Y + CELL * $2))"; }
# The round's banner, grown, and the panel of the round's number.
ROUND_BANNER=480x82+350+280
ROUND_PANEL=150x40+21+180

round_over() {
    local words
    words=$(words_on_screen "$ROUND_BANNER")
    [[ $words == *wygrywa* || $words == *remis* ]]
}

GAME_OPTIONS=(--players 2)
start_to_title
choose_variant F1
settle "$(cell_region 15 13)"
first_start=$(screen_digest "$(cell_region 5 13)")
second_start=$(screen_digest "$(cell_region 15 13)")
# The up arrow: player 1's snake leaves its start, player 2's stands.
press_until Up 10 "player 1's snake leaving its start" screen_differs "$(cell_region 5 13)" "$first_start"
screen_shows "$(cell_region 15 13)" "$second_start" || fail "the up arrow moved player 2's snake"
# A: player 2's snake goes left along its row.
way_left=$(screen_digest "$(cell_region 13 13)")
press_until a 10 "player 2's snake leaving its start" screen_differs "$(cell_region 15 13)" "$second_start"
wait_until 10 "player 2's snake going left" screen_differs "$(cell_region 13 13)" "$way_left"
# Player 1's snake reaches the top edge first (13 cells against 15) and
# crashes: player 2's, still moving, wins the round.
wait_until 40 "the round's banner" round_over
words=$(words_on_screen "$ROUND_BANNER")
[[ $words == *gracz2* ]] || fail "the round's banner reads '$words', not player 2's win"
press_until Return 10 "round 2" eval '[[ $(words_on_screen "$ROUND_PANEL") == *runda2* ]]'
round_over && fail "the banner stayed after Enter"
press Escape
wait_until 30 "the title after Esc" title_back
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
echo "two players steered their own snakes, and the one still moving won the round"

GAME_OPTIONS=(--computers 2 --skill normal)
start_to_title
choose_variant F1
settle "$(cell_region 15 13)"
computer_start=$(screen_digest "$(cell_region 15 13)")
sleep 1
screen_shows "$(cell_region 15 13)" "$computer_start" || fail "a computer snake moved before the player"
press_until Up 10 "the player's snake leaving its start" screen_differs "$(cell_region 5 13)" "$first_start"
wait_until 10 "the computer's snake starting with the player" \
    screen_differs "$(cell_region 15 13)" "$computer_start"
# The player's snake runs on up into the top edge (or into a computer
# snake on its way): the round is over.
wait_until 40 "the round's banner against the computer" round_over
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
echo "a game against two computer snakes played to the end of a round"
