#!/usr/bin/env bash
# The game in the language of its locale, read from the screen as a player
# reads it (OCR of the real window, scaled up). In the C locale the title,
# both play screens, the crash banner and the level editor's screens read in
# Polish, and under a Polish locale they are those very pictures, pixel for
# pixel. Under an English
# LANG, and with LANGUAGE=en over a Polish LANG, they read in English, the
# pause too; a German desktop, with no catalog of its own and its locale
# not even generated, gets English too.
source "$(dirname "$0")/lib.sh"
start_display
prepare_media

# The words of regions of the screen as tesseract reads them: the regions
# cut out of one screenshot, stacked, scaled up and turned dark on light;
# then lower case, letters and digits only, run together (it reads "Game
# Time" as "GameTime" as often as not), so "Game Time" is looked for as
# "gametime".
words_in() {
    local region crops=()
    for region in "$@"; do
        crops+=("(" -clone 0 -crop "$region" +repage ")")
    done
    "$CONVERT" "$WORK/screen.png" "${crops[@]}" -delete 0 -background black -append \
        -filter Lanczos -resize 400% -colorspace Gray -negate "$WORK/ocr.png"
    OMP_THREAD_LIMIT=1 tesseract "$WORK/ocr.png" - --psm 6 2>/dev/null | tr '[:upper:]' '[:lower:]' | tr -cd 'a-z0-9'
}

# A screen is looked at once it has been drawn: in the C locale it is read
# and its regions' digests are kept; under the Polish locale the regions
# must show those very pixels; in English it is read.
declare -A TODAY
look_at() {
    local name regions=() read phrase
    declare -n phrases=ENGLISH
    [ "$CASE" = C ] && declare -n phrases=POLISH
    for name in "$@"; do
        regions+=("${REGIONS[$name]}")
    done
    if [ "$CASE" = pl_PL ]; then
        for name in "$@"; do
            [ "$(screen_digest "${REGIONS[$name]}")" = "${TODAY[$name]}" ] ||
                fail "$CASE: the $name differs from the C locale's"
        done
        echo "$CASE: $* show the C locale's very pixels"
        return 0
    fi
    screenshot "$WORK/screen.png"
    read=$(words_in "${regions[@]}")
    for name in "$@"; do
        for phrase in ${phrases[$name]}; do
            [[ $read == *"${phrase//+/}"* ]] || fail "$CASE: the $name does not read '${phrase//+/ }': '$read'"
        done
        [ "$CASE" != C ] || TODAY[$name]=$(screen_digest "${REGIONS[$name]}")
    done
    echo "$CASE: $* read '$read'"
}

# The regions read and the phrases each must show, with the blanks of a
# phrase written as +.
declare -A REGIONS=(
    [title]=420x220+300+275
    [clock-label]=130x27+31+252
    [classic-panel]=150x275+20+362
    [crash-banner]=480x82+350+280
    [level-caption]=$LABYRINTH_CAPTION
    [labyrinth-panel]=150x242+10+407
    [pause]=280x75+450+310
    [set-list]=840x190+170+10
    [editor-panel]=150x524+10+166
    [editor-help]=840x470+170+50
)
declare -A POLISH=(
    [title]="wersja+tradycyjna wersja+labirynt rekordy labirynt+poziom+7"
    [clock-label]="czas+gry"
    [classic-panel]="informacje enter+nowa+gra space+pauza"
    [crash-banner]="kraksa"
    [level-caption]="poziom+1"
    [labyrinth-panel]="ruch pauza obecnie+w+grze kolejne"
    [pause]="pauza"
    [set-list]="twoje+zestawy poziomy+gry nowy+pusty+zestaw kopia"
    [editor-panel]="poziom nic+do+zebrania limit planer bez+dowodu maluj rodzaj cofnij zapisz"
    [editor-help]="kursor maluj+wybranym+rodzajem planerem+tras zapisz+zestaw edytora"
)
declare -A ENGLISH=(
    [title]="a+game+of+skill+and+logic classic+mode labyrinth+mode records+snake+23 labyrinth+level+7 esc+quit"
    [clock-label]="game+time"
    [classic-panel]="how+to+play arrows+move enter+try+again space+pause esc+quit you+can+pause or+quit+the+game
        at+any+time"
    [crash-banner]="crash"
    [level-caption]="level+1"
    [labyrinth-panel]="info arrows+move enter+play+on space+pause r+restart+level esc+quit right+now+there
        are+20+levels more+to+come"
    [pause]="pause enter+or+an+arrow play+on"
    [set-list]="your+level+sets the+games+own+levels new+empty+set copy+of+the+games+levels"
    [editor-panel]="level nothing+to+collect limit planner not+proven space+paint kind undo save leave"
    [editor-help]="cursor undo+redo delete+the+level save+the+set leave+the+editor"
)
# The title's first credit line names these records.
RECORDS='klasyczny-waz 23 2026-12-16\nlabirynt-poziom 7 2026-12-15\n'

# A fresh start on the same files: the records of the title, no saved game.
start_fresh() {
    use_records "$RECORDS"
    rm -f "$WORK/game/$PROGRESS_FILE_NAME"
    start_to_title
    settle "${REGIONS[title]}"
}

# The title, then the classic play screen, and the labyrinth's; with
# "crash", the classic snake runs into the edge for its banner, with
# "pause", the labyrinth is paused.
play_through() {
    start_fresh
    look_at title
    # The first frame of a play draws its whole side column.
    choose_variant F1
    wait_for_play_screen
    look_at clock-label classic-panel
    if [[ " $* " == *" crash "* ]]; then
        # Down from row 13: three cells to the bottom edge.
        press_until Down 30 "$CASE: the crash" banner_is crashed
        settle "${REGIONS[crash-banner]}"
        look_at crash-banner
    fi
    press_until_exit Escape

    start_fresh
    choose_variant F2
    wait_for_play_screen
    look_at level-caption labyrinth-panel
    if [[ " $* " == *" pause "* ]]; then
        # The pause is drawn whole and shown by one flip.
        local unpaused
        unpaused=$(screen_digest "${REGIONS[pause]}")
        press_until space 10 "$CASE: the pause" screen_differs "${REGIONS[pause]}" "$unpaused"
        look_at pause
    fi
    press_until_exit Escape
    [ "$GAME_STATUS" -eq 0 ] || fail "$CASE: exit status $GAME_STATUS: $(cat "$WORK/stderr")"
}

# The level editor from the title: the list of sets, a new set's editor and
# its help; then out without saving, back to the title and out.
SIDE_LOGO=120x100+45+40
EDITOR_KINDS=136x32+20+254
edit_through() {
    start_fresh
    press_until F4 30 "$CASE: the list of sets" screen_brightens "$SIDE_LOGO" 0.1 1
    settle "${REGIONS[set-list]}"
    look_at set-list
    press Return
    sleep 0.5
    xdotool type --delay 80 "proba"
    press Return
    wait_for_brightness "$EDITOR_KINDS" 0.15 "$CASE: the editor"
    settle "${REGIONS[editor-panel]}"
    look_at editor-panel
    press F1
    settle "${REGIONS[editor-help]}"
    look_at editor-help
    press Escape
    press Escape
    press n
    press_until Escape 30 "$CASE: the title after the editor" screen_brightens 320x1+350+330 0.2 1
    press_until_exit Escape
    [ "$GAME_STATUS" -eq 0 ] || fail "$CASE: exit status $GAME_STATUS after the editor: $(cat "$WORK/stderr")"
}

# The C locale first: the Polish locale's screens are held against it.
# The banners and the pause are pictures of the sprite sheet of the
# language: one banner tells which sheet is loaded, and the pause is read
# in English once.
CASE=C GAME_LOCALE=(LANG=C)
play_through crash
edit_through
CASE=pl_PL GAME_LOCALE=(LANG=pl_PL.UTF-8)
play_through crash
edit_through
CASE=en_GB GAME_LOCALE=(LANG=en_GB.UTF-8)
play_through crash pause
edit_through
CASE="LANGUAGE=en over pl_PL" GAME_LOCALE=(LANGUAGE=en LANG=pl_PL.UTF-8)
play_through crash

CASE=de_DE GAME_LOCALE=(LANG=de_DE.UTF-8)
start_fresh
look_at title
press_until_exit Escape
echo "the screens in Polish under C and pixel for pixel the same under pl_PL; in English under en_GB, LANGUAGE=en over pl_PL and de_DE; the editor's too"
