/*
 * Follows pads through the registry as they are plugged in, used, pulled out and brought back. The
 * first test scripts its input by frame number and then runs the frames one by one, checking the
 * device list, the handles, the joystick key codes and the change reports. The second calls the
 * registry directly and keeps a handle past the end of its engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Engine.h"
#include "engine/input/GamepadRegistry.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {
std::vector<std::string> Names(const std::vector<Gamepad>& pads) {
    std::vector<std::string> n;
    for (const Gamepad& g : pads) n.push_back(g.name());
    return n;
}
}  // namespace

TEST(GamepadRegistry, HotPlugKeepsListOrderReportsOnceAndRemovedPadsReadNeutral) {
    Engine e;
    ScriptedInput in(e);
    GamepadRegistry& reg = GamepadRegistry::Of(e);
    std::vector<std::string> reports;
    reg.AddChangeListener([&](const Gamepad& g, GamepadChange c) {
        // Adds the list's length at the time of the report, so the final check also shows whether
        // the list was already updated when listeners ran.
        reports.push_back(g.name() + " " + GamepadChangeName(c) + " (" + std::to_string(reg.devices().size()) + ")");
    });

    int a = in.PlugPad(1, "A");
    int b = in.PlugPad(1, "B");
    int c = in.PlugPad(1, "C");
    // The leading number is the frame in which the event arrives: plugging comes with the first
    // Frame call, this press with the second and the unplug with the fourth.
    in.PressButton(2, a, GamepadButton::South).MoveStick(2, a, {0.5f, -0.5f});
    in.PlugPad(3, b, "B");  // already plugged in: nothing happens
    in.UnplugPad(4, a).UnplugPad(5, a);  // the second unplug is a repeat
    e.Frame(kStep);
    EXPECT_EQ(Names(reg.devices()), (std::vector<std::string>{"A", "B", "C"}));
    e.Frame(kStep);
    // A handle stands for the device and not for a place in the list, so it still means A after B
    // has moved to the front.
    Gamepad first = reg.devices()[0];
    EXPECT_TRUE(first.IsPressed(GamepadButton::South));
    EXPECT_EQ(first.leftStick(), Vector2(0.5f, -0.5f));
    EXPECT_TRUE(Input::GetKey(KeyCode::Joystick1Button0));
    EXPECT_EQ(reg.current(), first);
    e.Frame(kStep);
    e.Frame(kStep);  // A unplugged before this frame

    EXPECT_EQ(Names(reg.devices()), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(Names(reg.disconnected()), (std::vector<std::string>{"A"}));
    EXPECT_FALSE(first.connected());
    EXPECT_EQ(first.leftStick(), Vector2(0, 0));
    EXPECT_EQ(first.southButton(), 0.0f);
    // Pulling out a pad with a button down counts as letting go, and like any release it shows for
    // one frame only.
    EXPECT_TRUE(first.WasReleasedThisFrame(GamepadButton::South));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Joystick1Button0)) << "joystick 1 is now B, which holds nothing";
    EXPECT_EQ(reg.devices()[0], in.pad(b)) << "the former second pad is number 0 now";
    e.Frame(kStep);
    EXPECT_FALSE(first.WasReleasedThisFrame(GamepadButton::South));

    // A comes back: the same device and handle, now at the end of the list.
    in.PlugPad(7, a, "A");
    // Plug and press share frame 7. Five frames have run, so the first call below is an empty
    // frame 6 and the second brings both.
    in.PressButton(7, a, GamepadButton::East);
    e.Frame(kStep);
    e.Frame(kStep);
    EXPECT_TRUE(first.connected());
    EXPECT_TRUE(first.IsPressed(GamepadButton::East));
    EXPECT_EQ(Names(reg.devices()), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_TRUE(reg.disconnected().empty());
    // Joystick numbers count from 1 and follow the list: A is now third, and East is button 1.
    EXPECT_TRUE(Input::GetKey("joystick 3 button 1"));

    // All three Added lines say 3 because the pads of one frame are all listed before the first
    // report. The repeated plug of B and second unplug of A leave no line.
    EXPECT_EQ(reports, (std::vector<std::string>{"A Added (3)", "B Added (3)", "C Added (3)",
                                                 "A Removed (2)", "A Reconnected (3)"}));
    (void)c;
}

TEST(GamepadRegistry, QuickTapsCountAndOldHandlesOutliveTheirEngine) {
    Gamepad kept;  // like a list of pads kept in a static
    {
        Engine e;
        GamepadRegistry& reg = GamepadRegistry::Of(e);
        int id = reg.Connect("Pad", "p");
        EXPECT_TRUE(reg.devices().empty()) << "pads show up at the next frame start";
        reg.SetButton(id, GamepadButton::North, true);
        // Both calls come before a frame, so the press shows in the first frame and the release is
        // put off to the next; otherwise the tap would be lost.
        reg.SetButton(id, GamepadButton::North, false);
        reg.SetAxis(id, GamepadAxis::LeftStickX, 7.0f);  // out of range
        e.Frame(kStep);
        kept = reg.devices().at(0);
        EXPECT_TRUE(kept.WasPressedThisFrame(GamepadButton::North)) << "pressed and let go between frames";
        EXPECT_EQ(kept.leftStick().x, 1.0f);
        e.Frame(kStep);
        EXPECT_TRUE(kept.WasReleasedThisFrame(GamepadButton::North));
        reg.Disconnect(999);  // unknown ids are ignored
        reg.SetButton(id, GamepadButton::South, true);
        e.Frame(kStep);
        EXPECT_EQ(kept.southButton(), 1.0f);
    }
    // The pad was connected with South down when its engine ended, yet the handle now reads as
    // unplugged and at rest.
    EXPECT_FALSE(kept.connected());
    EXPECT_EQ(kept.southButton(), 0.0f);
    EXPECT_EQ(kept.leftStick(), Vector2(0, 0));
    EXPECT_EQ(Gamepad().dpad(), Vector2(0, 0));
}
