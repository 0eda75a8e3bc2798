#!/usr/bin/env bash
# The labyrinth's records from outside: a fresh player clears level 1, so
# level 2 starts and is kept in the records file, dated today; the next
# title's first credit line says so, exactly as a records file of level 2
# written by hand makes it, and not as one of level 3. A damaged records
# file, and a named pipe in its place, show the invitation, hold nothing
# up, and are replaced by a good file once the labyrinth starts a level.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/labyrinth_fixture.sh"
start_display
prepare_media
use_two_small_levels

# No records yet: the title invites to play.
start_to_title
read_still_credit_line
INVITATION=$CREDIT_SHOWN
choose_variant F2
wait_for_level 1
press Right
wait_until 30 "the cleared banner" banner_is cleared
continue_with_enter
wait_until 60 "level 2 after the transition" level_composed 2
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
expect_record_today labirynt-poziom 2
! grep -q '^klasyczny-' "$WORK/game/$RECORDS_FILE_NAME" || fail "the labyrinth set a classic record: $(kept_records)"
! compgen -G "$WORK/game/$RECORDS_FILE_NAME.*.tmp" >/dev/null || fail "the temporary records file was left behind"

expect_title_shows_records "$INVITATION" 'labirynt-poziom 2 2001-01-01\n' 'labirynt-poziom 3 2001-01-01\n' "level 2"

# A damaged file: junk, a negative value, a date that is no date, and a
# line of a later version, which the rewrite keeps.
rm -f "$WORK/game/$PROGRESS_FILE_NAME"
use_records 'labirynt-poziom -4 2026-01-01\n\xff\xfe\x01\x02junk\nklasyczny-waz 9 2026-02-30\nlabirynt-najmniej-zyc 2 2027-03-01\n'
start_to_title
wait_until 30 "the invitation over a damaged records file" screen_shows "$CREDIT_LINE" "$INVITATION"
choose_variant F2
wait_for_level 1
wait_until 30 "the records file rewritten" grep -q '^labirynt-poziom 1 ' "$WORK/game/$RECORDS_FILE_NAME"
press Right
wait_until 30 "the cleared banner over a damaged records file" banner_is cleared
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
expect_record_today labirynt-poziom 1
grep -qx 'labirynt-najmniej-zyc 2 2027-03-01' "$WORK/game/$RECORDS_FILE_NAME" ||
    fail "the later version's line was not kept: $(kept_records)"
! grep -q 'junk\|^klasyczny-waz\| -4 ' "$WORK/game/$RECORDS_FILE_NAME" || fail "damaged lines were kept: $(kept_records)"

# A named pipe in the records file's place: no writer ever comes, and the
# game must not wait for one.
rm "$WORK/game/$RECORDS_FILE_NAME" "$WORK/game/$PROGRESS_FILE_NAME"
mkfifo "$WORK/game/$RECORDS_FILE_NAME"
start_to_title
wait_until 30 "the invitation over a named pipe" screen_shows "$CREDIT_LINE" "$INVITATION"
choose_variant F2
wait_for_level 1
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
[ -f "$WORK/game/$RECORDS_FILE_NAME" ] || fail "the pipe was not replaced by a records file"
expect_record_today labirynt-poziom 1
[ -z "$(grep -v '^ALSA\|^AL lib' "$WORK/stderr")" ] || fail "the game said: $(cat "$WORK/stderr")"
echo "records: level 2 kept and shown; a damaged file and a pipe replaced"
