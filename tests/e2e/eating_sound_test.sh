#!/usr/bin/env bash
# What the player hears while the labyrinth snake eats the food beside its
# start cell, recorded twice: through a sound server, the driver every
# desktop gives the game, and through OpenAL Soft's wave backend, the driver
# Allegro falls back on where there is neither a server nor ALSA. Each
# recording is silent up to the key and then holds one sound whose length
# is the food sample's own played at 0.3 of its speed, the eating sound (a
# pick-up plays the same sample at 0.4, the other sounds are other samples).
source "$(dirname "$0")/lib.sh"
start_display
prepare_media
# An item far away keeps the level from being cleared, which has a sound of
# its own.
use_levels "11,13=2 0,0=1"

# Both captures write 32-bit float stereo at 44100 frames a second; the
# files' own headers say so once they are whole, and are checked below.
BYTES_PER_SECOND=$((44100 * 2 * 4))

eating_heard_through() {
    local capture=$1 what=$2 driver_check=$3
    RECORDING="$WORK/heard-$capture.wav"
    "$capture" "$RECORDING"
    start_to_title
    choose_variant F2
    "$driver_check" || fail "$what: the game's sound does not go where it should"
    local food_before bytes_at_key
    food_before=$(screen_digest "$LABYRINTH_FOOD_COUNT")
    # A second of the play screen before the key.
    wait_until 20 "$what: a second of recording on the play screen" recorded_past $(($(recorded_bytes) + BYTES_PER_SECOND))
    bytes_at_key=$(recorded_bytes)
    press_until Right 30 "$what: the food eaten" screen_differs "$LABYRINTH_FOOD_COUNT" "$food_before"
    wait_until 20 "$what: a second of recording after the eating" recorded_past $(($(recorded_bytes) + BYTES_PER_SECOND))
    press_until_exit Escape
    [ "$GAME_STATUS" -eq 0 ] || fail "$what: exit status $GAME_STATUS"
    end_sound_capture

    [ "$(soxi -c "$RECORDING" 2>/dev/null)" -eq 2 ] && [ "$(soxi -b "$RECORDING" 2>/dev/null)" -eq 32 ] &&
        [ "$(soxi -r "$RECORDING" 2>/dev/null)" -eq 44100 ] || fail "$what: the recording is not 32-bit stereo at 44100 Hz"
    local header_bytes key_second before_key
    header_bytes=$(($(recorded_bytes) - $(soxi -s "$RECORDING" 2>/dev/null) * 2 * 4))
    key_second=$(awk -v b="$bytes_at_key" -v h="$header_bytes" -v r="$BYTES_PER_SECOND" 'BEGIN { printf "%.3f", (b - h) / r }')

    before_key=$(sox "$RECORDING" -n trim 0 "$key_second" stat 2>&1 | awk '/Maximum amplitude/ { print $3 }')
    awk -v m="$before_key" 'BEGIN { exit !(m < 0.0001) }' || fail "$what: sound before the key (peak $before_key)"

    # Where the sound after the key starts and ends, and how loud it gets.
    local onset end peak expected length
    read -r onset end peak <<<"$(sox "$RECORDING" -t dat - trim "$key_second" remix 1 2>/dev/null | awk '
        $1 ~ /^;/ { next }
        { level = $2 < 0 ? -$2 : $2 }
        level > 0.005 { if (onset == "") onset = $1; end = $1 }
        level > peak { peak = level }
        END { if (onset == "") print -1, -1, peak + 0; else printf "%.3f %.3f %.3f\n", onset, end, peak }')"
    awk -v o="$onset" 'BEGIN { exit !(o >= 0) }' || fail "$what: no sound after the key"
    expected=$(awk -v d="$(soxi -D "$WORK/game/media/s15.ogg" 2>/dev/null)" 'BEGIN { printf "%.3f", d / 0.3 }')
    length=$(awk -v o="$onset" -v e="$end" 'BEGIN { printf "%.3f", e - o }')
    awk -v l="$length" -v x="$expected" 'BEGIN { exit !(l > 0.9 * x && l < 1.1 * x) }' ||
        fail "$what: the sound after the key lasts ${length} s, not the eating sound's ${expected} s"
    echo "$what: silent up to the key at ${key_second} s; the eating sound ${onset} s later, ${length} s long, peak ${peak}"
}

recorded_bytes() {
    stat -c %s "$RECORDING" 2>/dev/null || echo 0
}

recorded_past() {
    (($(recorded_bytes) >= $1))
}

eating_heard_through capture_server_sound_to "through a sound server" allegro_plays_to_the_server
# (OpenAL Soft writes the file only where Allegro took OpenAL.)
eating_heard_through capture_sound_to "through OpenAL Soft" true
