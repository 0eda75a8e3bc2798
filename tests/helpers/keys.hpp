#pragma once

// The key sets the tests hold, one poll at a time.

#include <allegro5/allegro.h>

#include "harness/scripted_host.hpp"

namespace snake {

inline const KeySet NOTHING;
inline const KeySet LEFT = keys({ALLEGRO_KEY_LEFT});
inline const KeySet RIGHT = keys({ALLEGRO_KEY_RIGHT});
inline const KeySet UP = keys({ALLEGRO_KEY_UP});
inline const KeySet DOWN = keys({ALLEGRO_KEY_DOWN});
inline const KeySet ENTER = keys({ALLEGRO_KEY_ENTER});
inline const KeySet SPACE = keys({ALLEGRO_KEY_SPACE});
inline const KeySet ESCAPE = keys({ALLEGRO_KEY_ESCAPE});
inline const KeySet R = keys({ALLEGRO_KEY_R});

}  // namespace snake
