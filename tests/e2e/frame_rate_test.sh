#!/usr/bin/env bash
# The game keeps 60 steps a second whatever the machine does; a machine
# that cannot show every picture shows fewer, never a slower game. Measured
# as a player's desktop runs it: a screen of 1920 x 1080 with a small window
# manager (openbox), and two processes beside the game that want all of a
# core each, as a build beside it or ctest's other tests do. Nothing here is
# raised above them.
#
# - F1 on the title: the fade-out lasts 128 refreshes, 128/60 s within
#   10 %, from the key to the first frame of play.
# - In the window, then in full screen (F11): the classic snake, sent up
#   from its start cell, moves a pixel a frame and crashes at the top edge
#   after 508 frames; the run takes 508/60 s within 3 %. The head's eyes
#   (the only white on the board) are followed by the screen probe, which
#   stamps every read with its own clock, so the test's own delays do not
#   enter the figure.
source "$(dirname "$0")/lib.sh"
SCREEN_WIDTH=1920
SCREEN_HEIGHT=1080
start_display "${SCREEN_WIDTH}x$SCREEN_HEIGHT"
start_window_manager
prepare_media

FRAMES=508
RUN_TOLERANCE=0.03
FADE_TOLERANCE=0.10
# Classic cells are 39 pixels from (185, 20); the start cell is column 10,
# row 13, and the head's run covers the column above it.
START_COLUMN=39x663+575+20

BUSY_PIDS=()
keep_machine_busy() {
    for _ in 1 2; do
        sha256sum /dev/zero &
        BUSY_PIDS+=($!)
    done
}
trap 'kill "${BUSY_PIDS[@]}" 2>/dev/null || true; cleanup' EXIT

start_game
WINDOW=$(wait_for_window)
wait_until 60 "the title" screen_brightens "$(picture_region 320x1+350+330)" 0.2 1
keep_machine_busy

# --- The fade-out, from F1 to the first frame of play --------------------------
# The green heading of the classic panel, black on the title.
HEADING_GREEN=120-160,180-220,120-160
"$SCREEN_PROBE" track 12 -c "$HEADING_GREEN" "$(picture_region 110x20+41+378)" >"$WORK/fade" &
TRACK_PID=$!
sleep 0.5
xdotool keydown F1
pressed=$("$SCREEN_PROBE" clock)
wait "$TRACK_PID" || fail "the screen probe could not watch the fade-out"
xdotool keyup F1
fade=$(awk -v pressed="$pressed" '$2 > 100 { printf "%.3f\n", $1 - pressed; exit }' "$WORK/fade")
[ -n "$fade" ] || fail "F1 never led to the play screen"
echo "the fade-out took $fade s (128 refreshes: $(awk 'BEGIN { printf "%.3f", 128 / 60 }') s)"
awk -v s="$fade" -v tol="$FADE_TOLERANCE" 'BEGIN { exit !(s > 128 / 60 * (1 - tol) && s < 128 / 60 * (1 + tol)) }' ||
    fail "the fade-out took $fade s, not 128/60 s within 10 %"

# --- The run up, in the window and in full screen -----------------------------
# Where the picture's start column lies, followed up by one column of pixels
# through the head's eyes: a read of a few kilobytes, which leaves the X
# server to the game. Long enough for the run at half speed, so a slow
# machine shows as a wrong rate and not as a cut record. Leaves the rate in
# picture pixels a second and the run's seconds in RATE and RUN.
WHITE=225-255,225-255,225-255
run_up() {
    local column eye_x top height
    column=$(picture_region "$START_COLUMN")
    head_shown() {
        probe -c "$WHITE" "$column" | awk '{ exit !($5 > 0) }'
    }
    wait_until 20 "the head on its start cell" head_shown
    read -r _ _ _ _ _ eye_x _ < <(probe -c "$WHITE" "$column")
    read -r height top < <(echo "$column" | awk -F'[x+]' '{ print $2, $4 }')
    "$SCREEN_PROBE" track 22 -c "$WHITE" "1x$height+$eye_x+$top" >"$WORK/track" &
    TRACK_PID=$!
    sleep 0.5
    hold Up
    wait_until 60 "the crash banner" banner_is crashed
    release Up
    wait "$TRACK_PID" || fail "the screen probe could not follow the head"

    # The head's run: from its first move off the start cell to the last
    # position of its straight run up, where the crash froze it (then the
    # head grows and the banner comes, and other white shows in the
    # column). The rate is fitted over the middle of the run, clear of the
    # head picture's changes at either end.
    read -r RATE RUN samples < <(awk -v s="$SCALE" '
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
                } else if (y[i] > y[last] + 2 * s) {
                    break
                }
            }
            for (i = first; first >= 0 && i <= last; i++) {
                if (y[i] > start - 30 * s || y[i] < start - 450 * s) continue
                m++; st += t[i]; sy += y[i]; stt += t[i] * t[i]; sty += t[i] * y[i]
            }
            if (m < 20) { print 0, 0, m + 0; exit }
            slope = (m * sty - st * sy) / (m * stt - st * st)
            printf "%.3f %.3f %d\n", -slope / s, t[last] - t[first], m
        }' "$WORK/track")
    echo "$1: the head moved at $RATE pixels a second over $samples reads; the run to the crash took $RUN s" \
        "(508 frames at 60 a second: $(awk -v f="$FRAMES" 'BEGIN { printf "%.3f", f / 60 }') s)"
    awk -v r="$RATE" -v tol="$RUN_TOLERANCE" 'BEGIN { exit !(r > 60 * (1 - tol) && r < 60 * (1 + tol)) }' ||
        fail "$1: the snake moved at $RATE pixels a second, not 60 within 3 %"
    awk -v s="$RUN" -v f="$FRAMES" -v tol="$RUN_TOLERANCE" 'BEGIN { exit !(s > f / 60 * (1 - tol) && s < f / 60 * (1 + tol)) }' ||
        fail "$1: the run to the crash took $RUN s, not $FRAMES/60 s within 3 %"
}

banner_region() {
    BANNER_END=$(picture_region 20x30+354+305)
}
banner_region
run_up "in the window"

# A new play, then full screen: 1080/700 of the picture, centred.
press_until Return 20 "a new play after the crash" banner_is none
press F11
wait_until 10 "the window filling the screen" window_is "${SCREEN_WIDTH}x$SCREEN_HEIGHT"
SCALE=$(awk -v h="$SCREEN_HEIGHT" 'BEGIN { print h / 700 }')
OFFSET_X=$(((SCREEN_WIDTH - (SCREEN_HEIGHT * 1020 + 350) / 700) / 2))
banner_region
# Scaled and smoothed, the eyes keep a little less of their white.
WHITE=200-255,200-255,200-255
run_up "in full screen"

press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
echo "frame rate: 60 steps a second beside two busy processes, in a window and in full screen"
