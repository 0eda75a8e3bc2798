# Shared by the end-to-end tests of the Windows build: the zip unpacked
# into a fresh folder and its game run under Wine, in a prefix of the
# test's own, on a private Xvfb screen with a window manager, where the
# Linux build of the same sources can run beside it. The Linux tests'
# helpers (tests/e2e/lib.sh) read the screen through the screen probe,
# which reads Wine's window as any other X window; here they read the
# 1020 x 700 picture wherever the window manager put the window.
# Usage in a test: source windows_lib.sh "$@"
# (arguments: the zip, the repository, the folder of the Wine prefixes,
# the Linux build folder, the double click's stand-in)

ZIP=$(realpath "$1")
WINE_DIR=$(realpath -m "$3")
LINUX_BUILD=$(realpath "$4")
DOUBLE_CLICK=$(realpath "$5")
WINDOWS_TESTS=$(dirname "${BASH_SOURCE[0]}")
source "$WINDOWS_TESTS/../e2e/lib.sh" "$LINUX_BUILD/glidora" "$2" \
    "$LINUX_BUILD/tests/glidora_send_close" "$LINUX_BUILD/tests/glidora_screen_probe"
source "$WINDOWS_TESTS/wine_prefix.sh"

RUN=$WORK/wine
mkdir -p "$RUN"
LINUX_GAME=$GAME
WINDOWS_GAME=$WORK/game/glidora.exe
APPDATA_FOLDER=

# Nothing of Wine's outlives the test.
trap 'end_wine "$RUN"; cleanup' EXIT

# Room for the window and its frame.
start_windows_display() {
    start_display 1280x800
    start_window_manager
}

# The zip, as a player unzips it, into $WORK/game: the folder the game is
# started from, so the Linux tests' helpers find its media there. The
# player's own folder is %APPDATA%\glidora\ of the test's prefix.
unpack_zip() {
    make_wine_prefix "$WINE_DIR" "$RUN"
    mkdir -p "$WORK/unzipped"
    (cd "$WORK/unzipped" && cmake -E tar xf "$ZIP")
    local folders=("$WORK"/unzipped/*)
    [ ${#folders[@]} -eq 1 ] && [ -f "${folders[0]}/glidora.exe" ] ||
        fail "the zip does not hold one folder with glidora.exe: $(ls "$WORK/unzipped")"
    mv "${folders[0]}" "$WORK/game"
    APPDATA_FOLDER=$(wine_appdata "$RUN")/glidora
    PROGRESS_FILE_NAME=../wine/${APPDATA_FOLDER#"$RUN"/}/stg.txt
    RECORDS_FILE_NAME=../wine/${APPDATA_FOLDER#"$RUN"/}/rekordy.txt
}

# The Windows user's display language, as Wine takes it from the locale it
# is started in.
WINDOWS_LOCALE=(LANG=pl_PL.UTF-8)

# The game as a double click starts it, but from another folder than its
# own, as a shortcut may: it finds its media beside itself all the same.
start_windows_game() {
    (cd "$WORK" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${WINDOWS_LOCALE[@]}" \
        WINEPREFIX="$RUN/prefix" HOME="$RUN/home" wine "$WINDOWS_GAME" >"$WORK/stdout" 2>"$WORK/stderr") &
    GAME_PID=$!
}

# The window's picture on the screen: every region the helpers read is
# moved to where the window manager put the window's inside. Wine's X
# window of a resizable window holds Windows' own thin sizing border
# around the inside (the window manager draws the title bar), as many
# pixels on each side.
WINDOW_X=0
WINDOW_Y=0
window_holds_picture() {
    window_geometry | awk '{ exit !($3 >= 1020 && $4 >= 700 && $3 - 1020 == $4 - 700) }'
}

find_window() {
    WINDOW=$(wait_for_window)
    local x y w h
    wait_until 20 "the window at its size" window_holds_picture
    read -r x y w h < <(window_geometry)
    WINDOW_X=$((x + (w - 1020) / 2))
    WINDOW_Y=$((y + (h - 700) / 2))
}

moved_region() {
    awk -v r="$1" -v ox="$WINDOW_X" -v oy="$WINDOW_Y" 'BEGIN {
        split(r, p, "[x+]"); printf "%dx%d+%d+%d\n", p[1], p[2], p[3] + ox, p[4] + oy }'
}

eval "screen_probe_at() $(declare -f probe | tail -n +2)"
probe() {
    local word moved=()
    for word in "$@"; do
        if [[ $word == *x*+*+* ]]; then
            moved+=("$(moved_region "$word")")
        else
            moved+=("$word")
        fi
    done
    screen_probe_at "${moved[@]}"
}

# The probe watches a region of its own while keys are pressed.
eval "press_until_shown_at() $(declare -f press_until_shown | tail -n +2)"
press_until_shown() {
    press_until_shown_at "$1" "$2" "$3" "$(moved_region "$4")" "$5"
}

# The title has faded in once its menu frame's top line is lit. Direct3D
# draws that line one pixel row higher than OpenGL does (a line on the
# edge between two rows goes to the upper one), so the rows on either side
# are looked at too.
wait_for_title() {
    wait_for_brightness 320x3+350+329 0.066 "the title"
}

# The title of the Windows game (or, with "linux", of the Linux one), its
# window found and the title faded in and at rest.
windows_game_to_title() {
    if [ "${1:-}" = linux ]; then
        start_game
    else
        start_windows_game
    fi
    find_window
    wait_for_title
    settle 1020x700+0+0
}

# The window's picture, 1020 x 700, as a PNG.
picture_of_window() {
    import -window root -crop "$(moved_region 1020x700+0+0)" +repage "$1"
}
