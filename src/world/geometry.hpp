#pragma once

// What choosing a variant on the title screen sets.
struct VariantGeometry {
    int variant;
    int cell_size;
    int board_x;
    int board_y;
};

// Before a variant is chosen.
constexpr VariantGeometry NO_GEOMETRY = {0, 0, 0, 0};
constexpr VariantGeometry CLASSIC_GEOMETRY = {1, 39, 185, 20};
constexpr VariantGeometry LABYRINTH_GEOMETRY = {2, 40, 170, 10};

void select_variant(const VariantGeometry& geometry);
