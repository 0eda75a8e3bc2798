#!/usr/bin/env bash
# The level tool as a level designer meets it: its exit statuses, a pack
# that refuses bad sources and leaves the old file whole, a check that
# names where a fault lies, show, which prints a source back, and prove,
# which gives the route planner's word on each level.
# Usage: level_tool_cli_test.sh TOOL REPOSITORY
set -euo pipefail
tool=$(realpath "$1")
repository=$(realpath "$2")
work=$(mktemp -d /tmp/glidora-level-tool-XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the tool, keeping its output and exit status.
run() {
    status=0
    "$tool" "$@" >out.txt 2>err.txt || status=$?
}

mkdir levels
cp "$repository"/levels/01-*.txt "$repository"/levels/02-*.txt levels/
run pack levels packed.txt
[ "$status" -eq 0 ] || fail "pack of two good sources: status $status: $(cat err.txt)"
[ "$(stat -c %s packed.txt)" -eq 2214 ] || fail "two levels are not 2 x 1107 bytes"
cp packed.txt before.txt

# A stray mark: nothing written, the old file stays as it was.
bad=levels/03-bad.txt
cp "$repository"/levels/01-*.txt "$bad"
sed -i '5s/^./x/' "$bad"
run pack levels packed.txt
[ "$status" -eq 1 ] || fail "pack of a bad source: status $status"
grep -q "^$bad:5:1: 'x' is no mark" err.txt || fail "pack did not place the bad mark: $(cat err.txt)"
cmp -s before.txt packed.txt || fail "a failed pack changed the level file"
[ ! -e packed.txt.new ] || fail "a failed pack left its temporary file"

mv "$bad" levels/04-gap.txt
sed -i '5s/^x/./' levels/04-gap.txt
run pack levels packed.txt
[ "$status" -eq 1 ] || fail "pack with a gap in the numbers: status $status"
grep -q "no source for level 3" err.txt || fail "the gap is not named: $(cat err.txt)"

# Plain LF line ends: the first line's end is the first fault.
tr -d '\r' <before.txt >lf.txt
run check lf.txt
[ "$status" -eq 1 ] || fail "check of LF line ends: status $status"
grep -q "^lf.txt:1:64: level 1, byte 63: row 0 ends in LF alone" err.txt || fail "LF not placed: $(head -1 err.txt)"
run check before.txt
[ "$status" -eq 0 ] || fail "check of a packed file: status $status: $(cat err.txt)"
run check missing.txt
[ "$status" -eq 1 ] || fail "check of a missing file: status $status"

# show prints level 2 as its source draws it.
run show before.txt 2
[ "$status" -eq 0 ] || fail "show: status $status"
diff <(grep -v '^;' out.txt) <(grep -v '^;' "$repository"/levels/02-*.txt | tr -d '\r') >/dev/null ||
    fail "show 2 does not print the second source's board"
run show before.txt 3
[ "$status" -eq 1 ] || fail "show of a level the file does not hold: status $status"

# prove: the two shipped levels are proven, each on a line of its own with
# the planner's time and the countdown; a level walled off is not.
run prove before.txt
[ "$status" -eq 0 ] || fail "prove of two shipped levels: status $status: $(cat err.txt)"
[ "$(grep -c '^before.txt: level [12]: proven: the route planner clears it in [0-9][0-9]:[0-9][0-9] of its 01:[34][05] countdown' out.txt)" -eq 2 ] ||
    fail "prove does not name both levels' clears: $(cat out.txt)"
run prove before.txt 2
[ "$status" -eq 0 ] && [ "$(wc -l <out.txt)" -eq 1 ] || fail "prove of one level: status $status: $(cat out.txt)"
sed '1,17s/  [12]/  0/g' before.txt >bare.txt
run prove bare.txt
[ "$status" -eq 1 ] || fail "prove of a level with nothing to collect: status $status"
grep -q '^bare.txt: level 1: not proven: nothing to collect' err.txt || fail "the bare level is not named: $(cat err.txt)"
grep -q '^bare.txt: level 2: proven' out.txt || fail "the good level after it is not proven: $(cat out.txt)"
run prove "$repository/media/mapy.txt" 99
[ "$status" -eq 1 ] || fail "prove of a level the file does not hold: status $status"

run frobnicate
[ "$status" -eq 2 ] || fail "an unknown command: status $status"
echo "pack, check, show and prove behave"
