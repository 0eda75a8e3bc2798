#pragma once

#include "host/pad_mapping.hpp"
#include "world/settings.hpp"

// The player's own keys: one more key for each action that has one, which
// stands for the game's own key of that action (W for the up arrow, P for
// Space) wherever a key is read, exactly as a pad's buttons do. The game's
// own keys keep working beside them. While two play, W A S D are player
// 2's whatever player 1's own keys are (host/two_player_keys).

// The game's own key of each action.
constexpr int ACTION_GAME_KEYS[ACTION_COUNT] = {ALLEGRO_KEY_UP,    ALLEGRO_KEY_DOWN,  ALLEGRO_KEY_LEFT,
                                                ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_SPACE, ALLEGRO_KEY_R};

// From now on these keys (0: none) stand for the actions' own.
void use_player_keys(const int (&keys)[ACTION_COUNT]);
// Adds the game's key of every action whose own key `keys` holds, but for
// the keys player 2 has while two play.
void add_player_keys(HeldKeys& keys);
