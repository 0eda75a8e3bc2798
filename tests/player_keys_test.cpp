// The player's own keys stand for the game's: W, A, S and D steer as the
// arrows do, P pauses as Space does, and a key given to the level's restart
// restarts it as R does; the game's own keys keep working beside them.

#include "helpers/frames.hpp"
#include "host/player_keys.hpp"
#include "host/two_player_keys.hpp"
#include "world/settings.hpp"

namespace {

using namespace snake;

struct PlayerKeys : PlayOnATinyScreen {
    PlayerKeys()
    {
        int keys[ACTION_COUNT];
        for (int action = 0; action < ACTION_COUNT; ++action)
            keys[action] = DEFAULT_SETTINGS.action_keys[action];
        keys[ACTION_RESTART] = ALLEGRO_KEY_BACKSLASH;
        use_player_keys(keys);
    }
    ~PlayerKeys() override
    {
        const int none[ACTION_COUNT] = {};
        use_player_keys(none);
    }
};

TEST_F(PlayerKeys, EachStandsForItsActionsKey)
{
    struct Case {
        int key;
        int stands_for;
    };
    for (const Case& c : {Case{ALLEGRO_KEY_W, ALLEGRO_KEY_UP}, Case{ALLEGRO_KEY_S, ALLEGRO_KEY_DOWN},
                          Case{ALLEGRO_KEY_A, ALLEGRO_KEY_LEFT}, Case{ALLEGRO_KEY_D, ALLEGRO_KEY_RIGHT},
                          Case{ALLEGRO_KEY_P, ALLEGRO_KEY_SPACE}, Case{ALLEGRO_KEY_BACKSLASH, ALLEGRO_KEY_R}}) {
        reset_host();
        hold_keys(keys({c.key}));
        host_poll_keyboard();
        EXPECT_TRUE(host_key_down(c.stands_for)) << c.key;
        EXPECT_TRUE(host_key_down(c.key)) << "and is itself";
    }
}

// While two play, W A S D are player 2's alone: player 1's own keys among
// them stand for no arrow (nor for the pause, had one been given W), and
// the others stand for their actions as ever.
TEST_F(PlayerKeys, WhileTwoPlayWASDStandForNothingButThemselves)
{
    int keys_of_player_1[ACTION_COUNT] = {ALLEGRO_KEY_I, ALLEGRO_KEY_S, ALLEGRO_KEY_A, ALLEGRO_KEY_L,
                                          ALLEGRO_KEY_W, ALLEGRO_KEY_BACKSLASH};
    use_player_keys(keys_of_player_1);
    use_two_player_keys(true);
    struct Case {
        int key;
        int stands_for;  // 0: nothing but itself
    };
    for (const Case& c : {Case{ALLEGRO_KEY_W, 0}, Case{ALLEGRO_KEY_S, 0}, Case{ALLEGRO_KEY_A, 0},
                          Case{ALLEGRO_KEY_I, ALLEGRO_KEY_UP}, Case{ALLEGRO_KEY_L, ALLEGRO_KEY_RIGHT},
                          Case{ALLEGRO_KEY_BACKSLASH, ALLEGRO_KEY_R}}) {
        reset_host();
        tap_keys(keys({c.key}));
        hold_keys(keys({c.key}));
        host_poll_keyboard();
        KeySet expected = keys({c.key});
        if (c.stands_for)
            expected.set(c.stands_for);
        EXPECT_EQ(host.current, expected) << c.key;
        EXPECT_EQ(host.pressed, expected) << c.key << ", tapped";
    }
    use_two_player_keys(false);
    reset_host();
    hold_keys(keys({ALLEGRO_KEY_W, ALLEGRO_KEY_S}));
    host_poll_keyboard();
    EXPECT_TRUE(host_key_down(ALLEGRO_KEY_SPACE)) << "one player again: W is player 1's pause";
    EXPECT_TRUE(host_key_down(ALLEGRO_KEY_DOWN));
}

TEST_F(PlayerKeys, TheyPlayTheLabyrinthBesideTheArrows)
{
    HeadlessPlay game;
    start_labyrinth_on(game);
    frames(game, keys({ALLEGRO_KEY_W}), 40);
    EXPECT_EQ(row_of_y(game.play.head_y), START_ROW - 1) << "W: up";
    frames(game, keys({ALLEGRO_KEY_D}), 40);
    EXPECT_EQ(column_of_x(game.play.head_x), START_COL + 1) << "D: right";
    frames(game, LEFT, 40);
    EXPECT_EQ(column_of_x(game.play.head_x), START_COL + 1) << "the arrows too, under the same locks";

    const long polls_before = host.polls;
    hold_keys(keys({ALLEGRO_KEY_P}));
    hold_keys(NOTHING, 3);
    hold_keys(ENTER);
    ASSERT_EQ(run_frames(game, 1), 1);
    EXPECT_EQ(host.polls - polls_before, 5) << "P: the pause, ended by Enter";

    ASSERT_TRUE(frame(game, keys({ALLEGRO_KEY_BACKSLASH})));
    ASSERT_TRUE(frame(game, NOTHING));
    EXPECT_EQ(column_of_x(game.play.head_x), START_COL) << "the restart's key: back on the start cell";
    EXPECT_EQ(row_of_y(game.play.head_y), START_ROW);
}

}  // namespace
