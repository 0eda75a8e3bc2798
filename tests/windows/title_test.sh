#!/usr/bin/env bash
# The zip's game shows the title the Linux build shows, to a Polish and to
# an English Windows user (Wine takes the display language from its
# locale), and Esc leaves it with status 0.
#
# Both draw the same picture with different libraries (Allegro 5.2.11 and
# FreeType 2.14 of third_party/ here, Debian's Allegro 5.2.8 and FreeType
# 2.12 there) through different displays (Direct3D over Wine's OpenGL, or
# OpenGL). Measured, they differ only where Direct3D rounds: it draws the
# menu frame's top and bottom lines, which lie on the edge between two
# pixel rows, on the row above the one OpenGL takes (2 lines x 2 rows x
# 320 pixels = 1280 pixels); every letter is the same within FUZZ.
# Anything drawn in the wrong place, colour or words differs in thousands
# of pixels (the English title from the Polish one in some 7 500). So at
# most MAX_DIFFERENT pixels of the 714 000 may differ by more than FUZZ of
# the full scale.
source "$(dirname "$0")/windows_lib.sh"
FUZZ=12%
MAX_DIFFERENT=1600

start_windows_display
unpack_zip

# compare answers status 1 for pictures that differ at all.
different_pixels() {
    local count
    count=$(compare -metric AE -fuzz "$FUZZ" "$1" "$2" null: 2>&1 || true)
    echo "${count%% *}"
}

for locale in pl_PL.UTF-8 en_GB.UTF-8; do
    GAME_LOCALE=(LANG="$locale")
    windows_game_to_title linux
    picture_of_window "$WORK/linux-$locale.png"
    press_until_exit Escape

    WINDOWS_LOCALE=(LANG="$locale")
    windows_game_to_title
    picture_of_window "$WORK/windows-$locale.png"
    press_until_exit Escape
    [ "$GAME_STATUS" -eq 0 ] || fail "$locale: exit status $GAME_STATUS"

    different=$(different_pixels "$WORK/linux-$locale.png" "$WORK/windows-$locale.png")
    echo "$locale: $different pixels differ by more than $FUZZ from the Linux build's title"
    if [ "$different" -gt "$MAX_DIFFERENT" ]; then
        mkdir -p "$WINE_DIR/title-failures"
        cp "$WORK"/*-"$locale".png "$WINE_DIR/title-failures/"
        fail "$locale: the title differs from the Linux build's in $different pixels"
    fi
done

# The two languages really are two pictures.
between=$(different_pixels "$WORK/windows-pl_PL.UTF-8.png" "$WORK/windows-en_GB.UTF-8.png")
[ "$between" -gt 2000 ] || fail "the English title differs from the Polish one in $between pixels only"
echo "the Windows title is the Linux title in Polish and in English ($between pixels between the two)"
