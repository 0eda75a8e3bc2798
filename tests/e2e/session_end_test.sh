#!/usr/bin/env bash
# The desktop session ending under the game, one case a row. Each row starts
# a fresh labyrinth game (no save, the two small test levels), takes it to a
# place, writes a mark over the progress file there, ends the game from
# outside and checks what follows:
#
#   PLACE       title        the title screen
#               pause        level 1, paused with Space
#               outcome      level 1 cleared, the wait for Enter after its banner
#               transition   Enter pressed: the board-fill transition running
#               level2       level 2 composed after the transition, no move
#   END         Escape (the player's own way out, the control), a signal
#               (TERM: logout, shutdown; HUP: the terminal closed; INT:
#               Ctrl+C), KILL (nothing can catch it), or X (the X server
#               killed, as a crashed session does)
#   STATUS      the exit status
#   SAVE        media/stg.txt afterwards: what Esc writes there and then,
#               or the mark where nothing may write. KILL finds no mark:
#               the file holds what the level's composition wrote.
#
# A signal ends the game within a second, wherever it comes, and with
# nothing said; a lost X server is told in one line naming the display.
# After each way out from level 2, media/ holds exactly what Esc leaves
# there: the save and the records, nothing half written.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/labyrinth_fixture.sh"
start_display
prepare_media
use_two_small_levels
cp -r "$WORK/game/media" "$WORK/pristine"

MARK="not written since"
LEAVE_WITHIN_MS=1000

CASES=(
    "title      TERM    0   mark"
    "title      X       1   mark"
    "level2     Escape  0   2 5 100 "
    "level2     TERM    0   2 5 100 "
    "level2     HUP     0   2 5 100 "
    "level2     INT     0   2 5 100 "
    "level2     X       1   2 5 100 "
    "level2     KILL    137 2 5 100 "
    "pause      HUP     0   1 5 90 "
    "outcome    INT     0   2 5 100 "
    "transition TERM    0   2 5 100 "
)

# Whatever this script runs under, the game starts with the signals'
# default actions, as from a desktop or a terminal.
STARTER=(env --default-signal=HUP,INT,TERM)

reach() {
    case $1 in
        title)
            start_to_title "${STARTER[@]}"
            ;;
        pause)
            start_labyrinth 1 "${STARTER[@]}"
            hold space
            wait_until 10 "the pause panel" pause_panel_shown
            release space
            ;;
        outcome)
            start_labyrinth 1 "${STARTER[@]}"
            press_until Right 30 "the cleared banner" banner_is cleared
            # The banner has grown in full: the wait for Enter comes with
            # the next frame.
            sleep 0.3
            ;;
        transition)
            reach outcome
            continue_with_enter
            ;;
        level2)
            reach transition
            wait_until 60 "level 2 after the transition" level_composed 2
            ;;
    esac
}

# A game that leaves without its fade leaves its last picture lit until the
# server has taken its window down: the next row must not take that window
# for its own.
no_window_left() {
    ! xdotool search --name glidora >/dev/null 2>&1
}

# Every file of media/ but the save, with a digest of its bytes.
media_but_save() {
    (cd "$WORK/game/media" && find . -type f ! -name stg.txt -print0 | sort -z | xargs -0 sha256sum)
}

# What the game said on standard error, without the sound libraries' words
# about a machine that has no sound card.
game_said() {
    grep -v '^ALSA lib\|^AL lib' "$WORK/stderr" || true
}

for case in "${CASES[@]}"; do
    read -r place end status _ <<<"$case"
    # The save keeps its closing space.
    save=$(sed -E 's/^[a-z0-9]+ +[A-Za-z]+ +[0-9]+ +//' <<<"$case")
    [ "$save" = mark ] && save=$MARK
    what="$end at the $place"

    rm -rf "$WORK/game/media"
    cp -r "$WORK/pristine" "$WORK/game/media"
    reach "$place"
    [ "$end" = KILL ] || use_progress "$MARK"

    started=$(date +%s%N)
    case $end in
        Escape) press_until_exit Escape ;;
        X)
            display=$DISPLAY
            kill_display
            wait_for_exit
            ;;
        *)
            kill -s "$end" "$GAME_PID"
            wait_for_exit
            ;;
    esac
    took_ms=$((($(date +%s%N) - started) / 1000000))

    [ "$GAME_STATUS" -eq "$status" ] || fail "$what: exit status $GAME_STATUS instead of $status; said: $(game_said)"
    expect_saved "$save" "$what"
    case $end in
        X)
            [ "$(game_said)" = "glidora: the display $display: connection lost" ] ||
                fail "$what: said '$(game_said)' instead of one line naming $display"
            start_display
            ;;
        Escape | KILL)
            wait_until 10 "the window gone" no_window_left
            ;;
        *)
            wait_until 10 "the window gone" no_window_left
            [ -z "$(game_said)" ] || fail "$what: said '$(game_said)'"
            ((took_ms < LEAVE_WITHIN_MS)) || fail "$what: the game took $took_ms ms to leave"
            ;;
    esac
    if [ "$place" = level2 ]; then
        if [ "$end" = Escape ]; then
            LEFT_BY_ESC=$(media_but_save)
        elif [ "$(media_but_save)" != "$LEFT_BY_ESC" ]; then
            fail "$what: media/ is not as Esc leaves it: $(diff <(echo "$LEFT_BY_ESC") <(media_but_save))"
        fi
    fi
    echo "$what: status $GAME_STATUS, saved '$(saved_progress)', left after $took_ms ms"
done
echo "the session's end saves as Esc does: signals, a lost display, a checkpoint at every level"
