/*
 * Copies a geometry row into the board's globals.
 */
#include "world/geometry.hpp"

#include "world/board.hpp"

// The header writes the variants as bare numbers; these checks tie them to the enum.
static_assert(CLASSIC_GEOMETRY.variant == VARIANT_CLASSIC, "classic row");
static_assert(LABYRINTH_GEOMETRY.variant == VARIANT_LABYRINTH, "labyrinth row");

void select_variant(const VariantGeometry& geometry)
{
    variant = geometry.variant;
    cell_size = geometry.cell_size;
    board_x = geometry.board_x;
    board_y = geometry.board_y;
}
