#include "play/board_reach.hpp"

#include "play/steering.hpp"
#include "world/play_state.hpp"

int cell_beside(int cell, int direction, bool edges_open)
{
    int col = cell_col(cell);
    int row = cell_row(cell);
    step_cell(col, row, {ARROW_KEYS[direction].d_col, ARROW_KEYS[direction].d_row}, edges_open);
    return on_board(col, row) ? cell_index(col, row) : UNREACHED;
}

void reach_from(const OpeningGrid& grid, int start, int start_move, Reach& reach)
{
    for (int cell = 0; cell < BOARD_CELLS; ++cell)
        reach.arrival[cell] = UNREACHED;
    reach.arrival[start] = start_move;
    reach.came_from[start] = UNREACHED;
    reach.order[0] = start;
    reach.reached = 1;
    // The order is the queue as well: every cell enters it once, in the
    // move it is reached.
    for (int next = 0; next < reach.reached; ++next) {
        const int here = reach.order[next];
        const int move = reach.arrival[here] + 1;
        for (int direction = 0; direction < DIRECTIONS; ++direction) {
            const int there = cell_beside(here, direction, grid.edges_open);
            if (there == UNREACHED || reach.arrival[there] != UNREACHED || grid.opens_in[there] > move)
                continue;
            reach.arrival[there] = move;
            reach.came_from[there] = here;
            reach.order[reach.reached++] = there;
        }
    }
}

void claim_cells(const OpeningGrid& grid, const ClaimStart* starts, int start_count, Claims& claims)
{
    // A contested cell keeps its arrival but belongs to nobody and leads
    // nowhere: a head that went there would not come out.
    constexpr int CONTESTED = -2;
    int queue[BOARD_CELLS];
    int queued = 0;
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        claims.claimant[cell] = NO_CLAIMANT;
        claims.arrival[cell] = UNREACHED;
    }
    for (int& cells : claims.cells)
        cells = 0;
    for (int s = 0; s < start_count; ++s) {
        const ClaimStart& start = starts[s];
        if (claims.arrival[start.cell] == UNREACHED) {
            claims.arrival[start.cell] = start.move;
            claims.claimant[start.cell] = start.claimant;
            queue[queued++] = start.cell;
        } else if (claims.arrival[start.cell] == start.move && claims.claimant[start.cell] != start.claimant) {
            claims.claimant[start.cell] = CONTESTED;
        }
    }
    for (int next = 0; next < queued; ++next) {
        const int here = queue[next];
        const int claimant = claims.claimant[here];
        if (claimant == CONTESTED)
            continue;
        const int move = claims.arrival[here] + 1;
        for (int direction = 0; direction < DIRECTIONS; ++direction) {
            const int there = cell_beside(here, direction, grid.edges_open);
            if (there == UNREACHED || grid.opens_in[there] > move)
                continue;
            if (claims.arrival[there] == UNREACHED) {
                claims.arrival[there] = move;
                claims.claimant[there] = claimant;
                queue[queued++] = there;
            } else if (claims.arrival[there] == move && claims.claimant[there] != claimant) {
                claims.claimant[there] = CONTESTED;
            }
        }
    }
    for (int cell = 0; cell < BOARD_CELLS; ++cell)
        if (claims.claimant[cell] >= 0)
            ++claims.cells[claims.claimant[cell]];
}
