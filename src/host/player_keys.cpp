#include "host/player_keys.hpp"

#include "host/two_player_keys.hpp"

static int player_keys[ACTION_COUNT] = {};

void use_player_keys(const int (&keys)[ACTION_COUNT])
{
    for (int action = 0; action < ACTION_COUNT; ++action)
        player_keys[action] = keys[action];
}

void add_player_keys(HeldKeys& keys)
{
    for (int action = 0; action < ACTION_COUNT; ++action) {
        const int key = player_keys[action];
        if (key > 0 && key < ALLEGRO_KEY_MAX && keys.test(key) && !taken_by_second_player(key))
            keys.set(ACTION_GAME_KEYS[action]);
    }
}
