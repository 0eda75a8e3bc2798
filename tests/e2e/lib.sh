# Shared by the end-to-end tests: each runs the real binary in a window on
# its own Xvfb screen, from a scratch folder holding a copy of media/.
# Usage in a test: source lib.sh "$@"   (arguments: the binary, the repository)

set -euo pipefail

GAME=$(realpath "$1")
REPOSITORY=$(realpath "$2")
CONVERT=/usr/bin/convert
WORK=$(mktemp -d /tmp/glidora-e2e-XXXXXX)
XVFB_PID=
GAME_PID=

# Waits for the X server to be gone, so the next test cannot mistake a
# dying server for its own.
cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A private X screen of the window's size and depth.
start_display() {
    local number
    for number in $(seq 90 140); do
        if [ ! -e "/tmp/.X11-unix/X$number" ] && [ ! -e "/tmp/.X$number-lock" ]; then
            Xvfb ":$number" -screen 0 1020x700x24 -nolisten tcp >/dev/null 2>&1 &
            XVFB_PID=$!
            export DISPLAY=":$number"
            for _ in $(seq 50); do
                kill -0 "$XVFB_PID" 2>/dev/null || break
                if xdpyinfo >/dev/null 2>&1; then
                    sleep 0.2
                    kill -0 "$XVFB_PID" 2>/dev/null && return 0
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

# The game's own folder: media/ copied, so each test may change it.
prepare_media() {
    mkdir -p "$WORK/game"
    cp -r "$REPOSITORY/media" "$WORK/game/media"
    rm -f "$WORK/game/media/stg.txt"
}

start_game() {
    (cd "$WORK/game" && exec "$GAME" >"$WORK/stdout" 2>"$WORK/stderr") &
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
        screenshot "$WORK/look.png"
        if awk -v m="$(brightness "$WORK/look.png" "$geometry")" -v t="$threshold" 'BEGIN { exit !(m > t) }'; then
            return 0
        fi
        sleep 0.25
    done
    return 1
}

wait_for_brightness() {
    screen_brightens "$1" "$2" 60 || fail "$3 never appeared"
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

# How many pixels of a region are clearly green (green above red and blue
# by a margin).
green_pixels() {
    local picture=$1 geometry=$2
    "$CONVERT" "$picture" -crop "$geometry" +repage -fx 'g > r + 0.08 && g > b + 0.08 ? 1 : 0' \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}
