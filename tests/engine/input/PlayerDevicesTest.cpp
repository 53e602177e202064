/*
 * Follows two players and three pads through unplugging, return, takeover and swap, to show that a
 * player is tied to a pad and not to its place in the device list. One scripted timeline is laid
 * out first; the test then steps through it frame by frame, asks PlayerDevices who owns what, and
 * at the end compares the listener's whole list of changes in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Engine.h"
#include "engine/input/GamepadRegistry.h"
#include "engine/input/PlayerDevices.h"

using namespace engine;

TEST(PlayerDevices, AnUnpluggedPadComesBackToItsPlayerWhileTheOtherKeepsTheirs) {
    LogCapture log;
    Engine e;
    ScriptedInput in(e);
    PlayerDevices& players = PlayerDevices::Of(e);
    std::vector<std::string> changes;
    // The entries hold the player index from 0, while the log messages count players from 1.
    players.AddListener([&](int player, const Gamepad& g, PlayerDeviceChange c) {
        changes.push_back(std::to_string(player) + " " + g.name() + " " +
                          PlayerDeviceChangeName(c));
    });
    // The returned number stands for the pad in later calls, also when it is unplugged and plugged
    // in again.
    int a = in.PlugPad(1, "Pad A");
    int b = in.PlugPad(1, "Pad B");
    in.MoveStick(2, b, {0.0f, 1.0f});
    in.UnplugPad(5, a);
    in.MoveStick(6, a, {1.0f, 0.0f});  // an unplugged pad moves nothing
    in.PlugPad(9, a, "Pad A").MoveStick(10, a, {-1.0f, 0.0f});
    int c = in.PlugPad(12, "Pad C");
    in.PressButton(13, c, GamepadButton::South).ReleaseButton(14, c, GamepadButton::South);

    e.Frame(kStep);  // frame 1: A and B in the list as numbers 0 and 1
    // The first request binds: the player gets the pad at the given place in the list if it is
    // free. Later requests return that same pad, wherever it has moved to.
    EXPECT_EQ(players.PadFor(0, 0), in.pad(a));
    EXPECT_EQ(players.PadFor(1, 1), in.pad(b));
    EXPECT_EQ(players.PadFor(2, 1), Gamepad()) << "number 1 is player 2's pad already";
    for (int f = 2; f <= 8; ++f) e.Frame(kStep);  // A is away from frame 5

    ASSERT_EQ(GamepadRegistry::Of(e).devices().size(), 1u);
    EXPECT_EQ(GamepadRegistry::Of(e).devices()[0], in.pad(b)) << "B is number 0 in the list now";
    EXPECT_EQ(players.PadFor(1, 1), in.pad(b)) << "and still player 2's";
    EXPECT_EQ(players.PadFor(1, 1).leftStick(), Vector2(0, 1));
    // The lost player gets their own absent pad, which reads as at rest, instead of the next one
    // in the list.
    Gamepad away = players.PadFor(0, 0);
    EXPECT_EQ(away, in.pad(a)) << "player 1 does not get B";
    EXPECT_FALSE(players.connected(0));
    EXPECT_EQ(away.leftStick(), Vector2(0, 0));
    EXPECT_EQ(log.Count("Player 1 lost their pad 'Pad A'"), 1) << "told once, not every frame";

    e.Frame(kStep);
    e.Frame(kStep);  // frame 10: A is back, at the end of the list
    EXPECT_EQ(GamepadRegistry::Of(e).devices().back(), in.pad(a));
    EXPECT_TRUE(players.connected(0));
    EXPECT_EQ(players.PadFor(0, 0).leftStick(), Vector2(-1, 0));
    EXPECT_EQ(log.Count("Player 1's pad 'Pad A' is back"), 1);

    // A third pad asks to take player 1 with a press; A is then nobody's.
    e.Frame(kStep);
    // Frame 12: C is plugged in but hasn't pressed anything, so no pad is asking.
    e.Frame(kStep);
    EXPECT_EQ(players.FreePadPressed(GamepadButton::South), Gamepad());
    e.Frame(kStep);  // frame 13
    Gamepad asking = players.FreePadPressed(GamepadButton::South);
    ASSERT_EQ(asking, in.pad(c));
    players.Bind(0, asking);
    EXPECT_EQ(players.PadFor(0, 0), in.pad(c));
    EXPECT_EQ(players.PlayerOf(in.pad(a)), -1);
    // Taking another player's pad swaps: player 2 gets player 1's pad.
    players.Bind(1, in.pad(c));
    // The swap sends two Bound changes, first for the player who took the pad and then for the one
    // who got the other.
    EXPECT_EQ(players.pad(1), in.pad(c));
    EXPECT_EQ(players.pad(0), in.pad(b));
    EXPECT_EQ(changes, (std::vector<std::string>{"0 Pad A Bound", "1 Pad B Bound", "0 Pad A Lost",
                                                 "0 Pad A Returned", "0 Pad C Bound",
                                                 "1 Pad C Bound", "0 Pad B Bound"}));
}
