#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own and answers as
# the program did: its output, then its exit status.
# Usage: wine_run.sh WINE_DIR PROGRAM [ARGUMENTS...]
# WINE_DIR keeps the prepared prefix that each run copies (wine_prefix.sh).
set -euo pipefail
source "$(dirname "$0")/wine_prefix.sh"

wine_dir=$(realpath -m "$1")
program=$(realpath "$2")
shift 2
mkdir -p "$wine_dir"
run=$(mktemp -d "$wine_dir/run-XXXXXX")
trap 'end_wine "$run"; rm -rf "$run"' EXIT
make_wine_prefix "$wine_dir" "$run"

# Wine's background processes keep whatever output they were given open
# for as long as they live: the program writes into files, never into a
# pipe whose reader would wait for them.
status=0
(cd "$run" && wine_env "$run" wine "$program" "$@" >"$run/stdout" 2>"$run/stderr") || status=$?
cat "$run/stdout"
grep -v -e '^[0-9a-f]*:err:' -e '^[0-9a-f]*:fixme:' "$run/stderr" >&2 || true
exit "$status"
