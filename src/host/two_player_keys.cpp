#include "host/two_player_keys.hpp"

static bool two_players_playing = false;

void use_two_player_keys(bool two_players) { two_players_playing = two_players; }

const DirectionKeys& pad_direction_keys(int place)
{
    return two_players_playing && place == 1 ? SECOND_PAD_KEYS : FIRST_PLAYER_KEYS;
}

bool taken_by_second_player(int key)
{
    const DirectionKeys& keys = SECOND_PAD_KEYS;
    return two_players_playing && (key == keys.up || key == keys.down || key == keys.left || key == keys.right);
}
