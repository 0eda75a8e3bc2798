#!/usr/bin/env bash
# The player's own game, from outside: a tap of 80 ms in the middle of a
# classic move turns the snake at the next cell boundary; another window
# taking the focus (a window manager running) pauses a labyrinth play and
# its countdown stands still; the settings screen changes the volume (heard
# through OpenAL Soft's wave backend) and the up arrow's second key, both
# kept through a restart; and the settings screen reads in Polish and in
# English (OCR of the real window, scaled up).
source "$(dirname "$0")/lib.sh"
# Room for the window and a window manager's frame round it: the picture
# keeps its own size, where the window manager puts it.
start_display 1280x900
prepare_media

# --- A tap between two boundaries -----------------------------------------------

# Classic cells are 39 pixels from (185, 20); the head starts on column 10,
# row 13 and the first Right sends it along the row.
CELL=39
cell_left() { echo $((185 + CELL * $1)); }
cell_top() { echo $((20 + CELL * $1)); }
START_ROW_REGION="819x${CELL}+185+$(cell_top 13)"
ABOVE_START_ROW="819x$(($(cell_top 13) - 20))+185+20"
WHITE=225-255,225-255,225-255
# The left edge of the eyes (the only white on the board) in a region, or -1.
eyes_left() {
    probe -c "$WHITE" "$1" | awk '{ print $6 }'
}
eyes_above_start_row() {
    (($(eyes_left "$ABOVE_START_ROW") >= 0))
}

# The eyes sit this far right of the head's corner while it heads right.
eyes_offset_heading_right() {
    "$CONVERT" "$WORK/game/media/el.png" -crop "40x40+0+$((40 * 3))" +repage txt:- |
        awk -v cell="$CELL" 'NR > 1 {
            split($1, at, "[,:]"); split($2, c, "[(),]")
            if (c[2] >= 225 && c[3] >= 225 && c[4] >= 225 && c[5] > 200 && (left == "" || at[1] < left)) left = at[1]
        } END { print int(left * cell / 40) }'
}

tap_in_the_middle_of_a_move() {
    local offset head_x phase column
    offset=$(eyes_offset_heading_right)
    start_to_title
    choose_variant F1
    press Right
    for _ in $(seq 2000); do
        head_x=$(($(eyes_left "$START_ROW_REGION") - offset))
        phase=$(((head_x - 185) % CELL))
        # Early in a move, so that the tap ends long before its boundary
        # even on a loaded machine, and well before the last columns.
        if ((head_x > $(cell_left 10) && phase >= 3 && phase <= 10 && head_x < $(cell_left 17))); then
            column=$(((head_x - 185) / CELL + 1))
            xdotool keydown Up
            sleep 0.08
            xdotool keyup Up
            wait_until 10 "the snake turning up after the tap" eyes_above_start_row
            local turned_x
            turned_x=$(($(eyes_left "$ABOVE_START_ROW") - offset))
            # The head runs up the column of the boundary after the tap (its
            # eyes as the up picture sits them, within the cell).
            ((turned_x >= $(cell_left "$column") - CELL / 2 && turned_x < $(cell_left "$column") + CELL / 2)) ||
                fail "the head turned at x $turned_x, not on the boundary of column $column"
            echo "tapped Up for 80 ms ${phase} pixels into a move: the head turned up at column $column"
            press_until_exit Escape
            return 0
        fi
        sleep 0.005
    done
    fail "the head never came to the middle of a move"
}

# --- The window left --------------------------------------------------------------

other_window_shown() {
    xdotool search --name '^xmessage$' >/dev/null 2>&1
}

# Two items far off keep the level going; the head runs right from (10, 13).
focus_pauses_the_labyrinth() {
    start_window_manager
    use_levels "0,0=1 20,0=1"
    start_game
    local window other clock pause_region unpaused
    window=$(wait_for_window)
    WINDOW=$window
    wait_until 60 "the title" screen_brightens "$(picture_region 320x1+350+330)" 0.2 1
    for _ in $(seq 20); do
        press F2
        screen_brightens "$(picture_region "$PLAY_SCREEN_BOARD")" 0.15 20 && break
    done
    clock=$(picture_region "$LABYRINTH_CLOCK")
    pause_region=$(picture_region 280x75+450+310)
    # A move starts the countdown.
    local clock_at_rest
    clock_at_rest=$(screen_digest "$clock")
    press_until Right 30 "the countdown running" screen_differs "$clock" "$clock_at_rest"
    unpaused=$(screen_digest "$pause_region")

    xmessage -geometry +0+0 "a message from elsewhere" 2>/dev/null &
    local message_pid=$!
    wait_until 20 "the other window" other_window_shown
    other=$(xdotool search --name '^xmessage$' | head -n 1)
    xdotool windowactivate --sync "$other" 2>/dev/null || xdotool windowfocus --sync "$other"
    wait_until 10 "the pause when the window lost the focus" screen_differs "$pause_region" "$unpaused"
    local paused_clock
    paused_clock=$(screen_digest "$clock")
    sleep 2.5
    screen_shows "$clock" "$paused_clock" || fail "the countdown ran on while the window was left"
    echo "another window took the focus: the labyrinth paused, its countdown stood still for 2.5 s"

    kill "$message_pid" 2>/dev/null || true
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    press_until Return 10 "the pause ended" screen_shows "$pause_region" "$unpaused"
    wait_until 10 "the countdown running again" screen_differs "$clock" "$paused_clock"
    press_until_exit Escape
    [ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
    kill "$WINDOW_MANAGER_PID" 2>/dev/null || true
    wait "$WINDOW_MANAGER_PID" 2>/dev/null || true
    WINDOW_MANAGER_PID=
}

# --- The settings screen ------------------------------------------------------------

SETTINGS_HEADING=300x40+360+22
SETTINGS_ROWS=780x520+120+66
settings_shown() {
    # The heading's green, where the title has none.
    probe -c 30-80,120-180,30-80 "$SETTINGS_HEADING" | awk '{ exit !($5 > 50) }'
}
open_settings() {
    press_until F3 20 "the settings screen" settings_shown
    settle "$SETTINGS_ROWS"
}
# A key pressed on the settings screen, its effect drawn before the next.
press_on_settings() {
    local before
    before=$(screen_digest "$SETTINGS_ROWS")
    press "$1"
    wait_until 10 "$1 acting on the settings" screen_differs "$SETTINGS_ROWS" "$before"
}

# The peaks of the sounds in a recording, one line each: a sound starts
# where the level rises above a threshold after a tenth of a second of
# quiet.
sound_peaks() {
    sox "$1" -t dat - remix 1 2>/dev/null | awk '
        $1 ~ /^;/ { next }
        { t = $1; level = $2 < 0 ? -$2 : $2 }
        level > 0.002 { if (t - last > 0.1) { if (n) print peak; n++; peak = 0 } last = t; if (level > peak) peak = level }
        END { if (n) print peak }'
}

RECORDED="$WORK/settings.wav"
settings_change_the_volume_and_a_key() {
    capture_sound_to "$RECORDED"
    start_to_title
    open_settings
    # 100 % down to 50 %, a sound at every step, each let die away (the
    # eating sound lasts half a second) before the next.
    for _ in 1 2 3 4 5; do
        press_on_settings Left
        sleep 0.7
    done
    # Down to the up arrow's second key, Enter, then I.
    for _ in 1 2 3 4 5; do
        press_on_settings Down
    done
    press_on_settings Return
    press_on_settings i
    leave_settings
    press_until_exit Escape
    [ "$GAME_STATUS" -eq 0 ] || fail "leaving the settings: exit status $GAME_STATUS"
    local file="$WORK/game/media/settings.ini"
    grep -qx 'volume = 50' "$file" || fail "the volume is not kept: $(cat "$file")"
    grep -qx 'key_up = i' "$file" || fail "the up arrow's key is not kept: $(cat "$file")"

    mapfile -t PEAKS < <(sound_peaks "$RECORDED")
    ((${#PEAKS[@]} == 5)) || fail "${#PEAKS[@]} sounds heard at the five steps, not five: ${PEAKS[*]}"
    # The fifth step's sound at 50 % is 5/9 of the first's at 90 %.
    awk -v a="${PEAKS[0]}" -v b="${PEAKS[4]}" 'BEGIN { r = b / a; exit !(r > 0.5 && r < 0.62) }' ||
        fail "the volume did not follow the steps: peaks ${PEAKS[*]}"
    echo "the volume down to 50 % in five steps, each heard: peaks ${PEAKS[*]}"
}

title_shown_again() {
    ! settings_shown && screen_brightens 320x1+350+330 0.2 1
}
# Once: a second Esc would leave the title, and the game.
leave_settings() {
    press Escape
    wait_until 20 "back on the title" title_shown_again
}

both_kept_through_a_restart() {
    local again="$WORK/again.wav"
    capture_sound_to "$again"
    use_levels "0,0=1 20,0=1"
    start_to_title
    open_settings
    # From a kept 50 % one step up to 60 %, heard; from 100 % it would be
    # none.
    press_on_settings Right
    leave_settings
    choose_variant F2
    local above
    above=$(screen_digest "$(cell_inside 10 12)")
    press_until i 20 "the head sent up by I" screen_differs "$(cell_inside 10 12)" "$above"
    press_until_exit Escape
    [ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
    local peak
    peak=$(sound_peaks "$again" | head -n 1)
    [ -n "$peak" ] || fail "no sound at the step up from the kept volume"
    awk -v a="${PEAKS[0]}" -v b="$peak" 'BEGIN { r = b / a; exit !(r > 0.6 && r < 0.73) }' ||
        fail "the step after the restart sounds at $peak, not 6/9 of ${PEAKS[0]}"
    echo "after a restart: a step up from the kept 50 % heard at 60 % ($peak), and I moved the head up"
}

# --- The settings screen read in both languages -------------------------------------------

words_on_settings() { words_on_screen 900x680+60+14; }

settings_read_in() {
    local language=$1 words read
    shift
    GAME_LOCALE=("$@")
    start_to_title
    open_settings
    read=$(words_on_settings)
    for words in "${EXPECTED[@]}"; do
        [[ $read == *"$words"* ]] || fail "$language: the settings do not read '$words': '$read'"
    done
    leave_settings
    press_until_exit Escape
    echo "$language: the settings read '$read'"
}

tap_in_the_middle_of_a_move
focus_pauses_the_labyrinth
settings_change_the_volume_and_a_key
both_kept_through_a_restart
unset ALSOFT_CONF
rm -f "$WORK/game/media/settings.ini"
# Words without Polish letters, which the English reader drops or changes.
EXPECTED=(ustawienia klawiszpauza klawiszwlewo brak jakpoostatnimf11 escpowr)
settings_read_in Polish LANG=C
# (The chosen row's frame can hide its name from the reader.)
EXPECTED=(settings turns remembered pausewhenthewindowisleft language keyup none asthelastf11leftit)
settings_read_in English LANG=en_GB.UTF-8
