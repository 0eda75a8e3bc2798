#pragma once

// The pause's veil and its panel, over the whole picture drawn so far.
void draw_pause_veil();
