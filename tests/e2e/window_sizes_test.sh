#!/usr/bin/env bash
# The window as a desktop shows it, with a small window manager (openbox):
# named GLIDORA with the game's icon; resized to 1530 x 1050 while the game
# waits in its pause, it shows the same picture at once, 1.5 times as large;
# F11 fills the screen with the picture at the largest size that fits,
# centred on black, and F11 again gives the window back; the settings keep
# the last F11, and the next start opens full screen unless they say never.
source "$(dirname "$0")/lib.sh"
SCREEN_WIDTH=1920
SCREEN_HEIGHT=1200
start_display "${SCREEN_WIDTH}x$SCREEN_HEIGHT"
start_window_manager
prepare_media

start_game
WINDOW=$(wait_for_window)

# --- Title and icon --------------------------------------------------------
xprop -id "$WINDOW" WM_NAME | grep -q '= "GLIDORA"$' || fail "the window's title: $(xprop -id "$WINDOW" WM_NAME)"
icons=$(xprop -id "$WINDOW" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[ "$icons" = "Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) " ] || fail "the window's icons: '$icons'"

# The logo at the panel's top, and the green heading "INFORMACJE" of the
# classic panel below it.
LOGO=100x90+60+45
HEADING=110x20+41+378
# As the pause veil leaves it: 30 + 155/255 of (139, 199, 139).
HEADING_GREEN=95-135,135-170,95-135
logo_colour() {
    screen_mean "$(picture_region "$LOGO")"
}
heading_pixels() {
    probe -c "$HEADING_GREEN" "$(picture_region "$HEADING")" | awk '{ print $5 }'
}
# The scaled picture shows what the picture at 1:1 showed: the logo's
# colours within a few steps, the heading's pixels scale^2 times as many.
shows_scaled_picture() {
    awk -v a="$(logo_colour)" -v b="$LOGO_AT_1" -v n="$(heading_pixels)" -v n1="$HEADING_AT_1" -v s="$SCALE" 'BEGIN {
        split(a, x, " "); split(b, y, " ")
        for (c = 1; c <= 3; c++) if (x[c] - y[c] > 8 || y[c] - x[c] > 8) exit 1
        exit !(n > 0.5 * n1 * s * s && n < 1.6 * n1 * s * s)
    }'
}

wait_until 60 "the title" screen_brightens "$(picture_region 320x1+350+330)" 0.2 1
PLAY_BOARD=$(picture_region "$PLAY_SCREEN_BOARD")
for _ in $(seq 20); do
    press F1
    screen_brightens "$PLAY_BOARD" 0.15 20 && break
done
screen_brightens "$PLAY_BOARD" 0.15 1 || fail "F1 never started a play"

# The pause: the game waits and draws nothing from here on.
UNPAUSED_LOGO=$(logo_colour)
logo_veiled() {
    [ "$(logo_colour)" != "$UNPAUSED_LOGO" ]
}
press_until space 20 "the pause veil" logo_veiled
LOGO_AT_1=$(logo_colour)
HEADING_AT_1=$(heading_pixels)
((HEADING_AT_1 > 30)) || fail "the heading is not where the test looks for it ($HEADING_AT_1 pixels)"

# --- Resized during the pause ------------------------------------------------
xdotool windowsize --sync "$WINDOW" 1530 1050
wait_until 10 "the window at 1530 x 1050" window_is 1530x1050
SCALE=1.5
wait_until 10 "the paused picture 1.5 times as large" shows_scaled_picture

# --- Full screen and back ----------------------------------------------------
# 1200/700 of the picture fits; 1749 pixels wide, centred.
press F11
wait_until 10 "the window filling the screen" window_is "${SCREEN_WIDTH}x$SCREEN_HEIGHT"
SCALE=$(awk -v h="$SCREEN_HEIGHT" 'BEGIN { print h / 700 }')
OFFSET_X=$(((SCREEN_WIDTH - 1749) / 2))
wait_until 10 "the picture scaled to the full screen" shows_scaled_picture
bars_black() {
    screen_mean "80x$SCREEN_HEIGHT+0+0" | awk '{ exit !($1 + $2 + $3 < 3) }' &&
        screen_mean "80x$SCREEN_HEIGHT+$((SCREEN_WIDTH - 80))+0" | awk '{ exit !($1 + $2 + $3 < 3) }'
}
bars_black || fail "the full-screen picture is not on black bars"
SETTINGS_FILE="$WORK/game/media/settings.ini"
grep -qx 'full_screen = yes' "$SETTINGS_FILE" || fail "F11 is not kept in the settings: $(cat "$SETTINGS_FILE")"

press F11
wait_until 10 "the window back at 1530 x 1050" window_is 1530x1050
SCALE=1.5
OFFSET_X=0
wait_until 10 "the picture back in the window" shows_scaled_picture

grep -qx 'full_screen = no' "$SETTINGS_FILE" || fail "F11 back is not kept in the settings: $(cat "$SETTINGS_FILE")"

press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
echo "window: titled, with its icon, resized, full screen and back, the picture scaled each time"

# --- Full screen at the start, as the last F11 left it, or never ----------------
full_screen_at_start() {
    printf 'full_screen_at_start = %s\nfull_screen = yes\n' "$1" >"$SETTINGS_FILE"
    start_game
    WINDOW=$(wait_for_window)
}
full_screen_at_start remembered
wait_until 30 "the window filling the screen from the start" window_is "${SCREEN_WIDTH}x$SCREEN_HEIGHT"
press_until_exit Escape
full_screen_at_start never
SCALE=1
wait_until 60 "the title in the window" screen_brightens "$(picture_region 320x1+350+330)" 0.2 1
window_is "${SCREEN_WIDTH}x$SCREEN_HEIGHT" && fail "full screen at the start though the settings say never"
press_until_exit Escape
echo "full screen at the start as the last F11 left it, and not with never"
