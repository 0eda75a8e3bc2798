#!/usr/bin/env bash
# The launcher's own options, answered before it looks for the game: the
# version the project is built as, the help in the player's language, and
# status 2 for anything else; the game's own options handed on, a file by
# its whole path, to a stand-in game. The manual pages carry the same
# version.
# Usage: launcher_options_test.sh LAUNCHER MANUAL_DIR VERSION CATALOG_DIR LAUNCHER_TO_CATALOGS
#        LAUNCHER_TO_GAME LAUNCHER_TO_MEDIA
set -euo pipefail
manual=$2
version=$3
out=$(mktemp -d /tmp/glidora-launcher-XXXXXX)
trap 'rm -rf "$out"' EXIT

# The launcher finds the catalogs from its own place, as installed.
launcher=$out/bin/glidora
mkdir -p "$out/bin"
cp "$1" "$launcher"
catalogs=$(realpath -m "$out/bin/$5")
mkdir -p "$(dirname "$catalogs")"
cp -r "$4" "$catalogs"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the launcher with a locale and arguments; leaves the status in $status.
run() {
    local lang=$1
    shift
    status=0
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" HOME="$out/home" sh "$launcher" "$@" \
        >"$out/stdout" 2>"$out/stderr" || status=$?
}

run C.UTF-8 --version
[ "$status" -eq 0 ] && [ "$(cat "$out/stdout")" = "glidora $version" ] ||
    fail "--version gave status $status and '$(cat "$out/stdout")' instead of 'glidora $version'"

# The launcher speaks through the gettext program, which needs the locale
# itself: scripts/setup makes the Polish one, a bare package builder may
# lack it.
has_locale() {
    locale -a 2>/dev/null | grep -qix "${1/UTF-8/utf8}"
}

# locale, the heading of the usage line, words that only that language's
# help has. The German locale, without a catalog, gets English.
while read -r lang usage words; do
    if [ "$usage" != Usage: ] && ! has_locale "$lang"; then
        echo "SKIPPED --help in $lang: this machine has no such locale"
        continue
    fi
    run "$lang" --help
    [ "$status" -eq 0 ] && [ ! -s "$out/stderr" ] || fail "--help in $lang: status $status, $(cat "$out/stderr")"
    head -n 1 "$out/stdout" |
        grep -qF "$usage glidora [--help | --version | --edit [FILE] | [--levels FILE] [--speed 1-5] [--edges walls|open] [--food 1|3|5] [--players 1|2] [--computers 0-3] [--skill easy|normal|hard]]" ||
        fail "--help in $lang starts with '$(head -n 1 "$out/stdout")'"
    for word in $words F1 F2 F4 F5 F11 Enter Esc R --edit --levels --speed --edges --food --players --computers --skill; do
        grep -qw -- "$word" "$out/stdout" || fail "--help in $lang says nothing of $word"
    done
done <<'TABLE'
C.UTF-8      Usage:   arrows Space snake Gamepad Start Select
en_GB.UTF-8  Usage:   arrows Space snake Gamepad Start Select
de_DE.UTF-8  Usage:   arrows Space snake Gamepad Start Select
pl_PL.UTF-8  Użycie:  strzałki Spacja węża Pad Start Select
TABLE

if has_locale pl_PL.UTF-8; then
    run pl_PL.UTF-8 --bad
    [ "$status" -eq 2 ] && grep -q '^użycie: glidora' "$out/stderr" ||
        fail "a wrong option in Polish gave status $status and '$(cat "$out/stderr")'"
fi

for arguments in "-h" "--help --version" "--version x" "x" "--" "--levels" "--edit a b" "--edit -x" "--levels --edit" \
    "--speed" "--speed 0" "--speed 6" "--speed 12" "--speed=2" "--edges wrap" "--edges" "--food 2" "--food 3 --food 5" \
    "--speed 2 --edit" "--edit --speed 2" "--levels a --levels b" "--speed 2 x" \
    "--players 3" "--players 0" "--computers 4" "--skill expert" "--players 2 --computers 3" \
    "--computers 3 --speed 2 --players 2" "--skill easy --skill hard" "--edit --players 2"; do
    # shellcheck disable=SC2086 # the arguments are split on purpose
    run C.UTF-8 $arguments
    [ "$status" -eq 2 ] && grep -q '^usage: glidora' "$out/stderr" && [ ! -s "$out/stdout" ] ||
        fail "'$arguments' gave status $status instead of 2 with the usage"
done
[ ! -e "$out/home" ] || fail "answering an option made a player folder"

# Without the gettext program the launcher still answers, in English.
mkdir -p "$out/no-gettext"
for tool in dirname readlink sh; do
    ln -s "$(command -v "$tool")" "$out/no-gettext/$tool"
done
status=0
env -i PATH="$out/no-gettext" LANG=pl_PL.UTF-8 "$out/no-gettext/sh" "$launcher" --help >"$out/stdout" 2>&1 || status=$?
[ "$status" -eq 0 ] && head -n 1 "$out/stdout" | grep -q '^Usage: glidora' ||
    fail "without gettext --help gave status $status: $(head -n 3 "$out/stdout")"

# The game's own options go on to the game, which runs in the player's
# folder: a file named from where the player stands goes by its whole path.
game=$(realpath -m "$out/bin/$6")
media=$(realpath -m "$out/bin/$7")
mkdir -p "$(dirname "$game")" "$media" "$out/here"
touch "$media/mapy.txt"
cat >"$game" <<'GAME'
#!/bin/sh
printf '%s\n' "$PWD" "$@" >"$(dirname "$0")/arguments"
printf '%s\n' "$GLIDORA_LEVEL_SETS" >"$(dirname "$0")/level-sets"
GAME
chmod +x "$game"
player=$out/home/.local/share/glidora
while IFS='|' read -r arguments expected; do
    # shellcheck disable=SC2086 # the arguments are split on purpose
    (cd "$out/here" && run C.UTF-8 $arguments)
    # shellcheck disable=SC2086 # the words of the table, split
    want=$(printf '%s ' "$player" ${expected//HERE/$out/here})
    [ "$(tr '\n' ' ' <"$(dirname "$game")/arguments")" = "$want" ] ||
        fail "'$arguments' reached the game as '$(cat "$(dirname "$game")/arguments")', not '$want'"
done <<'TABLE'
|
--edit|--edit
--edit zamki.txt|--edit HERE/zamki.txt
--levels ../od-ani/zamki.txt|--levels HERE/../od-ani/zamki.txt
--levels /tmp/zamki.txt|--levels /tmp/zamki.txt
--speed 5|--speed 5
--food 3 --edges open --levels zamki.txt --speed 1|--levels HERE/zamki.txt --speed 1 --edges open --food 3
--edges walls|--edges walls
--skill hard --players 2 --speed 3 --computers 2|--speed 3 --players 2 --computers 2 --skill hard
--computers 3|--computers 3
TABLE
[ "$(cat "$(dirname "$game")/level-sets")" = "$player/levels" ] ||
    fail "the game is told of the player's sets in '$(cat "$(dirname "$game")/level-sets")', not in $player/levels"

for page in glidora.6 glidora.pl.6; do
    grep -q "^\.TH GLIDORA 6 [0-9-]* \"GLIDORA $version\" " "$manual/$page" ||
        fail "$page does not carry version $version: $(grep '^\.TH' "$manual/$page")"
done
echo "the launcher answers --version ($version), --help in two languages, hands --edit, --levels, the classic's options and who plays on and refuses the rest"
