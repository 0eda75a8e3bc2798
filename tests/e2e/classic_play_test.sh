#!/usr/bin/env bash
# A classic play from outside: the snake is steered to the food, eats it
# (the length counter changes), runs on into the edge, the crash banner
# grows, and Enter starts a new play with the counter at 0 and the clock at
# 00:00, where it stays until the next key. The crash is kept in the
# records file, and the next start's title shows the snake's length.
source "$(dirname "$0")/lib.sh"
start_display
prepare_media

# Classic cells are 39 pixels from (185, 20).
CELL=39
BOARD_X=185
BOARD_Y=20
START_COL=10
START_ROW=13
cell_top() { echo $((BOARD_Y + CELL * $1)); }
cell_left() { echo $((BOARD_X + CELL * $1)); }
START_CELL_CLASSIC="${CELL}x${CELL}+$(cell_left "$START_COL")+$(cell_top "$START_ROW")"
START_COLUMN="${CELL}x663+$(cell_left "$START_COL")+$BOARD_Y"

# The head's eyes are the only white on the board. Where they sit inside the
# head picture depends on its heading; read it from the sprite sheet (a
# heading's head is row heading + 1 of 40-pixel tiles), scaled to the cell.
HEADING_UP=3
HEADING_DOWN=4
eye_top_in_head() {
    /usr/bin/convert "$WORK/game/media/el.png" -crop "40x40+0+$((40 * ($1 + 1)))" +repage txt:- |
        awk -v cell="$CELL" 'NR > 1 {
            split($1, at, "[,:]"); split($2, c, "[(),]")
            if (c[2] >= 225 && c[3] >= 225 && c[4] >= 225 && c[5] > 200 && (top == "" || at[2] < top)) top = at[2]
        } END { print int(top * cell / 40) }'
}

WHITE=225-255,225-255,225-255
# The top edge of the white of the eyes inside a region, or -1.
eyes_top() {
    probe -c "$WHITE" "$1" | awk '{ print $7 }'
}

eyes_box() {
    probe -c "$WHITE" "$1" | awk '{ print $6, $7, $8, $9 }'
}

# The food: the board cell, other than the head's, with the most strong red.
find_food() {
    local regions=() col row
    for row in $(seq 0 16); do
        for col in $(seq 0 20); do
            regions+=("${CELL}x${CELL}+$(cell_left "$col")+$(cell_top "$row")")
        done
    done
    probe -c 150-255,0-70,0-70 "${regions[@]}" |
        awk -v head=$((START_ROW * 21 + START_COL)) '{
            cell = NR - 1
            if (cell != head && $5 > best) { best = $5; found = (cell % 21) " " int(cell / 21) }
        } END { if (best > 20) print found }'
}

food_shown() {
    [ -n "$(find_food)" ]
}

# Steers from the start cell to the food: first along the column to the
# food's row, then along that row. The turn key must be down at the cell
# boundary where the head reaches the food's row and at no boundary
# before it, so it goes down once the head has passed the boundary before.
steer_to() {
    local food_col=$1 food_row=$2
    local across=Left
    ((food_col > START_COL)) && across=Right
    if ((food_row == START_ROW)); then
        hold "$across"
        wait_until 10 "the snake turning toward the food" head_left_column
        release "$across"
        return
    fi
    local along=Down heading=$HEADING_DOWN
    ((food_row < START_ROW)) && along=Up heading=$HEADING_UP
    local offset
    offset=$(eye_top_in_head "$heading")
    hold "$along"
    wait_until 10 "the snake starting along the column" head_left_start
    release "$along"
    ((food_col == START_COL)) && return
    # Head positions from which the next boundary is the food row's.
    local low high
    if [ "$along" = Down ]; then
        low=$(($(cell_top $((food_row - 1))) + 2)) high=$(($(cell_top "$food_row") - 6))
    else
        low=$(($(cell_top "$food_row") + 6)) high=$(($(cell_top $((food_row + 1))) - 2))
    fi
    local top head_y
    for _ in $(seq 2000); do
        top=$(eyes_top "$START_COLUMN")
        ((top >= 0)) || fail "the head left its column before the turn"
        head_y=$((top - offset))
        if ((head_y >= low && head_y <= high)); then
            hold "$across"
            wait_until 10 "the snake turning toward the food" head_left_column
            release "$across"
            return
        fi
        sleep 0.01
    done
    fail "the head never came near row $food_row"
}

# The head's picture on the start cell before the first key; it changes
# with the heading as soon as a key is taken.
START_EYES=
head_left_start() {
    [ "$(eyes_box "$START_CELL_CLASSIC")" != "$START_EYES" ]
}

# Once the head runs along a row its eyes are outside the start column.
head_left_column() {
    (($(eyes_top "$START_COLUMN") < 0))
}

start_to_title
read_still_credit_line
INVITATION=$CREDIT_SHOWN
choose_variant F1
wait_until 10 "the food on the board" food_shown
LENGTH_ZERO=$(screen_digest "$CLASSIC_LENGTH")
CLOCK_ZERO=$(screen_digest "$CLASSIC_CLOCK")

# A play whose turn falls on the wrong boundary misses the food and ends
# at an edge; the next play puts the food elsewhere and tries again.
eaten=no
for attempt in 1 2 3; do
    read -r food_col food_row <<<"$(find_food)"
    [ -n "$food_col" ] || fail "no food on the board in play $attempt"
    START_EYES=$(eyes_box "$START_CELL_CLASSIC")
    steer_to "$food_col" "$food_row"
    # A loaded machine slows the frames: give the run across the board time.
    deadline=$((SECONDS + 120))
    while ((SECONDS < deadline)) && ! banner_is crashed; do
        if screen_differs "$CLASSIC_LENGTH" "$LENGTH_ZERO"; then
            eaten=yes
            break
        fi
        sleep 0.05
    done
    wait_until 120 "the crash banner at its full size" banner_is crashed
    [ "$eaten" = yes ] && break
    echo "play $attempt missed the food at $food_col,$food_row; a new play"
    press_until Return 20 "a new play" banner_is none
    wait_until 10 "the food of the new play" food_shown
done
[ "$eaten" = yes ] || fail "the snake never ate the food"
if screen_shows "$CLASSIC_CLOCK" "$CLOCK_ZERO"; then
    fail "the clock did not run during the play"
fi

press_until Return 20 "Enter starting a new play" banner_is none
wait_until 10 "the length counter back at 0" screen_shows "$CLASSIC_LENGTH" "$LENGTH_ZERO"
wait_until 10 "the clock back at 00:00" screen_shows "$CLASSIC_CLOCK" "$CLOCK_ZERO"
sleep 1.5
screen_shows "$CLASSIC_CLOCK" "$CLOCK_ZERO" || fail "the clock ran before the first key of the new play"

press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
[ ! -e "$WORK/game/$PROGRESS_FILE_NAME" ] || fail "the classic play wrote a progress file"

# The crash kept the snake's length and the play's seconds, dated today.
# The next title shows them just as a records file of the same values
# written by hand does, and not as one of a snake one segment longer.
length=$(sed -n 's/^klasyczny-waz \([0-9]*\) .*/\1/p' "$WORK/game/$RECORDS_FILE_NAME")
seconds=$(sed -n 's/^klasyczny-czas \([0-9]*\) .*/\1/p' "$WORK/game/$RECORDS_FILE_NAME")
[ -n "$length" ] && [ "$length" -ge 1 ] && [ -n "$seconds" ] && [ "$seconds" -ge 1 ] ||
    fail "the records file does not hold the play that ate: $(kept_records)"
expect_record_today klasyczny-waz "$length"
expect_record_today klasyczny-czas "$seconds"
expect_title_shows_records "$INVITATION" \
    "klasyczny-waz $length 2001-01-01\nklasyczny-czas $seconds 2001-01-01\n" \
    "klasyczny-waz $((length + 1)) 2001-01-01\nklasyczny-czas $seconds 2001-01-01\n" "a snake of $length"
echo "classic: steered, ate, crashed, started again at 0 and 00:00; the title shows the length $length"
