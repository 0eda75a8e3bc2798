# Shared by the labyrinth plays, sourced after lib.sh. They play two small
# levels of their own, so no test depends on the levels the game ships:
# level 1 holds a food beside the start cell (10, 13) and a wall in the
# top-left corner; level 2 an item beside the start cell and a wall in the
# bottom-right corner. Both levels clear with one key.

LEVEL_ONE="11,13=2 0,0=3"
LEVEL_TWO="11,13=1 20,16=3"

use_two_small_levels() {
    use_levels "$LEVEL_ONE" "$LEVEL_TWO"
}

# The start cell and the cell right of it, where both levels put something
# to collect.
START_AND_BESIDE=80x40+570+530

# A cell the levels leave open and the board-fill transition covers.
TRANSITION_CELL=$(cell_inside 10 5)

# The inside of a wall tile, as the first level shown draws it.
WALL_TILE=

# A wall tile is grey-blue; the board's backdrop is green.
looks_like_wall() {
    screen_mean "$(cell_inside "$1" "$2")" | awk '{ exit !($3 > $2 + 8 && $3 > $1 + 8) }'
}

cell_holds_wall() {
    screen_shows "$(cell_inside "$1" "$2")" "$WALL_TILE"
}

cell_open() {
    ! cell_holds_wall "$@"
}

# Level 1 or 2 is on the board: its own corner wall is drawn, the other
# level's is not, and no transition covers the board.
level_composed() {
    local own=(0 0) other=(20 16)
    if [ "$1" -eq 2 ]; then
        own=(20 16) other=(0 0)
    fi
    cell_holds_wall "${own[@]}" && ! cell_holds_wall "${other[@]}" && ! screen_shows "$TRANSITION_CELL" "$WALL_TILE"
}

wait_for_level() {
    if [ -z "$WALL_TILE" ]; then
        local corner=(0 0)
        [ "$1" -eq 2 ] && corner=(20 16)
        wait_until 30 "the wall of level $1" looks_like_wall "${corner[@]}"
        WALL_TILE=$(screen_digest "$(cell_inside "${corner[@]}")")
    fi
    wait_until 30 "level $1 on the board" level_composed "$1"
}

# From the title to the first level the save leads to; any arguments after
# the level name a command to start the game through.
start_labyrinth() {
    local level=$1
    shift
    start_to_title "$@"
    choose_variant F2
    wait_for_level "$level"
}

# How level 2 looks when a save starts it with 100 seconds on the clock:
# its caption, its clock and the start cell with the cell beside it.
remember_level_two_start() {
    LEVEL_TWO_CAPTION=$(screen_digest "$LABYRINTH_CAPTION")
    CLOCK_AT_100=$(screen_digest "$LABYRINTH_CLOCK")
    LEVEL_TWO_START=$(screen_digest "$START_AND_BESIDE")
}

# Enter after an outcome: pressed until the board-fill transition runs.
# The transition crosses the watched cell in well under a second and
# leaves nothing behind, so the probe watches for it during the presses.
continue_with_enter() {
    press_until_shown Return 60 "the board-fill transition after Enter" "$TRANSITION_CELL" "$WALL_TILE"
}

# The pause panel is teal; the board beneath it is green.
PAUSE_PANEL=200x20+490+320
pause_panel_shown() {
    screen_mean "$PAUSE_PANEL" | awk '{ exit !($3 > $1 + 15 && $2 > $1 + 15) }'
}

lives_are() {
    [ "$(lives_shown)" -eq "$1" ]
}
