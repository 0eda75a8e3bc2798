/*
 * Merges fade steps that are not drawn into one equivalent tint, kept in the caller's FadeSteps
 * until a step is drawn.
 */
#include "view/fade.hpp"

#include "host/frame_pacing.hpp"

constexpr float FULL = 255.0f;

void fade_step(FadeSteps& folded, unsigned char light, unsigned char cover, bool last,
               void (*draw)(ALLEGRO_COLOR tint))
{
    const float step_light = static_cast<float>(light) / FULL;
    const float step_keep = 1.0f - static_cast<float>(cover) / FULL;
    if (!draw_this_step(!folded.folding || last)) {
        // Two folded steps of light 51, cover 51 give light 0.2, then 0.2 + 0.8 * 0.2 = 0.36, with
        // keep 0.64.
        folded.light = step_light + step_keep * folded.light;
        folded.keep *= step_keep;
        return;
    }
    if (folded.keep == 1.0f && folded.light == 0.0f) {
        draw(al_map_rgba(light, light, light, cover));
        return;
    }
    const float all_light = step_light + step_keep * folded.light;
    // Blending keeps 1 - alpha of the screen, so alpha is what the combined keep leaves over.
    draw(al_map_rgba_f(all_light, all_light, all_light, 1.0f - step_keep * folded.keep));
    folded.light = 0.0f;
    folded.keep = 1.0f;
}
