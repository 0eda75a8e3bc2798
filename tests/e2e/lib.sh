# Shared by the end-to-end tests: each runs the real binary in a window on
# its own Xvfb screen, from a scratch folder holding a copy of media/.
# Usage in a test: source lib.sh "$@"   (arguments: the binary, the
# repository, the close-button client, the screen probe)

set -euo pipefail

GAME=$(realpath "$1")
REPOSITORY=$(realpath "$2")
SEND_CLOSE=${3:-}
SCREEN_PROBE=${4:-}
CONVERT=/usr/bin/convert
WORK=$(mktemp -d /tmp/glidora-e2e-XXXXXX)
XVFB_PID=
GAME_PID=
PROBE_PID=
WINDOW_MANAGER_PID=

# Ends the X server and waits for it to be gone, so the next test cannot
# mistake a dying server for its own. A SIGTERM that comes just before the
# server goes to sleep is acted on only when it next wakes, which an idle
# server may not do for many minutes: after five seconds it is killed
# outright, and its lock and socket are taken away with it.
stop_x_server() {
    kill "$XVFB_PID" 2>/dev/null || true
    for _ in $(seq 50); do
        x_server_running || break
        sleep 0.1
    done
    if x_server_running; then
        kill -KILL "$XVFB_PID" 2>/dev/null || true
        rm -f "/tmp/.X${DISPLAY#:}-lock" "/tmp/.X11-unix/X${DISPLAY#:}"
    fi
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
}

# Ended but not yet waited for is not running.
x_server_running() {
    local state
    state=$(ps -o stat= -p "$XVFB_PID" 2>/dev/null) || return 1
    [[ $state != Z* ]]
}

cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
    stop_sound_server
    [ -n "$PROBE_PID" ] && kill "$PROBE_PID" 2>/dev/null || true
    [ -n "$WINDOW_MANAGER_PID" ] && kill "$WINDOW_MANAGER_PID" 2>/dev/null || true
    [ -z "$XVFB_PID" ] || stop_x_server
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A private X screen of the window's size and depth, or of the size given.
start_display() {
    local number
    for number in $(seq 90 140); do
        if [ ! -e "/tmp/.X11-unix/X$number" ] && [ ! -e "/tmp/.X$number-lock" ]; then
            Xvfb ":$number" -screen 0 "${1:-1020x700}x24" -nolisten tcp >/dev/null 2>&1 &
            XVFB_PID=$!
            export DISPLAY=":$number"
            # Up to half a minute: a loaded machine starts a server slowly.
            for _ in $(seq 300); do
                kill -0 "$XVFB_PID" 2>/dev/null || break
                if xdpyinfo >/dev/null 2>&1; then
                    sleep 0.2
                    if kill -0 "$XVFB_PID" 2>/dev/null; then
                        start_probe
                        return 0
                    fi
                    break
                fi
                sleep 0.1
            done
            # Lost the race for this number to another server: try the next.
            if ! kill -0 "$XVFB_PID" 2>/dev/null; then
                XVFB_PID=
                continue
            fi
            fail "Xvfb did not start on :$number"
        fi
    done
    fail "no free X display number"
}

# A small window manager (openbox) on the test's screen, as a desktop has.
start_window_manager() {
    openbox >/dev/null 2>&1 &
    WINDOW_MANAGER_PID=$!
    wait_until 20 "the window manager" window_manager_running
}

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Ends the X server under whatever runs on it, as a crashed or ended
# session does, and the screen probe with it; start_display starts another.
kill_display() {
    stop_x_server
    exec 7>&- 8<&-
    kill "$PROBE_PID" 2>/dev/null || true
    wait "$PROBE_PID" 2>/dev/null || true
    PROBE_PID=
    rm -f "$WORK/probe.in" "$WORK/probe.out"
}

# The game's own folder: media/ copied, so each test may change it.
prepare_media() {
    mkdir -p "$WORK/game"
    cp -r "$REPOSITORY/media" "$WORK/game/media"
    rm -rf "$WORK/game/media/stg.txt" "$WORK/game/media/rekordy.txt" "$WORK/game/media/settings.ini" \
        "$WORK/game/media"/stg-*.txt "$WORK/game/media/levels"
}

# The game speaks the language of its locale, whatever the tests run in:
# the texts as written (C.UTF-8), unless a test names other settings here
# or runs the game through an env that sets them.
GAME_LOCALE=(LANG=C.UTF-8)

# Any arguments go before the binary: a command to run it through. The
# game's own options, if any, are GAME_OPTIONS.
GAME_OPTIONS=()
start_game() {
    (cd "$WORK/game" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${GAME_LOCALE[@]}" "$@" "$GAME" \
        "${GAME_OPTIONS[@]}" >"$WORK/stdout" 2>"$WORK/stderr") &
    GAME_PID=$!
}

# The game's window id, once it is mapped.
wait_for_window() {
    local id
    for _ in $(seq 300); do
        if ! kill -0 "$GAME_PID" 2>/dev/null; then
            fail "the game ended before its window appeared: $(grep -v '^ALSA\|^AL lib' "$WORK/stderr")"
        fi
        id=$(xdotool search --onlyvisible --name glidora 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            xdotool windowfocus --sync "$id" 2>/dev/null || true
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "the window never appeared; X windows: $(xwininfo -root -children 2>&1 | tail -n +5)"
}

# Holds a key long enough for a polling loop to see it.
press() {
    xdotool keydown "$1"
    sleep 0.25
    xdotool keyup "$1"
}

# Presses a key again and again until the game has ended: a press that
# falls into a fade, which polls nothing, is lost.
press_until_exit() {
    for _ in $(seq 40); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        press "$1"
        sleep 0.25
    done
    wait_for_exit
}

# Presses a variant key until the play screen shows.
choose_variant() {
    for _ in $(seq 20); do
        press "$1"
        if screen_brightens "$PLAY_SCREEN_BOARD" 0.15 20; then
            return 0
        fi
    done
    fail "$1 never started a play"
}

# Waits for the game to end and leaves its exit status in GAME_STATUS.
wait_for_exit() {
    local seconds=${1:-20}
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$GAME_PID" 2>/dev/null; then
            GAME_STATUS=0
            wait "$GAME_PID" || GAME_STATUS=$?
            GAME_PID=
            return 0
        fi
        sleep 0.1
    done
    fail "the game did not end within $seconds seconds"
}

screenshot() {
    import -window root "$1"
}

# "r g b" of one pixel of a picture.
pixel() {
    "$CONVERT" "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)] %[fx:int(255*p{$2,$3}.g+0.5)] %[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# Mean brightness (0 to 1) of a region of a picture.
brightness() {
    "$CONVERT" "$1" -crop "$2" +repage -colorspace Gray -format '%[fx:mean]' info:
}

# Whether a region of the screen grows brighter than a threshold within a
# number of looks: the fades and the first frames take their time on a
# software display.
screen_brightens() {
    local geometry=$1 threshold=$2 tries=$3
    for _ in $(seq "$tries"); do
        if awk -v m="$(screen_brightness "$geometry")" -v t="$threshold" 'BEGIN { exit !(m > t) }'; then
            return 0
        fi
        sleep 0.25
    done
    return 1
}

# A minute at most: on a loaded machine the start-up alone can take a good
# part of it.
wait_for_brightness() {
    screen_brightens "$1" "$2" 240 || fail "$3 never appeared"
}

# The title has faded in once its menu frame's line is lit.
wait_for_title() {
    wait_for_brightness 320x1+350+330 0.2 "the title"
}

# The play screen is up once the board's backdrop is drawn.
PLAY_SCREEN_BOARD=200x200+600+200
wait_for_play_screen() {
    wait_for_brightness "$PLAY_SCREEN_BOARD" 0.15 "the play screen"
}

# The title is back after a play: its menu frame's line lit, and black
# where the play screen's board was.
title_back() {
    screen_brightens 320x1+350+330 0.2 1 && ! screen_brightens "$PLAY_SCREEN_BOARD" 0.15 1
}

# How many pixels of a region are clearly green (green above red and blue
# by a margin).
green_pixels() {
    local picture=$1 geometry=$2
    "$CONVERT" "$picture" -crop "$geometry" +repage -fx 'g > r + 0.08 && g > b + 0.08 ? 1 : 0' \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

# --- Reading the live screen ------------------------------------------------
# The probe answers for each region (WxH+X+Y) of the screen: mean red, green
# and blue, a digest of its pixels, and the count and bounding box of the
# pixels inside an optional colour box.

# One probe runs beside the X server and answers through two pipes, which
# (unlike a coprocess's) command substitutions inherit.
start_probe() {
    mkfifo "$WORK/probe.in" "$WORK/probe.out"
    "$SCREEN_PROBE" <"$WORK/probe.in" >"$WORK/probe.out" &
    PROBE_PID=$!
    exec 7>"$WORK/probe.in" 8<"$WORK/probe.out"
}

# probe [-c R0-R1,G0-G1,B0-B1] WxH+X+Y...: a line per region.
probe() {
    local word line regions=0
    for word in "$@"; do
        [[ $word == *x*+*+* ]] && regions=$((regions + 1))
    done
    echo "$*" >&7
    for _ in $(seq "$regions"); do
        read -r line <&8 || fail "the screen probe has stopped"
        [ "$line" != error ] || fail "the screen probe cannot read its regions"
        echo "$line"
    done
}

screen_mean() {
    probe "$1" | awk '{ print $1, $2, $3 }'
}

screen_digest() {
    probe "$1" | awk '{ print $4 }'
}

# Mean brightness (0 to 1) of a region, as the eye weighs the channels.
screen_brightness() {
    probe "$1" | awk '{ printf "%.4f\n", (0.2126 * $1 + 0.7152 * $2 + 0.0722 * $3) / 255 }'
}

# Whether a region shows exactly the picture a digest was taken of.
screen_shows() {
    [ "$(screen_digest "$1")" = "$2" ]
}

screen_differs() {
    [ "$(screen_digest "$1")" != "$2" ]
}

# Waits until a region of the screen stays the same for half a second: a
# fade or a move has ended.
settle() {
    local before
    before=$(screen_digest "$1")
    for _ in $(seq 40); do
        sleep 0.5
        if screen_shows "$1" "$before"; then
            return 0
        fi
        before=$(screen_digest "$1")
    done
    fail "the screen never came to rest in $1"
}

# Polls a condition until it holds or the time runs out; no test waits a
# fixed time for the game. Usage: wait_until SECONDS "what" command...
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what: not within $seconds seconds"
        sleep 0.05
    done
}

# A key down until it is released: the game polls, so a key counts only
# while it is down at a poll.
hold() {
    xdotool keydown "$1"
}

release() {
    xdotool keyup "$1"
}

# Presses a key again and again until a condition holds: a press that falls
# into a frame the game does not poll for that key is lost. The condition
# must last once it holds (a banner, the next level): between two looks of
# this loop lie a press and the start of a few programs, most of a second
# on a loaded machine, and a picture shown for less can fall between them.
press_until() {
    local key=$1 seconds=$2 what=$3
    shift 3
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what: not within $seconds seconds of pressing $key"
        press "$key"
        sleep 0.1
    done
}

# Presses a key again and again until a region shows a picture, however
# briefly: the probe watches the region without a pause from before the
# first press, so a picture that lasts only a moment after the key (the
# board-fill transition) cannot fall between two looks.
press_until_shown() {
    local key=$1 seconds=$2 what=$3 region=$4 digest=$5 answer
    echo "watch $seconds $digest $region" >&7
    until read -r -t 0 -u 8; do
        press "$key"
        sleep 0.1
    done
    read -r answer <&8 || fail "the screen probe has stopped"
    [ "$answer" != error ] || fail "the screen probe cannot watch $region"
    [ "$answer" = shown ] || fail "$what: not within $seconds seconds of pressing $key"
}

# --- The picture wherever the window lies ------------------------------------

# The top-left corner of the inside of the window WINDOW on the screen, and
# its size.
window_geometry() {
    xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

window_is() {
    [ "$(window_geometry | awk '{ print $3 "x" $4 }')" = "$1" ]
}

# A region of the 1020 x 700 picture (WxH+X+Y) where the window shows it:
# scaled by the picture's scale and moved by its place in the window.
SCALE=1
OFFSET_X=0
OFFSET_Y=0
picture_region() {
    local x y w h
    read -r x y w h < <(window_geometry)
    awk -v r="$1" -v s="$SCALE" -v ox=$((x + OFFSET_X)) -v oy=$((y + OFFSET_Y)) 'BEGIN {
        split(r, p, "[x+]")
        printf "%dx%d+%d+%d\n", p[1] * s, p[2] * s, ox + p[3] * s, oy + p[4] * s
    }'
}

# Starts the game (through a command, where arguments name one) and waits
# for the title.
# The words of a region of the screen as tesseract reads them, scaled up
# and dark on light: lower case, letters and digits only, run together.
words_on_screen() {
    screenshot "$WORK/screen.png"
    "$CONVERT" "$WORK/screen.png" -crop "$1" +repage -filter Lanczos -resize 300% -colorspace Gray \
        -negate "$WORK/ocr.png"
    OMP_THREAD_LIMIT=1 tesseract "$WORK/ocr.png" - --psm 6 2>/dev/null | tr '[:upper:]' '[:lower:]' | tr -cd 'a-z0-9'
}

start_to_title() {
    start_game "$@"
    wait_for_window >/dev/null
    wait_for_title
}

# --- The play screens ----------------------------------------------------------

# The labyrinth's cells are 40 pixels from (170, 10). Each tile keeps a
# one-pixel transparent margin, so the inside of a cell shows a tile the same
# wherever it lies.
cell_inside() {
    echo "36x36+$((172 + 40 * $1))+$((12 + 40 * $2))"
}

cell_whole() {
    echo "40x40+$((170 + 40 * $1))+$((10 + 40 * $2))"
}

LABYRINTH_CAPTION=150x32+13+213
LABYRINTH_CLOCK=110x34+20+350
LABYRINTH_FOOD_COUNT=40x30+65+292
START_CELL=$(cell_whole 10 13)
CLASSIC_LENGTH=60x30+66+185
CLASSIC_CLOCK=115x34+25+280
# The banner's left end, reached when it has grown to its full size.
BANNER_END=20x30+354+305

# Which banner is shown, told by its colour: cleared, crashed, time-up,
# game-end, won (the victory's gold), or none while the board shows there.
banner() {
    screen_mean "$BANNER_END" | awk '{
        r = $1; g = $2; b = $3
        if (g > r + 40 && g > b + 40) print "cleared"
        else if (b > g + 40 && r > g + 20) print "game-end"
        else if (r > 150 && g > 155 && b < 110) print "won"
        else if (r > 150 && g > 90 && b < 90) print "time-up"
        else if (r > 150 && g < 90 && b < 90) print "crashed"
        else print "none"
    }'
}

banner_is() {
    [ "$(banner)" = "$1" ]
}

# A life icon in slot i (0 to 4) of the labyrinth's lives row: red stands
# out of the panel where the icon's own part shows.
life_shown() {
    screen_mean "10x10+$((17 + 28 * $1))+184" | awk '{ exit !($1 > 120 && $1 > $2 + 60) }'
}

lives_shown() {
    local count=0 slot
    for slot in 0 1 2 3 4; do
        life_shown "$slot" && count=$((count + 1))
    done
    echo "$count"
}

# --- The level editor ------------------------------------------------------

# Where the mouse points at a cell of the editor's board (the labyrinth's),
# in screen pixels of a window at its own size in the top-left corner.
cell_centre() {
    echo "$((190 + 40 * $1)) $((30 + 40 * $2))"
}

click_cell() {
    # shellcheck disable=SC2046 # two coordinates
    xdotool mousemove $(cell_centre "$1" "$2") click "${3:-1}"
}

# The editor's side panel: the set's name and the level, and the proof.
EDITOR_SET_PANEL=150x62+10+168
EDITOR_PROOF_PANEL=150x122+10+358

# --- Data files in the scratch folder ---------------------------------------

# One labyrinth level: 17 CR LF lines of 21 codes, three characters each,
# all 0 but the cells listed as col,row=code.
level_block() {
    awk -v cells="$*" 'BEGIN {
        n = split(cells, list, " ")
        for (i = 1; i <= n; i++) {
            split(list[i], part, "[,=]")
            code[part[1] "," part[2]] = part[3]
        }
        for (row = 0; row < 17; row++) {
            for (col = 0; col < 21; col++)
                printf "%3d", ((col "," row) in code) ? code[col "," row] : 0
            printf "\r\n"
        }
    }'
}

# The game's level file, one argument per level, each block followed by
# its empty line: use_levels "11,13=2 0,0=3" "11,13=1".
use_levels() {
    local file="$WORK/game/media/mapy.txt" cells
    : >"$file"
    for cells in "$@"; do
        level_block "$cells" >>"$file"
        printf '\r\n' >>"$file"
    done
}

PROGRESS_FILE_NAME=media/stg.txt

use_progress() {
    printf '%s' "$1" >"$WORK/game/$PROGRESS_FILE_NAME"
}

saved_progress() {
    cat "$WORK/game/$PROGRESS_FILE_NAME" 2>/dev/null || echo "(no progress file)"
}

expect_saved() {
    [ "$(saved_progress)" = "$1" ] || fail "$2: saved '$(saved_progress)' instead of '$1'"
}

# --- The records and the title's first credit line --------------------------

RECORDS_FILE_NAME=media/rekordy.txt
# The first credit line, above the second (the way out) at y 460.
CREDIT_LINE=1000x24+10+434

use_records() {
    printf '%b' "$1" >"$WORK/game/$RECORDS_FILE_NAME"
}

kept_records() {
    cat "$WORK/game/$RECORDS_FILE_NAME" 2>/dev/null || echo "(no records file)"
}

# The title is drawn once and then stands still until a key: its credit
# line is taken once it has not changed for a second and a half. Leaves
# the digest in CREDIT_SHOWN.
read_still_credit_line() {
    local last="" now same=0
    for _ in $(seq 600); do
        now=$(screen_digest "$CREDIT_LINE")
        if [ "$now" = "$last" ]; then
            same=$((same + 1))
        else
            same=0 last=$now
        fi
        if ((same >= 15)); then
            CREDIT_SHOWN=$now
            return 0
        fi
        sleep 0.1
    done
    fail "the title's credit line never stood still"
}

# Starts the game on the records file as it is, reads the title's credit
# line and leaves with Esc.
credit_line_of_a_start() {
    start_to_title
    read_still_credit_line
    press_until_exit Escape
    [ "$GAME_STATUS" -eq 0 ] || fail "leaving the title: exit status $GAME_STATUS"
}

# Starts the game and waits for the title to show the credit line of a
# digest, then leaves with Esc.
expect_credit_line() {
    start_to_title
    wait_until 30 "$2" screen_shows "$CREDIT_LINE" "$1"
    press_until_exit Escape
    [ "$GAME_STATUS" -eq 0 ] || fail "leaving the title: exit status $GAME_STATUS"
}

# After a run that set records, the next title's credit line is no longer
# the invitation: it is the line a records file of the same values written
# by hand gives, and not the line of one that differs from them.
# Usage: expect_title_shows_records INVITATION SAME OTHER WHAT
expect_title_shows_records() {
    local invitation=$1 same=$2 other=$3 what=$4 shown
    credit_line_of_a_start
    shown=$CREDIT_SHOWN
    [ "$shown" != "$invitation" ] || fail "the title still invites to play after $what"
    use_records "$same"
    expect_credit_line "$shown" "the title of hand-written records of $what"
    use_records "$other"
    credit_line_of_a_start
    [ "$CREDIT_SHOWN" != "$shown" ] || fail "other records show as $what does"
}

# A record line of the file, dated today (the day may turn during a run).
expect_record_today() {
    local name=$1 value=$2 line
    line=$(grep "^$name " "$WORK/game/$RECORDS_FILE_NAME" 2>/dev/null) ||
        fail "no $name in the records file: $(kept_records)"
    case $line in
        "$name $value $TODAY_AT_START" | "$name $value $(date +%F)") ;;
        *) fail "the records file says '$line' instead of '$name $value' dated today" ;;
    esac
}
TODAY_AT_START=$(date +%F)

# --- Sound -------------------------------------------------------------------

# OpenAL Soft's wave backend writes everything the game plays to a file, in
# real time, from the moment the device opens. Allegro asks a sound server
# and ALSA before OpenAL: on a machine with either, the game finds neither.
capture_sound_to() {
    cat >"$WORK/alsoft.conf" <<CONF
drivers = wave
[wave]
file = $1
CONF
    export ALSOFT_CONF="$WORK/alsoft.conf"
    export PULSE_SERVER="unix:$WORK/no-sound-server"
    export ALSA_CONFIG_PATH=/dev/null
}

# What a player with a sound server hears (PulseAudio, or PipeWire speaking
# its protocol: every desktop's), the driver Allegro asks first: a private
# server of the test's own plays into a sink with no card behind it, in
# real time, and PulseAudio's recorder writes what that sink plays to the
# file, from now on, as 32-bit float stereo at 44100 frames a second, the
# wave capture's own form. end_sound_capture closes the file.
SOUND_SERVER_PID=
SOUND_RECORDER_PID=
capture_server_sound_to() {
    local runtime="$WORK/sound-server"
    mkdir -p "$runtime"
    export PULSE_SERVER="unix:$runtime/native"
    unset ALSA_CONFIG_PATH ALSOFT_CONF
    if [ -z "$SOUND_SERVER_PID" ]; then
        # Nothing of the desktop's: no default script, no autospawn, no
        # exit when idle, its state kept in the test's folder (as root it
        # warns that it is meant for users, which it is here too).
        env HOME="$runtime" XDG_RUNTIME_DIR="$runtime" PULSE_RUNTIME_PATH="$runtime" \
            pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no \
            -L "module-null-sink sink_name=heard rate=44100 channels=2" \
            -L "module-native-protocol-unix socket=$runtime/native auth-anonymous=1" \
            >"$WORK/sound-server.log" 2>&1 &
        SOUND_SERVER_PID=$!
        wait_until 20 "the sound server" sound_server_answers
    fi
    parec --device=heard.monitor --format=float32le --rate=44100 --channels=2 --file-format=wav "$1" \
        2>>"$WORK/sound-server.log" &
    SOUND_RECORDER_PID=$!
    wait_until 20 "the sound server's recorder" test -s "$1"
}

# The recording made whole: a server's recorder writes the length of what
# it holds into the file's header as it ends; the wave capture's file is
# whole once the game has closed its sound device.
end_sound_capture() {
    [ -n "$SOUND_RECORDER_PID" ] || return 0
    kill -INT "$SOUND_RECORDER_PID" 2>/dev/null || true
    wait "$SOUND_RECORDER_PID" 2>/dev/null || true
    SOUND_RECORDER_PID=
}

sound_server_answers() {
    pactl info >/dev/null 2>&1
}

# The game's sound reached the server through Allegro's own PulseAudio
# driver, the stream it names so, and not through OpenAL Soft speaking to
# the same server after the driver failed.
allegro_plays_to_the_server() {
    pactl list sink-inputs 2>/dev/null | grep -q 'media.name = "Allegro Voice"'
}

stop_sound_server() {
    end_sound_capture
    [ -n "$SOUND_SERVER_PID" ] || return 0
    kill "$SOUND_SERVER_PID" 2>/dev/null || true
    wait "$SOUND_SERVER_PID" 2>/dev/null || true
    SOUND_SERVER_PID=
}
