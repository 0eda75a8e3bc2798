#include "view/play_picture.hpp"

#include <cstring>

#include "host/frame_pacing.hpp"
#include "view/background.hpp"
#include "view/hud.hpp"
#include "view/item_layer.hpp"
#include "view/pause.hpp"
#include "view/scoreboard.hpp"
#include "view/several_snakes.hpp"
#include "view/snake_picture.hpp"
#include "view/sound_sign.hpp"
#include "view/transition.hpp"

// Records are compared byte for byte; the scene is all ints, and so is the
// record, which leaves no padding to differ.
static PictureRecord gathered;
static PictureRecord on_screen;
static bool on_screen_known = false;
// screen_changes() when the picture of `on_screen` went on screen.
static long on_screen_since = 0;

// The board set-up whose background screen_background holds, and the
// count of compositions then: another composition since (the editor's)
// means it holds that one instead.
static int composed_for = 0;
static long composed_at = 0;

const PictureRecord& gather_picture_record(const PlayState& play)
{
    std::memcpy(&gathered.scene, &play.scene, sizeof gathered.scene);
    gathered.sound_sign = play.scene.finished ? sound_sign_shown() : SIGN_NONE;
    return gathered;
}

const PictureRecord& last_picture_record() { return gathered; }

bool same_record(const PictureRecord& a, const PictureRecord& b)
{
    return std::memcmp(&a, &b, sizeof(PictureRecord)) == 0;
}

bool picture_on_screen_is(const PictureRecord& record)
{
    return on_screen_known && on_screen_since == screen_changes() && same_record(record, on_screen);
}

void remember_picture_on_screen(const PictureRecord& record)
{
    on_screen_known = frame_on_screen();
    if (!on_screen_known)
        return;
    std::memcpy(&on_screen, &record, sizeof on_screen);
    on_screen_since = screen_changes();
}

void forget_picture_on_screen() { on_screen_known = false; }

// A board set-up's background is composed for the first picture that
// shows it; set-up 0 is the background as it stands.
static void compose_background_of(const PlayScene& scene)
{
    if (scene.background == 0)
        return;
    if (scene.background == composed_for && background_compositions() == composed_at)
        return;
    compose_play_background(scene.level_count, scene.board, scene.snakes);
    composed_for = scene.background;
    composed_at = background_compositions();
}

void draw_play_picture(const PictureRecord& record)
{
    const PlayScene& scene = record.scene;
    compose_background_of(scene);
    draw_play_background(scene.items_layer_allowed == 1, scene.board);
    if (scene.variant == VARIANT_LABYRINTH) {
        draw_lives_row(scene.lives_row);
        draw_level_caption(scene.level_caption);
        draw_items(scene.board, scene.item_count, scene.food_count);
    }
    draw_classic_food(scene);
    if (scene.snakes >= 2) {
        draw_several_snakes(scene);
        draw_scoreboard(scene);
    } else {
        draw_body(scene);
        draw_head(scene);
        draw_pending_segment(scene);
        if (scene.length_counter_shown)
            draw_length_counter(scene.length_counter);
    }
    draw_outcome_banner(scene);
    draw_life_effects(scene.life_effect, scene.life_effect_lives, scene.life_effect_frames);
    draw_board_fill(scene.fill_tiles);
    if (!scene.finished)
        return;
    draw_clock(scene.clock_seconds, scene.clock_running);
    // The sound's sign stays bright over the veil.
    if (scene.veiled)
        draw_pause_veil();
    draw_sound_sign(record.sound_sign);
}
