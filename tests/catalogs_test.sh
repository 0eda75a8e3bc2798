#!/usr/bin/env bash
# The template and the catalogs of po/: the template holds every text the
# sources mark (scripts/update-po was run after the last change), every
# catalog compiles with msgfmt --check (formats keep their directives, the
# header is whole), and the English catalog translates every text of the
# template, none of them fuzzy.
# Usage: catalogs_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
po=$source_dir/po
work=$(mktemp -d /tmp/glidora-catalogs-XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$source_dir/scripts/update-po" --template "$work/glidora.pot"
without_date() {
    grep -v '^"POT-Creation-Date: ' "$1"
}
if ! diff -u <(without_date "$po/glidora.pot") <(without_date "$work/glidora.pot") >"$work/template.diff"; then
    cat "$work/template.diff" >&2
    fail "po/glidora.pot is not what the sources mark: run scripts/update-po"
fi

languages=$(grep -v '^#' "$po/LINGUAS")
for language in $languages; do
    msgfmt --check --statistics -o /dev/null "$po/$language.po" 2>"$work/$language.statistics" ||
        fail "po/$language.po does not compile: $(cat "$work/$language.statistics")"
    echo "$language: $(cat "$work/$language.statistics")"
done
for catalog in "$po"/*.po; do
    language=$(basename "$catalog" .po)
    grep -qw -- "$language" <<<"$languages" || fail "po/$language.po is not named in po/LINGUAS, so it is never built"
done

msgmerge --quiet --no-fuzzy-matching -o "$work/en.po" "$po/en.po" "$work/glidora.pot"
statistics=$(msgfmt --statistics -o /dev/null "$work/en.po" 2>&1)
if grep -q 'untranslated\|fuzzy' <<<"$statistics"; then
    msgattrib --untranslated --no-obsolete "$work/en.po" >&2
    msgattrib --only-fuzzy --no-obsolete "$work/en.po" >&2
    fail "po/en.po leaves texts of the template untranslated or fuzzy: $statistics"
fi
echo "po/glidora.pot is up to date; every catalog compiles; po/en.po translates every text"
