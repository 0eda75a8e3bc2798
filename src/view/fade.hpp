#pragma once

#include <allegro5/allegro.h>

// A fade draws one picture over the screen step after step, tinted with
// al_map_rgba(light, light, light, cover): each step adds light/255 of the
// picture and keeps (255 - cover)/255 of what the screen held (the picture
// is opaque, the blending premultiplied). Where `folding` is allowed, a
// step too late to be shown is not drawn but folded into the next one
// drawn, whose one tinted draw then does the work of the steps in between:
// on a slow machine the fade keeps its length, and a picture it shows
// differs from the step-by-step one by a rounding at most. A fade whose
// last picture stays on screen (the title's fade-in) draws every step, so
// that the picture is exactly the same on every machine.
struct FadeSteps {
    bool folding;
    // What the steps folded so far do: light of the picture added, and the
    // share of the screen kept.
    float light = 0.0f;
    float keep = 1.0f;
};

// One step; `draw` draws the fade's picture with the tint it is given. The
// last step is drawn whatever its time, so the fade ends where it should.
void fade_step(FadeSteps& folded, unsigned char light, unsigned char cover, bool last,
               void (*draw)(ALLEGRO_COLOR tint));
