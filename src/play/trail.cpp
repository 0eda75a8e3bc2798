#include "play/trail.hpp"

void allocate_trail(std::vector<int>& xs, std::vector<int>& ys, PlayState& play)
{
    const std::size_t entries = static_cast<std::size_t>(cell_size) * TRAIL_ENTRIES;
    xs.assign(entries, cell_left(START_COL));
    ys.assign(entries, cell_top(START_ROW));
    play.trail_x = xs.data();
    play.trail_y = ys.data();
}

void clear_start_cell(PlayState&) {}
void mark_body_cells(PlayState&) {}
void draw_body(const PlayState&) {}
void draw_pending_segment(const PlayState&) {}
