#pragma once

// The language of the settings spoken from now on, the pictures with words
// in them (the banners, the pause) loaded in it.
void speak_chosen_language();
