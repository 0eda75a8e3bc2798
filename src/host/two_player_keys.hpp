#pragma once

#include "host/pad_mapping.hpp"
#include "world/line_up.hpp"
#include "world/play_state.hpp"

// While two play the classic, W A S D are player 2's and the second pad
// steers with them, so the poll hands the rules player 2's directions as
// the W, S, A and D of the keys held: the keyboard's own, and the second
// connected pad's d-pad and stick. Player 1 keeps the arrows and the first
// pad (and any other pad). Every other key and button is as in any play.
// Outside a game of two nothing of this holds.

constexpr DirectionKeys SECOND_PAD_KEYS = {SECOND_PLAYER_KEYS[DIRECTION_UP], SECOND_PLAYER_KEYS[DIRECTION_DOWN],
                                           SECOND_PLAYER_KEYS[DIRECTION_LEFT], SECOND_PLAYER_KEYS[DIRECTION_RIGHT]};

// Set as a play of two starts, and back to false once it is over.
void use_two_player_keys(bool two_players);

// The keys the directions of the pad at `place` among those connected (0
// the first) hold.
const DirectionKeys& pad_direction_keys(int place);

// Whether the key is one of player 2's while two play: player 1's own keys
// leave those alone, so W does not press the up arrow too.
bool taken_by_second_player(int key);
