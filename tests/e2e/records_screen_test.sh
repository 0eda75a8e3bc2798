#!/usr/bin/env bash
# The records screen from outside: F5 on the title lists the records of a
# records file, a category of the classic's options and a player's set
# among them, read by OCR in Polish and in English; Esc brings the title
# back, and Esc there ends the game.
source "$(dirname "$0")/lib.sh"
start_display
prepare_media

use_records 'klasyczny-waz 23 2026-12-16\nklasyczny-czas-tempo3-otwarte-jedzenie5 201 2027-01-02\nlabirynt-poziom 7 2026-12-15\nzestaw-wygrana 65 2027-01-03 Zamki\n'

# The records' heading is green where the title shows nothing.
RECORDS_HEADING=300x40+360+45
records_shown() {
    probe -c 30-80,120-180,30-80 "$RECORDS_HEADING" | awk '{ exit !($5 > 50) }'
}
title_shown_again() {
    ! records_shown && screen_brightens 320x1+350+330 0.2 1
}

# The list's words as tesseract reads them, scaled up and in black on white
# (the green heading reads poorly so; records_shown tells it apart).
words_on_records() { words_on_screen 1000x620+10+40; }

records_read_in() {
    local language=$1 words read
    shift
    GAME_LOCALE=("$@")
    start_to_title
    press_until F5 20 "$language: the records screen" records_shown
    settle 1000x560+10+40
    read=$(words_on_records)
    for words in "${EXPECTED[@]}"; do
        [[ $read == *"$words"* ]] || fail "$language: the records screen does not read '$words': '$read'"
    done
    press Escape
    wait_until 20 "$language: back on the title" title_shown_again
    press_until_exit Escape
    [ "$GAME_STATUS" -eq 0 ] || fail "$language: exit status $GAME_STATUS"
    echo "$language: the records screen read '$read'"
}

EXPECTED=(wersjatradycyjna waz23 20261216 krawedzieotwarte czas0321 wersjalabirynt poziom7 zamki
    wygranazzapasem0105 20270103)
records_read_in Polish LANG=C.UTF-8
EXPECTED=(classicmode snake23 20261216 openedges time0321 labyrinthmode level7 zamki wonwith0105tospare
    20270103)
records_read_in English LANG=en_GB.UTF-8
