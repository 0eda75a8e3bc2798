#!/usr/bin/env bash
# The sanitizer build of the real game under random keys: two minutes in
# each variant of arrows, Space, Enter and R, held for random times, alone
# or two at once, then Esc. A labyrinth game that ends comes back to the
# title, where the variant's key starts the next, until the time is up. Every run must end with status 0
# and without a word from AddressSanitizer, UndefinedBehaviorSanitizer or
# LeakSanitizer.
source "$(dirname "$0")/lib.sh"
SOAK_SECONDS=${GLIDORA_SOAK_SECONDS:-120}
export LSAN_OPTIONS="suppressions=$REPOSITORY/tests/e2e/window_leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
# The drivers the window loads stay loaded to the end, so that what they
# leave allocated keeps the names the suppressions match (see
# keep_libraries.cpp); the sanitizer runtime then no longer comes first.
if [ -n "${GLIDORA_KEEP_LIBRARIES:-}" ]; then
    export LD_PRELOAD=$GLIDORA_KEEP_LIBRARIES
    export ASAN_OPTIONS=verify_asan_link_order=0
fi
# A silent device that still mixes every sound the game starts.
export ALSOFT_DRIVERS=null
start_display
prepare_media

KEYS=(Left Right Up Down Left Right Up Down Left Right Up Down space Return Return r)

sanitizer_quiet() {
    if grep -q -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: ' "$WORK/stderr"; then
        grep -v '^ALSA\|^AL lib' "$WORK/stderr" >&2
        fail "$1: the sanitizers reported a fault"
    fi
}

game_running() {
    kill -0 "$GAME_PID" 2>/dev/null
}

# One random key, or two, down for 0.05 to 0.6 seconds.
random_keys() {
    local first=${KEYS[RANDOM % ${#KEYS[@]}]} second=
    ((RANDOM % 5 == 0)) && second=${KEYS[RANDOM % ${#KEYS[@]}]}
    xdotool keydown "$first" ${second:+"$second"}
    sleep "0.$((RANDOM % 55 + 5))"
    xdotool keyup "$first" ${second:+"$second"}
}

soak() {
    local variant=$1 deadline=$((SECONDS + SOAK_SECONDS)) starts=0 presses=0
    while ((SECONDS < deadline)); do
        start_to_title
        choose_variant "$variant"
        starts=$((starts + 1))
        while ((SECONDS < deadline)) && game_running; do
            if title_back; then
                choose_variant "$variant"
                starts=$((starts + 1))
            fi
            random_keys
            presses=$((presses + 1))
        done
        if ! game_running; then
            wait_for_exit
            sanitizer_quiet "$variant"
            [ "$GAME_STATUS" -eq 0 ] || fail "$variant: the game ended by itself with status $GAME_STATUS"
        fi
    done
    game_running && press_until_exit Escape
    sanitizer_quiet "$variant"
    [ "$GAME_STATUS" -eq 0 ] || fail "$variant: exit status $GAME_STATUS after Esc"
    echo "$variant: $presses random key presses over $starts start(s), status 0, no sanitizer report"
}

RANDOM=5
soak F1
soak F2
