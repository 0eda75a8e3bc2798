#!/usr/bin/env bash
# Checks the Debian package scripts/build-package left in build-package/:
# lintian finds no error or warning, the metainfo in it validates, it
# depends on no -dev package; then it is installed on this machine with apt,
# played once under Xvfb as a player starts it from the menu entry (title,
# F2, Esc, status 0), and purged, which must leave none of its files.
# Usage: check_package.sh   (from the repository, after build/ is built)
set -euo pipefail
cd "$(dirname "$0")/../.."
repository=$PWD
deb=$(ls "$repository"/build-package/glidora_*.deb)
probe=$repository/build/tests/glidora_screen_probe

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

echo "lintian $(basename "$deb"):"
lintian --display-info --fail-on error,warning "$deb" ||
    fail "lintian reports errors or warnings"

# The software-centre metadata as the package installs it: valid with not
# even a hint, naming the package's version as its newest release, and in
# step with the desktop entry and the icons beside it.
tree=$(mktemp -d /tmp/glidora-package-XXXXXX)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
metainfo=$(ls "$tree"/usr/share/metainfo/*.metainfo.xml)
for validation in "validate --no-net $metainfo" "validate-tree --no-net $tree"; do
    echo "appstreamcli $validation:"
    # shellcheck disable=SC2086 # the words of the command
    report=$(appstreamcli $validation --explain 2>&1) || fail "appstreamcli $validation: $report"
    echo "$report"
    ! grep -q '^ *[EWI]: ' <<<"$report" || fail "appstreamcli $validation has remarks"
done
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "the metainfo's newest release is '$newest', the package $(dpkg-deb -f "$deb" Version)"
rm -rf "$tree"

depends=$(dpkg-deb -f "$deb" Depends)
! tr ',' '\n' <<<"$depends" | grep -q -- '-dev\b' || fail "the package depends on a -dev package: $depends"

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt_get() {
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@"
}

# One package check at a time on a machine: two work trees' runs would
# install and purge under each other.
exec 9>/tmp/glidora-package-check.lock
flock 9
if dpkg-query -W -f='${Status}' glidora 2>/dev/null | grep -q 'install ok installed'; then
    echo "SKIPPED installing: a glidora package is installed on this machine already and is left alone"
    exit 0
fi

# apt installs what the package needs at run time; none of it may be a -dev.
pulled=$(apt-get install --simulate "$deb" 2>/dev/null | sed -n 's/^Inst \([^ ]*\).*/\1/p')
! grep -q -- '-dev$' <<<"$pulled" || fail "installing the package pulls in: $pulled"
apt_get install "$deb" >/dev/null
trap 'apt_get purge glidora >/dev/null 2>&1 || true' EXIT
files=$(dpkg -L glidora | while read -r path; do [ -d "$path" ] && [ ! -L "$path" ] || echo "$path"; done)
version=$(dpkg-query -W -f='${Version}' glidora)

# A player's session: their own home and Debian's PATH for users, which
# holds /usr/games (root's does not).
source tests/e2e/lib.sh /usr/games/glidora "$repository" "" "$probe"
trap 'cleanup; apt_get purge glidora >/dev/null 2>&1 || true' EXIT
home="$WORK/home"
mkdir -p "$home" "$WORK/game"
player=(env -u XDG_DATA_HOME HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games)
[ "$("${player[@]}" sh -c 'command -v glidora')" = /usr/games/glidora ] || fail "glidora is not the launcher in /usr/games"
[ "$("${player[@]}" glidora --version)" = "glidora $version" ] ||
    fail "the launcher says '$("${player[@]}" glidora --version)', the package is $version"

# The catalogs in /usr/share/locale, found from /usr/games and from
# /usr/lib/games/glidora: the help and the game's own message in Polish.
in_polish=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=pl_PL.UTF-8)
help=$("${in_polish[@]}" "${player[@]}" glidora --help)
[ "${help%%$'\n'*}" = "Użycie: glidora [--help | --version | --edit [FILE] | [--levels FILE] [--speed 1-5] [--edges walls|open] [--food 1|3|5] [--players 1|2] [--computers 0-3] [--skill easy|normal|hard]]" ] ||
    fail "the launcher's help is not in Polish under pl_PL.UTF-8: ${help%%$'\n'*}"
status=0
env -u DISPLAY "${in_polish[@]}" "${player[@]}" glidora 2>"$WORK/stderr" || status=$?
[ "$status" -eq 1 ] && grep -q '^glidora: okno: ' "$WORK/stderr" ||
    fail "without a display in Polish the game said: $(cat "$WORK/stderr")"

GAME=$(sed -n 's/^Exec=//p' /usr/share/applications/glidora.desktop)
start_display
start_game "${player[@]}"
wait_for_window >/dev/null
wait_for_title
choose_variant F2
press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "the installed game ended with status $GAME_STATUS: $(cat "$WORK/stderr")"
save="$home/.local/share/glidora/media/stg.txt"
[ "$(cat "$save" 2>/dev/null)" = "1 5 90 " ] || fail "the installed game saved '$(cat "$save" 2>/dev/null)' instead of '1 5 90 '"

apt_get purge glidora >/dev/null
! dpkg-query -W -f='${Status}' glidora 2>/dev/null | grep -q installed || fail "glidora is still installed"
left=$(while read -r path; do [ ! -e "$path" ] && [ ! -L "$path" ] || echo "$path"; done <<<"$files")
[ -z "$left" ] || fail "purging left: $left"
[ -f "$save" ] || fail "purging took the player's saved game"
echo "glidora $version: lintian clean, installed, played from its menu entry, purged without a trace"
