/*
 * Checks what the axes, named buttons and mouse values read after scripted events. Events are
 * queued on a ScriptedInput under a frame number, Engine::Frame applies them when that frame runs,
 * and the static Input calls then read the result. Frames count from 1 in a new Engine, so a test
 * has to know how many it has run before it schedules more.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"

using namespace engine;

TEST(InputAxes, KeysAreSmoothedWhileRawReadsAtOnce) {
    Engine e;
    ScriptedInput in(e);
    in.PressKey(1, KeyCode::D);
    e.Frame(kStep);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // At a sixtieth of a second, one frame moves the axis by 3 / 60 = 0.05.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f * kStep, 1e-5);  // sensitivity 3 per second
    // Twenty steps of 0.05 reach the end, so thirty more are plenty; the exact compare below needs
    // the value clamped at 1.
    for (int i = 0; i < 30; ++i) e.Frame(kStep);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    // Turning round snaps through zero first, then moves towards the new side.
    in.ReleaseKey(32, KeyCode::D).PressKey(32, KeyCode::LeftArrow);
    // This is frame 32, after the first one and the thirty of the loop. Without the snap the axis
    // would still read 1 - 0.05 = 0.95.
    e.Frame(kStep);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f * kStep, 1e-5);

    // Let go: gravity brings it back to rest.
    in.ReleaseKey(33, KeyCode::LeftArrow);
    for (int i = 0; i < 30; ++i) e.Frame(kStep);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);

    // 62 frames have run, so the loop ends at frame 72 with W held for three of them. The reset
    // clears the smoothed value, while the raw one still follows the held key.
    in.PressKey(70, KeyCode::W);
    for (int i = 0; i < 10; ++i) e.Frame(kStep);
    EXPECT_GT(Input::GetAxis("Vertical"), 0.0f);
    Input::ResetInputAxes();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
}

TEST(InputAxes, NamedAxesAndButtonsReadEveryPadOrOne) {
    Engine e;
    ScriptedInput in(e);
    int p1 = in.PlugPad(1, "First");
    int p2 = in.PlugPad(1, "Second");
    in.MoveStick(1, p1, {0.8f, 0.1f}).SetDpad(1, p2, {0, 1}).SetAxis(1, p2, GamepadAxis::RightTrigger, 0.4f);
    in.PressButton(2, p2, GamepadButton::South).PressButton(2, p1, GamepadButton::Start);
    e.Frame(kStep);
    // The presses belong to frame 2, so the checks have to follow it directly, while the down
    // edges still hold.
    e.Frame(kStep);

    struct AxisCase {
        const char* name;
        float value;
    };
    const AxisCase axes[] = {
        {"Horizontal", 0.8f},  {"Vertical", 1.0f},    // every pad: the strongest wins
        {"Horizontal1", 0.8f}, {"Vertical1", 0.0f},   // 0.1 is inside the dead zone
        {"Horizontal2", 0.0f}, {"Vertical2", 1.0f},   // the d-pad counts as well
        {"Horizontal3", 0.0f},                        // no third pad
        {"joystick 1 axis 0", 0.8f}, {"joystick 1 axis 1", 0.1f},  // raw, no dead zone
        {"joystick 2 axis 7", 1.0f}, {"joystick 2 axis 5", 0.4f}, {"joystick axis 5", 0.4f},
    };
    for (const AxisCase& c : axes) {
        EXPECT_FLOAT_EQ(Input::GetAxisRaw(c.name), c.value) << c.name;
        EXPECT_FLOAT_EQ(Input::GetAxis(c.name), c.value) << c.name << " (pads are not smoothed)";
    }

    struct ButtonCase {
        const char* name;
        bool held;
    };
    const ButtonCase buttons[] = {
        {"Submit", true},  {"Fire1", true},   {"Cancel", false},
        {"joystick button 0", true}, {"joystick button 7", true},
        {"joystick 2 button 0", true}, {"joystick 1 button 0", false}, {"joystick 1 button 7", true},
    };
    for (const ButtonCase& c : buttons) {
        EXPECT_EQ(Input::GetButton(c.name), c.held) << c.name;
        EXPECT_EQ(Input::GetButtonDown(c.name), c.held) << c.name;
    }
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Joystick2Button0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton7));
    EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"First", "Second"}));

    // Submit is held by a key and a pad at once: one press, one release.
    in.PressKey(3, KeyCode::Return).ReleaseButton(4, p2, GamepadButton::South);
    // Frame 3 adds the key while the pad already holds Submit, so no second press shows. In frame
    // 4 the pad button's own key goes up, but Return keeps Submit held.
    e.Frame(kStep);
    EXPECT_FALSE(Input::GetButtonDown("Submit"));
    e.Frame(kStep);
    EXPECT_TRUE(Input::GetButton("Submit"));
    EXPECT_FALSE(Input::GetButtonUp("Submit"));
    EXPECT_TRUE(Input::GetKeyUp("joystick button 0"));
}

TEST(InputAxes, MouseMovementWheelAndPosition) {
    Engine e;
    ScriptedInput in(e);
    // The two scrolls of frame 2 add up to 3. The wheel axis scales that by 0.1 to 0.3, just as 10
    // pixels of movement become 1.
    in.MoveMouse(1, {100, 100}).MoveMouse(2, {110, 90}).Scroll(2, {0, 2}).Scroll(2, {0, 1});
    e.Frame(kStep);
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 100, 0));
    EXPECT_EQ(Input::mousePositionDelta(), Vector2(0, 0)) << "the first position is no movement";
    e.Frame(kStep);
    EXPECT_EQ(Input::mousePositionDelta(), Vector2(10, -10));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.3f);
    e.Frame(kStep);
    EXPECT_EQ(Input::mousePositionDelta(), Vector2(0, 0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));

    EXPECT_TRUE(Cursor::visible());
    Cursor::set_visible(false);
    EXPECT_FALSE(InputState::Current().cursorVisible());
}
