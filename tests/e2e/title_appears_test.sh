#!/usr/bin/env bash
# The title fades in: its frame, its title and its menu are drawn where the
# layout puts them; Esc leaves with status 0.
source "$(dirname "$0")/lib.sh"
start_display
prepare_media
# What is still missing from a screenshot of the title, or nothing.
title_problem() {
    screenshot "$WORK/title.png"
    local frame_line title r g b menu
    frame_line=$(green_pixels "$WORK/title.png" 320x3+350+329)
    [ "$frame_line" -gt 250 ] || echo "the menu frame's top line is missing ($frame_line green pixels)"
    title=$(green_pixels "$WORK/title.png" 160x40+430+248)
    [ "$title" -gt 150 ] || echo "the title text is missing ($title green pixels)"
    read -r r g b <<<"$(pixel "$WORK/title.png" 360 400)"
    [ $((r + g + b)) -lt 30 ] || echo "inside the frame is not dark: $r $g $b"
    menu=$(brightness "$WORK/title.png" 250x60+380+340)
    awk -v m="$menu" 'BEGIN { exit !(m > 0.08) }' || echo "the menu lines are missing (brightness $menu)"
}

start_game
wait_for_window >/dev/null
wait_for_title
# The fade-in only ever brightens, and a loaded machine draws its frames
# late: look until it has come far enough, for half a minute at most.
deadline=$((SECONDS + 30))
until problem=$(title_problem) && [ -z "$problem" ]; do
    ((SECONDS < deadline)) || fail "$problem"
    sleep 0.25
done

press_until_exit Escape
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
echo "title drawn, Esc exits 0"
