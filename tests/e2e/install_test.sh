#!/usr/bin/env bash
# The game as a player gets it from an installation: installed into a prefix
# whose path holds a blank and staged with DESTDIR as packagers do, started
# by the launcher on the PATH and by the desktop entry's Exec line. Each
# player's saved game lands in that player's own folder and nowhere else;
# the launcher keeps the folder's links in step with the installation.
source "$(dirname "$0")/lib.sh"
BUILD=$(dirname "$GAME")

# Installing rewrites the build folder's install_manifest.txt, which the
# developer's own uninstall reads: put theirs back at the end.
manifest="$BUILD/install_manifest.txt"
if [ -e "$manifest" ]; then
    cp "$manifest" "$WORK/manifest"
fi
restore_manifest() {
    if [ -e "$WORK/manifest" ]; then
        cp "$WORK/manifest" "$manifest"
    else
        rm -f "$manifest"
    fi
}
trap 'restore_manifest; cleanup' EXIT

prefix="$WORK/pre fix"
stage="$WORK/stage"
own_home="$WORK/own home"
DESTDIR="$stage" cmake --install "$BUILD" --prefix /usr >/dev/null
cmake --install "$BUILD" --prefix "$own_home/.local" >/dev/null
cmake --install "$BUILD" --prefix "$prefix" >/dev/null

# A player's own installation in ~/.local: its media folder is the player's
# folder too. The launcher must leave the installed files as files, and the
# game, stopped here by the missing display, finds every one of them.
# It says so in the player's language, from the catalogs installed beside
# it; a German player, with no catalog of their own, reads English.
in_locale() {
    local lang=$1
    shift
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" "$@"
}
while IFS='|' read -r lang line; do
    status=0
    in_locale "$lang" env -u DISPLAY -u XDG_DATA_HOME HOME="$own_home" "$own_home/.local/bin/glidora" \
        2>"$WORK/stderr" || status=$?
    [ "$status" -eq 1 ] && grep -qx "$line" "$WORK/stderr" ||
        fail "without a display in $lang the game gave status $status: $(cat "$WORK/stderr")"
    ! grep -q 'media/' "$WORK/stderr" || fail "the game missed its files in ~/.local: $(cat "$WORK/stderr")"
done <<'TABLE'
C.UTF-8|glidora: the window: cannot be opened (is there an X display?)
pl_PL.UTF-8|glidora: okno: nie do otwarcia (czy jest ekran X?)
de_DE.UTF-8|glidora: the window: cannot be opened (is there an X display?)
TABLE
[ -z "$(find "$own_home/.local/share/glidora" -type l)" ] || fail "the launcher replaced installed files by links"
for language in en pl; do
    [ -f "$prefix/share/locale/$language/LC_MESSAGES/glidora.mo" ] || fail "no $language catalog in share/locale"
done

# DESTDIR puts the very same tree below the staging folder.
diff <(cd "$prefix" && find . | sort) <(cd "$stage/usr" && find . | sort) >&2 ||
    fail "DESTDIR staging installed another set of files than --prefix"

installed_media="$prefix/share/glidora/media"
for file in "$REPOSITORY"/media/*; do
    name=$(basename "$file")
    case $name in stg.txt* | rekordy.txt* | icons) continue ;; esac
    cmp -s "$file" "$installed_media/$name" || fail "media/$name is not installed as it is"
done
for size in 32 48 64; do
    cmp -s "$REPOSITORY/media/icons/glidora-$size.png" "$installed_media/icons/glidora-$size.png" ||
        fail "no $size-pixel icon in the media folder for the window"
    cmp -s "$REPOSITORY/media/icons/glidora-$size.png" "$prefix/share/icons/hicolor/${size}x$size/apps/glidora.png" ||
        fail "no $size-pixel icon in the icon theme"
done
[ -x "$prefix/bin/glidora" ] || fail "no launcher on the PATH"

desktop_entry="$prefix/share/applications/glidora.desktop"
desktop-file-validate "$desktop_entry" || fail "the desktop entry does not validate"
for key in 'Name' 'GenericName' 'Comment' 'Keywords' 'Name\[pl\]' 'GenericName\[pl\]' 'Comment\[pl\]' 'Keywords\[pl\]'; do
    grep -q "^$key=" "$desktop_entry" || fail "the desktop entry has no $key"
done
for page in man6/glidora.6 pl/man6/glidora.6; do
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l --warnings "$prefix/share/man/$page" 2>"$WORK/man.err") ||
        fail "man -l $page failed: $(cat "$WORK/man.err")"
    [ ! -s "$WORK/man.err" ] || fail "man -l $page warns: $(cat "$WORK/man.err")"
    grep -q 'media/stg.txt' <<<"$rendered" || fail "$page does not say where the saved game lives"
    grep -q 'media/rekordy.txt' <<<"$rendered" || fail "$page does not say where the records live"
done

# Starts a command in the background as the game, with the environment given.
start_as_player() {
    (cd "$WORK" && exec env "$@" >"$WORK/stdout" 2>"$WORK/stderr") &
    GAME_PID=$!
}

start_display

# Player one: no XDG_DATA_HOME, a home whose path holds a blank.
home_one="$WORK/home one"
save_one="$home_one/.local/share/glidora/media/stg.txt"
mkdir -p "$home_one"
start_as_player -u XDG_DATA_HOME HOME="$home_one" PATH="$prefix/bin:$PATH" glidora
wait_for_window >/dev/null
wait_for_title
choose_variant F2
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "player one: exit status $GAME_STATUS"
[ -f "$save_one" ] && [ ! -L "$save_one" ] || fail "player one has no saved game of their own"
[ "$(cat "$save_one")" = "1 5 90 " ] || fail "player one saved '$(cat "$save_one")' instead of '1 5 90 '"
[ "$(find "$WORK" -name 'stg.txt*')" = "$save_one" ] ||
    fail "saved games elsewhere: $(find "$WORK" -name 'stg.txt*')"
# Level 1 started is the first labyrinth record, kept beside the save.
records_one="$home_one/.local/share/glidora/media/rekordy.txt"
[ -f "$records_one" ] && [ ! -L "$records_one" ] || fail "player one has no records file of their own"
[ "$(find "$WORK" -name 'rekordy.txt*')" = "$records_one" ] ||
    fail "records elsewhere: $(find "$WORK" -name 'rekordy.txt*')"

# Player two: XDG_DATA_HOME with a blank, the staged installation.
home_two="$WORK/home two"
data_two="$WORK/data two"
save_two="$data_two/glidora/media/stg.txt"
mkdir -p "$home_two"
printf '4 2 60 ' >"$save_one"
start_as_player HOME="$home_two" XDG_DATA_HOME="$data_two" PATH="$stage/usr/bin:$PATH" glidora
wait_for_window >/dev/null
wait_for_title
choose_variant F2
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "player two: exit status $GAME_STATUS"
[ "$(cat "$save_two")" = "1 5 90 " ] || fail "player two saved '$(cat "$save_two")' instead of '1 5 90 '"
[ "$(cat "$save_one")" = "4 2 60 " ] || fail "player two's game changed player one's save"
[ "$(readlink "$data_two/glidora/media/el.png")" = "$stage/usr/share/glidora/media/el.png" ] ||
    fail "player two's pictures are not the staged installation's"
[ ! -e "$home_two/.local" ] || fail "XDG_DATA_HOME was set, yet the home folder got a folder"

# An update reached player one: a file the earlier installation (still
# there) held elsewhere, one it dropped, one it added. The Exec line starts the game through the
# launcher, which points, drops and adds the links before the game loads.
media_one="$home_one/.local/share/glidora/media"
ln -sfn "$stage/usr/share/glidora/media/el.png" "$media_one/el.png"
ln -s "$installed_media/dropped.png" "$media_one/dropped.png"
printf 'new\n' >"$installed_media/added.txt"
read -ra exec_line <<<"$(sed -n 's/^Exec=//p' "$desktop_entry")"
start_as_player -u XDG_DATA_HOME HOME="$home_one" PATH="$prefix/bin:$PATH" "${exec_line[@]}"
wait_for_window >/dev/null
wait_for_title
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "the Exec line's game: exit status $GAME_STATUS"
[ "$(readlink "$media_one/el.png")" = "$installed_media/el.png" ] || fail "the stale link was not pointed at the installation"
[ ! -L "$media_one/dropped.png" ] || fail "the link to a dropped file stayed"
[ "$(readlink "$media_one/added.txt")" = "$installed_media/added.txt" ] || fail "the added file was not linked"
[ "$(cat "$save_one")" = "4 2 60 " ] || fail "starting again changed player one's save"

# The launcher refuses arguments but its own and says when the game itself
# is missing, before it makes any folder.
status=0
HOME="$WORK/home three" "$prefix/bin/glidora" --bogus 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "an argument gave status $status instead of 2"
rm "$stage/usr/libexec/glidora/glidora"
status=0
in_locale C.UTF-8 env HOME="$WORK/home three" "$stage/usr/bin/glidora" 2>"$WORK/stderr" || status=$?
[ "$status" -eq 1 ] && grep -q 'incomplete' "$WORK/stderr" || fail "a missing game gave status $status: $(cat "$WORK/stderr")"
[ ! -e "$WORK/home three" ] || fail "the launcher made a player folder without a game to start"

# The uninstall target removes every installed file and the game's folders
# (the manifest is the prefix's: the install above ran last).
rm "$installed_media/added.txt"
cmake --build "$BUILD" --target uninstall >/dev/null
left=$(find "$prefix" -type f -o -name glidora)
[ -z "$left" ] || fail "left after uninstalling: $left"
echo "installed, played by two players with a save each, uninstalled"
