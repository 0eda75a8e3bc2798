#!/usr/bin/env bash
# Bad input and faults, one case a row: each media file missing, cut in half
# or damaged in its middle; the progress file and the level file written
# wrong; the settings file damaged or no file at all; media/ read-only; no
# display; no sound device. Every row starts
# from a fresh copy of media/ holding the two small test levels, changes it
# (in the game's folder), runs the game (through a command, where the row
# names one) and checks what must follow:
#
#   refuse WHAT    status 1 and one line on standard error for each WHAT
#                  (a comma between several), naming it
#   play KEYS      the labyrinth starts, takes the keys, and Esc leaves
#                  with status 0 and nothing said on standard error
#   resume SAVE    the labyrinth starts; Esc before any move saves SAVE
#                  (and its closing space): what the game made of the
#                  progress file
#   walls CELLS    level 1 shows a wall on each cell col,row listed and none
#                  on those listed as -col,row; Esc leaves with status 0
#   keeps SAVE     the labyrinth plays, the save fails, Esc leaves with
#                  status 0, nothing is said, and SAVE is still the file
#   replaces SAVE  as resume, and the save is now a regular file of its
#                  own: nothing was written through a link or into a pipe
#   spares         the labyrinth starts a fresh game at level 1, Esc leaves
#                  with status 0 and nothing said, and the directory
#                  standing in place of the save is still there, empty
#
# Never an abort, never a hang, never a lost save.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/labyrinth_fixture.sh"
start_display
prepare_media
use_two_small_levels
cp -r "$WORK/game/media" "$WORK/pristine"

# --- Changes to media/, run in the game's folder ---------------------------

cut_in_half() {
    local file
    for file in "$@"; do
        truncate -s $(($(stat -c %s "$file") / 2)) "$file"
    done
}

# 64 bytes of one fixed pattern over the middle of each file.
damage() {
    local file
    for file in "$@"; do
        head -c 64 /dev/zero | tr '\0' '\245' |
            dd of="$file" bs=1 seek=$(($(stat -c %s "$file") / 2)) conv=notrunc status=none
    done
}

# The two test levels with LF line ends instead of CR LF.
with_lf_line_ends() {
    tr -d '\r' <media/mapy.txt >media/lf && mv media/lf media/mapy.txt
}

# Level 1 cut after its ninth line, level 2 whole.
with_short_first_block() {
    { level_block "$LEVEL_ONE" | head -n 9; printf '\r\n'; level_block "$LEVEL_TWO"; printf '\r\n'; } >media/mapy.txt
}

# A 22nd code on the first line of level 1.
with_extra_code() {
    sed -i '1s/\r$/  0\r/' media/mapy.txt
}

# Level 1 with walls at (0, 0) and (5, 10), and a letter at column 3 of
# row 5: reading stops there, so only the first wall is on the board.
with_letter_in_level() {
    { level_block "0,0=3 5,10=3 11,13=2 12,13=1" | sed '6s/^\(.\{9\}\)  0/\1  x/'; printf '\r\n'; } >media/mapy.txt
}

# Codes no level uses around the start cell: above, below and left of it.
with_odd_codes() {
    { level_block "0,0=3 10,12=-4 10,14=4 9,13=7 11,13=2 12,13=1"; printf '\r\n'; } >media/mapy.txt
}

# The two levels, then holes up to 3 GiB: millions of levels by its size.
with_huge_level_file() {
    truncate -s 3G media/mapy.txt
}

# Something other than a regular file under a file's name: a directory, a
# named pipe (with no writer, an open of it waits for one for ever), a link
# to a device that never runs dry or to one that is always empty, or a link
# to nothing.
stand_in() {
    local kind=$1 file=$2
    rm -f "$file"
    case $kind in
    directory) mkdir "$file" ;;
    pipe) mkfifo "$file" ;;
    device) ln -s /dev/zero "$file" ;;
    null) ln -s /dev/null "$file" ;;
    dangling) ln -s "$(basename "$file").gone" "$file" ;;
    esac
}

# A JPEG may carry bytes after its end-of-image marker; some tools add them.
with_bytes_after_jpeg_end() {
    printf 'Written by a picture tool\0\0\0\0' >>"$1"
}

with_picture_smaller_than_window() {
    /usr/bin/convert -size 640x480 xc:'#203040' media/tpp.jpg
}

# --- What must follow -------------------------------------------------------

problem_lines() {
    grep -c '^glidora: ' "$WORK/stderr" || true
}

refuse() {
    local subjects what
    IFS=, read -r -a subjects <<<"$*"
    start_game "${RUNNER[@]}"
    wait_for_exit 60
    [ "$GAME_STATUS" -eq 1 ] || fail "$CASE: exit status $GAME_STATUS instead of 1"
    for what in "${subjects[@]}"; do
        grep -q "^glidora: $what: " "$WORK/stderr" || fail "$CASE: no line naming '$what': $(cat "$WORK/stderr")"
    done
    [ "$(problem_lines)" -eq "${#subjects[@]}" ] ||
        fail "$CASE: not one line per problem: $(grep '^glidora: ' "$WORK/stderr")"
}

start_play() {
    start_game "${RUNNER[@]}"
    wait_for_window >/dev/null
    wait_for_title
    choose_variant F2
}

leave_quietly() {
    press_until_exit Escape
    [ "$GAME_STATUS" -eq 0 ] || fail "$CASE: exit status $GAME_STATUS: $(cat "$WORK/stderr")"
    [ "$(problem_lines)" -eq 0 ] || fail "$CASE: $(grep '^glidora: ' "$WORK/stderr")"
}

play() {
    start_play
    local key
    for key in "$@"; do
        press "$key"
    done
    leave_quietly
}

resume() {
    start_play
    leave_quietly
    expect_saved "$* " "$CASE"
}

walls() {
    start_play
    # The first row, with the test levels as they are, shows the tile.
    [ -n "$WALL_TILE" ] || wait_for_level 1
    local cell
    for cell in "$@"; do
        if [[ $cell == -* ]]; then
            wait_until 20 "$CASE: no wall at ${cell#-}" cell_open ${cell//[-,]/ }
        else
            wait_until 20 "$CASE: a wall at $cell" cell_holds_wall ${cell//,/ }
        fi
    done
    leave_quietly
}

keeps() {
    start_play
    press Left
    leave_quietly
    expect_saved "$* " "$CASE"
    ! compgen -G "$WORK/game/$PROGRESS_FILE_NAME.*.tmp" >/dev/null || fail "$CASE: a half-made save was left behind"
}

replaces() {
    resume "$@"
    local save="$WORK/game/$PROGRESS_FILE_NAME"
    [ -f "$save" ] && [ ! -L "$save" ] || fail "$CASE: the save is not a regular file of its own"
    [ ! -e "$save.gone" ] || fail "$CASE: the save was written through the link"
}

spares() {
    start_play
    wait_until 20 "$CASE: level 1 of a fresh game" level_composed 1
    leave_quietly
    local save="$WORK/game/$PROGRESS_FILE_NAME"
    [ -d "$save" ] && [ -z "$(ls -A "$save")" ] || fail "$CASE: the directory in place of the save was changed"
    ! compgen -G "$save.*.tmp" >/dev/null || fail "$CASE: a half-made save was left behind"
}

# The unprivileged player root cannot be, for whom media/ is really
# read-only.
as_player=()
if [ "$(id -u)" -eq 0 ]; then
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

# --- The table ---------------------------------------------------------------
# case | change to media/ | run through | what must follow

run_case() {
    rm -rf "$WORK/game/media"
    cp -r "$WORK/pristine" "$WORK/game/media"
    CASE=$1
    RUNNER=()
    [ "$3" = - ] || read -r -a RUNNER <<<"$3"
    [ "$3" = player ] && RUNNER=("${as_player[@]}")
    (cd "$WORK/game" && eval "$2") || fail "$CASE: the change to media/ failed"
    echo "case: $CASE"
    local expectation
    read -r -a expectation <<<"$4"
    "${expectation[@]}"
}

# The first case shows the test levels as they are, and gives the wall tile.
run_case "nothing wrong" ":" - "walls 0,0 -20,16"

while IFS='|' read -r what change runner expected; do
    [ -n "$what" ] || continue
    run_case "$(echo $what)" "$change" "$(echo $runner)" "$(echo $expected)"
done <<'TABLE'
backdrop missing                  | rm media/tlo2.jpg                    | - | refuse media/tlo2.jpg
backdrop cut in half              | cut_in_half media/tlo2.jpg           | - | refuse media/tlo2.jpg
backdrop damaged                  | damage media/tlo2.jpg                | - | play Right
sprite sheet missing              | rm media/el.png                      | - | refuse media/el.png
sprite sheet cut in half          | cut_in_half media/el.png             | - | refuse media/el.png
sprite sheet damaged              | damage media/el.png                  | - | refuse media/el.png
snakes' sheet missing             | rm media/weze.png                    | - | refuse media/weze.png
snakes' sheet damaged             | damage media/weze.png                | - | refuse media/weze.png
font missing                      | rm media/arial.ttf                   | - | refuse media/arial.ttf
font cut in half                  | cut_in_half media/arial.ttf          | - | refuse media/arial.ttf
font damaged                      | damage media/arial.ttf               | - | play Right
time-up sound missing             | rm media/brakczasu.wav               | - | refuse media/brakczasu.wav
food sound missing                | rm media/s15.ogg                     | - | refuse media/s15.ogg
food sound cut in half            | cut_in_half media/s15.ogg            | - | refuse media/s15.ogg
food sound damaged                | damage media/s15.ogg                 | - | refuse media/s15.ogg
crash sound missing               | rm media/s3.wav                      | - | refuse media/s3.wav
life-lost sound missing           | rm media/s4.wav                      | - | refuse media/s4.wav
cleared sound missing             | rm media/s5.wav                      | - | refuse media/s5.wav
sounds cut in half                | cut_in_half media/*.wav              | - | play Right
sounds damaged                    | damage media/*.wav                   | - | play Right
play picture missing              | rm media/tpp.jpg                     | - | refuse media/tpp.jpg
play picture cut in half          | cut_in_half media/tpp.jpg            | - | refuse media/tpp.jpg
play picture damaged              | damage media/tpp.jpg                 | - | play Right
play picture smaller than window  | with_picture_smaller_than_window     | - | refuse media/tpp.jpg
play picture with bytes after end | with_bytes_after_jpeg_end media/tpp.jpg | - | play Right
backdrop with bytes after its end | with_bytes_after_jpeg_end media/tlo2.jpg | - | play Right
play picture cut before its end   | truncate -s -2 media/tpp.jpg         | - | refuse media/tpp.jpg
backdrop a directory              | stand_in directory media/tlo2.jpg    | - | refuse media/tlo2.jpg
play picture a pipe               | stand_in pipe media/tpp.jpg          | - | refuse media/tpp.jpg
sprite sheet a pipe               | stand_in pipe media/el.png           | - | refuse media/el.png
sprite sheet a link to a device   | stand_in device media/el.png         | - | refuse media/el.png
font a pipe                       | stand_in pipe media/arial.ttf        | - | refuse media/arial.ttf
font a link to a device           | stand_in device media/arial.ttf      | - | refuse media/arial.ttf
food sound a pipe                 | stand_in pipe media/s15.ogg          | - | refuse media/s15.ogg
crash sound a link to a device    | stand_in device media/s3.wav         | - | refuse media/s3.wav
cleared sound a dangling link     | stand_in dangling media/s5.wav       | - | refuse media/s5.wav
two files missing                 | rm media/s3.wav media/el.png         | - | refuse media/s3.wav,media/el.png
English sheet missing, in English | rm media/el-en.png                   | env LANG=en_GB.UTF-8 | refuse media/el-en.png
level file missing                | rm media/mapy.txt                    | - | refuse media/mapy.txt
level file shorter than a level   | truncate -s 1104 media/mapy.txt      | - | refuse media/mapy.txt
level file cut in half            | cut_in_half media/mapy.txt           | - | walls 0,0 -20,16
level file damaged                | damage media/mapy.txt                | - | play Right
level file with LF line ends      | with_lf_line_ends                    | - | walls 0,0 -20,16
level file with a short block     | with_short_first_block               | - | play Right
level file with an extra code     | with_extra_code                      | - | play Right
level file with a letter          | with_letter_in_level                 | - | walls 0,0 -5,10
level file with odd codes         | with_odd_codes                       | - | play Left Up Right
level file of 3 GiB               | with_huge_level_file                 | - | walls 0,0 -20,16
level file a directory            | stand_in directory media/mapy.txt    | - | refuse media/mapy.txt
level file a pipe                 | stand_in pipe media/mapy.txt         | - | refuse media/mapy.txt
level file a link to a device     | stand_in device media/mapy.txt       | - | refuse media/mapy.txt
level file a link to /dev/null    | stand_in null media/mapy.txt         | - | refuse media/mapy.txt
level file a dangling link        | stand_in dangling media/mapy.txt     | - | refuse media/mapy.txt
progress file missing             | rm -f media/stg.txt                  | - | resume 1 5 90
progress file empty               | : >media/stg.txt                     | - | resume 1 5 90
progress file of garbage          | printf 'zapis\r\n' >media/stg.txt    | - | resume 1 5 90
progress file negative            | printf '%s' '-2 -3 -40 ' >media/stg.txt | - | resume 1 5 90
progress file overflowing level   | printf '99999999999 3 40 ' >media/stg.txt | - | resume 1 5 90
progress file level out of range  | printf '3 3 40 ' >media/stg.txt     | - | resume 1 5 90
progress file a directory         | stand_in directory media/stg.txt     | - | spares
progress file a pipe              | stand_in pipe media/stg.txt          | - | replaces 1 5 90
progress file a link to a device  | stand_in device media/stg.txt        | - | replaces 1 5 90
progress file a dangling link     | stand_in dangling media/stg.txt      | - | replaces 1 5 90
settings of garbage               | printf 'volume = 400\n\245\245\nturns\nkey_up = r\n' >media/settings.ini | - | play m Right
settings a directory              | stand_in directory media/settings.ini | - | play m Right
settings a pipe                   | stand_in pipe media/settings.ini     | - | play m Right
media read-only                   | printf '2 3 -40 ' >media/stg.txt && chmod -R a-w media && chmod a+rx . .. | player | keeps 2 3 -40
settings in a read-only media     | chmod -R a-w media && chmod a+rx . .. | player | play m Right
no display                        | :                                    | env -u DISPLAY | refuse the window
no sound device                   | :                                    | env ALSOFT_DRIVERS=none | play Right
TABLE
echo "every bad input handled as its row says"
