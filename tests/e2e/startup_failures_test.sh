#!/usr/bin/env bash
# A game that cannot run says why, one line per problem, and exits 1.
source "$(dirname "$0")/lib.sh"
start_display
prepare_media

expect_failure() {
    local what=$1 expected=$2
    start_game
    wait_for_exit
    [ "$GAME_STATUS" -eq 1 ] || fail "$what: exit status $GAME_STATUS"
    grep -q -- "$expected" "$WORK/stderr" || fail "$what: standard error does not name '$expected': $(cat "$WORK/stderr")"
}

mv "$WORK/game/media/s3.wav" "$WORK/s3.wav"
mv "$WORK/game/media/el.png" "$WORK/el.png"
expect_failure "two missing files" "media/s3.wav"
grep -q "media/el.png" "$WORK/stderr" || fail "the second missing file is not named"
[ "$(grep -c "^glidora: " "$WORK/stderr")" -eq 2 ] || fail "expected two problem lines: $(cat "$WORK/stderr")"
mv "$WORK/s3.wav" "$WORK/game/media/s3.wav"
mv "$WORK/el.png" "$WORK/game/media/el.png"

cp "$WORK/game/media/tpp.jpg" "$WORK/tpp.jpg"
echo "not a picture" >"$WORK/game/media/tpp.jpg"
expect_failure "an undecodable picture" "media/tpp.jpg"
mv "$WORK/tpp.jpg" "$WORK/game/media/tpp.jpg"

cp "$WORK/game/media/mapy.txt" "$WORK/mapy.txt"
: >"$WORK/game/media/mapy.txt"
expect_failure "a level file without levels" "media/mapy.txt"
mv "$WORK/mapy.txt" "$WORK/game/media/mapy.txt"

(unset DISPLAY; start_game; wait_for_exit; [ "$GAME_STATUS" -eq 1 ] || fail "no display: exit status $GAME_STATUS")
grep -q "window" "$WORK/stderr" || fail "no display: standard error does not say so: $(cat "$WORK/stderr")"
echo "start-up failures reported"
