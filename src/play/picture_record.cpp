#include "play/picture_record.hpp"

#include <algorithm>
#include <cstring>

#include "host/frame_pacing.hpp"
#include "host/host.hpp"
#include "play/food.hpp"
#include "view/background.hpp"
#include "view/sound_sign.hpp"

// Records are compared byte for byte, so each is cleared whole before it is
// filled: padding and unused entries are zeros in every one.
static PictureRecord gathered;
static PictureRecord on_screen;
static bool on_screen_known = false;
// screen_changes() when the picture of `on_screen` went on screen.
static long on_screen_since = 0;

static void gather(PictureRecord& record, const PlayState& play)
{
    std::memset(&record, 0, sizeof record);
    std::memcpy(&record.play, &play, sizeof play);
    record.play.last_tick = 0.0;
    record.play.trail_x = record.play.trail_y = nullptr;
    record.play.record_keeper = nullptr;
    record.play.checkpoint = nullptr;
    record.variant = variant;
    record.level = level;
    record.background = background_compositions();
    std::memcpy(record.board, Board, sizeof record.board);
    // The body draws entries below `length` of its phase's row; a frame that
    // eats draws the segment to come from entry `length` + 1 of row 0.
    if (play.trail_x && play.trail_y && play.length >= 0 && play.step >= 0 && play.step < cell_size) {
        const int entries = std::min(play.length + 2, TRAIL_ENTRIES);
        const std::size_t phase_row = static_cast<std::size_t>(play.step) * TRAIL_ENTRIES;
        std::copy_n(play.trail_x + phase_row, entries, record.body_x);
        std::copy_n(play.trail_y + phase_row, entries, record.body_y);
        std::copy_n(play.trail_x, entries, record.growth_x);
        std::copy_n(play.trail_y, entries, record.growth_y);
    }
    for (int key = 1; key < ALLEGRO_KEY_MAX; ++key)
        record.keys[key] = host_key_down(key);
    record.sound_sign = sound_sign_shown();
    record.by_chance = variant == VARIANT_CLASSIC && classic_food_to_place(play);
}

bool same_record(const PictureRecord& a, const PictureRecord& b)
{
    return std::memcmp(&a, &b, sizeof(PictureRecord)) == 0;
}

bool picture_on_screen_is_current(const PlayState& play)
{
    gather(gathered, play);
    return on_screen_known && on_screen_since == screen_changes() && !gathered.by_chance &&
           same_record(gathered, on_screen);
}

void remember_picture_on_screen()
{
    if (!frame_on_screen()) {
        forget_picture_on_screen();
        return;
    }
    std::memcpy(&on_screen, &gathered, sizeof on_screen);
    on_screen_known = true;
    on_screen_since = screen_changes();
}

void forget_picture_on_screen() { on_screen_known = false; }

const PictureRecord& last_picture_record() { return gathered; }
