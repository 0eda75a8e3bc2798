#!/usr/bin/env bash
# The layers of src/, top to bottom: a file includes from its own folder and
# from the folders below it, never from one above. The level editor (edit)
# is a mode of its own beside the program shell (app), which starts it: the
# shell may include it, the editor never includes the shell. The rules of
# play draw nothing and read no key: no file of play but the frame loop,
# which runs the poll, the rules, the picture and its present in turn,
# includes a header of view/ or of Allegro's drawing, nor of the host but
# its clock. Lists every include that climbs or breaks that, with its
# place, and fails when there is one.
# Usage: include_order_test.sh SOURCE_DIR
set -euo pipefail
src=$1/src
layers=(app edit play view host world)

rank() {
    local i
    for i in "${!layers[@]}"; do
        [[ ${layers[$i]} == "$1" ]] && echo "$i" && return
    done
    echo -1
}

climbs=0
for folder in "$src"/*/; do
    layer=$(basename "$folder")
    own=$(rank "$layer")
    if ((own < 0)); then
        echo "src/$layer/ is no layer: name its place in $0" >&2
        climbs=$((climbs + 1))
        continue
    fi
    while IFS=: read -r file line included; do
        target=$(rank "$included")
        if ((target < own)); then
            echo "${file#"$1"/}:$line: $layer includes from $included, a layer above it" >&2
            climbs=$((climbs + 1))
        fi
    done < <(grep -Hno '^#include "[a-z_]*/' "$folder"*.[ch]pp |
        sed -E 's@^([^:]*):([0-9]+):#include "([a-z_]*)/$@\1:\2:\3@')
done
frame_loop=frame_loop.cpp
while IFS=: read -r file line included; do
    case $included in
    host/clock.hpp | allegro5/keycodes.h) continue ;;
    view/* | host/* | allegro5/*) ;;
    *) continue ;;
    esac
    [[ $(basename "$file") == "$frame_loop" ]] && continue
    echo "${file#"$1"/}:$line: a rule of play includes $included" >&2
    climbs=$((climbs + 1))
done < <(grep -HnoE '^#include ["<][^">]*[">]' "$src"/play/*.[ch]pp |
    sed -E 's@^([^:]*):([0-9]+):#include ["<]([^">]*)[">]$@\1:\2:\3@')

if ((climbs > 0)); then
    echo "FAIL: $climbs place(s) against the order ${layers[*]}, or a rule of play that draws or reads keys" >&2
    exit 1
fi
echo "every include of src/ follows the order ${layers[*]}, and no rule of play draws or reads keys"
