#pragma once

#include <allegro5/allegro.h>

#include <ostream>
#include <string>
#include <vector>

#include "world/play_state.hpp"
#include "world/geometry.hpp"

// The game without a window: Allegro with its drawing add-ons, the real
// media, and a 1020 x 700 memory bitmap standing in for the back buffer.
// The working directory is a fresh folder whose media/ links to the
// repository's files, so the progress file the tests write stays there.

// Once per test program (a gtest Environment calls them).
void start_headless_allegro();
// Removes the folder the run worked in.
void stop_headless();
// The folder the tests run in.
const std::string& sandbox_dir();
// Writes a file into the sandbox's media folder, replacing any link.
void write_media_file(const std::string& name, const std::string& bytes);
void remove_media_file(const std::string& name);
// Puts the repository's copy back.
void restore_media_file(const std::string& name);
// Every byte of a file, or nothing when it cannot be read.
std::string file_contents(const std::string& path);

struct HeadlessPlay {
    PlayState play;
    std::vector<int> trail_x;
    std::vector<int> trail_y;
    int level_count;
};

// What the game does between the title screen and the first frame, for the
// given variant, with a fresh scripted host and an all-empty board. The
// labyrinth resumes `saved` as its progress file, or starts afresh.
void start_play(HeadlessPlay& game, const VariantGeometry& geometry, const char* saved = nullptr);

// Runs frames until one ends the loop or `frames` have run; returns how many
// frames ran to their end. A frame is one step of the frame loop, or
// several where it holds its picture for a rest or waits for a key.
int run_frames(HeadlessPlay& game, int frames);

// The pixel of the headless screen at (x, y), as 0..255 channels.
struct Pixel {
    int r, g, b;
};
inline bool operator==(const Pixel& a, const Pixel& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline bool operator!=(const Pixel& a, const Pixel& b) { return !(a == b); }
inline std::ostream& operator<<(std::ostream& out, const Pixel& p)
{
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}
Pixel screen_pixel(int x, int y);
// The same for any bitmap: the sprite sheet, the composed background.
Pixel bitmap_pixel(ALLEGRO_BITMAP* bitmap, int x, int y);
