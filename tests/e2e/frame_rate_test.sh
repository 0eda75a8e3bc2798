#!/usr/bin/env bash
# The game runs at 60 frames a second whatever the screen does; Xvfb flips
# as fast as it can draw. The classic snake, sent up from its start cell,
# moves a pixel a frame and crashes at the top edge after 508 frames: the
# run must take 508/60 seconds within 3 %. The head's eyes (the only white
# on the board) are followed by the screen probe, which stamps every read
# with its own clock, so the test's own delays do not enter the figure.
source "$(dirname "$0")/lib.sh"
start_display
prepare_media

# Classic cells are 39 pixels from (185, 20); the start cell is column 10,
# row 13, and the head's run covers the column above it.
START_COLUMN=39x663+575+20
WHITE=225-255,225-255,225-255
FRAMES=508
TOLERANCE=0.03

# What is measured is the game's pacing, not its share of the processor:
# where the test may (as root), the game and its X server come before the
# test's own probes and scripts, and before whatever else the machine runs.
if [ "$(id -u)" -eq 0 ]; then
    renice -n -10 -p "$XVFB_PID" >/dev/null
    start_game nice -n -10
else
    start_game
fi
wait_for_window >/dev/null
wait_for_title
choose_variant F1
head_shown() {
    probe -c "$WHITE" "$START_COLUMN" | awk '{ exit !($5 > 0) }'
}
wait_until 20 "the head on its start cell" head_shown

# The head runs straight up, so one column of pixels through its eyes
# shows where it is: a read of a few kilobytes, which leaves the X server
# to the game. Long enough for the run at half speed, so a slow machine
# shows as a wrong rate and not as a cut record.
read -r _ _ _ _ _ eye_x _ < <(probe -c "$WHITE" "$START_COLUMN")
"$SCREEN_PROBE" track 22 -c "$WHITE" "1x663+$eye_x+20" >"$WORK/track" &
TRACK_PID=$!
sleep 0.5
hold Up
wait_until 60 "the crash banner" banner_is crashed
release Up
wait "$TRACK_PID" || fail "the screen probe could not follow the head"

# The head's run: from its first move off the start cell to the last
# position of its straight run up, where the crash froze it (then the head
# grows and the banner comes, and other white shows in the column). The
# rate is fitted over the middle of the run, clear of the head picture's
# changes at either end.
read -r rate seconds samples < <(awk '
    BEGIN { n = 0 }
    $2 > 0 {
        if (n == 0) { start = $4 + 0; t0 = $1 + 0 }
        t[n] = $1 - t0; y[n] = $4 + 0; n++
    }
    END {
        first = -1; last = -1
        for (i = 0; i < n; i++) {
            if (first < 0) {
                if (y[i] < start) first = last = i
            } else if (y[i] < y[last]) {
                last = i
            } else if (y[i] > y[last] + 2) {
                break
            }
        }
        for (i = first; first >= 0 && i <= last; i++) {
            if (y[i] > start - 30 || y[i] < start - 450) continue
            m++; st += t[i]; sy += y[i]; stt += t[i] * t[i]; sty += t[i] * y[i]
        }
        if (m < 50) { print 0, 0, m + 0; exit }
        slope = (m * sty - st * sy) / (m * stt - st * st)
        printf "%.3f %.3f %d\n", -slope, t[last] - t[first], m
    }' "$WORK/track")
echo "head moved at $rate pixels a second over $samples reads; the run to the crash took $seconds s" \
    "(508 frames at 60 a second: $(awk -v f="$FRAMES" 'BEGIN { printf "%.3f", f / 60 }') s)"
awk -v r="$rate" -v tol="$TOLERANCE" 'BEGIN { exit !(r > 60 * (1 - tol) && r < 60 * (1 + tol)) }' ||
    fail "the snake moved at $rate pixels a second, not 60 within 3 %"
awk -v s="$seconds" -v f="$FRAMES" -v tol="$TOLERANCE" 'BEGIN { exit !(s > f / 60 * (1 - tol) && s < f / 60 * (1 + tol)) }' ||
    fail "the run to the crash took $seconds s, not $FRAMES/60 s within 3 %"

press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
echo "frame rate: 60 frames a second under Xvfb"
