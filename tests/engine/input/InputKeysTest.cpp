/*
 * Covers key codes with their two sets of names, the one-frame life of press and release edges,
 * and what a loss of focus does to held input. The first test calls the name functions directly;
 * the others queue events on a ScriptedInput, step the Engine and read Input after each step.
 * Edges change with the frame, so the checks depend on exactly which frame has just run.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Engine.h"
#include "engine/input/GamepadRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyNames.h"

using namespace engine;

TEST(InputKeys, CodesAndNamesAreTheOnesTheGameUses) {
    struct Case {
        KeyCode key;
        int number;
        const char* inputName;
        const char* codeName;
    };
    // The joystick codes come in blocks of 20 per pad from 350 on: pad 4, button 1 is 350 + 3 * 20
    // + 1 = 411. The odd capitals and double space in the pad 2 row show that the lookup of input
    // names ignores both.
    const Case cases[] = {
        {KeyCode::A, 97, "a", "A"},
        {KeyCode::E, 101, "e", "E"},
        {KeyCode::Return, 13, "return", "Return"},
        {KeyCode::Escape, 27, "escape", "Escape"},
        {KeyCode::Space, 32, "space", "Space"},
        {KeyCode::Alpha1, 49, "1", "Alpha1"},
        {KeyCode::Keypad1, 257, "[1]", "Keypad1"},
        {KeyCode::Keypad4, 260, "[4]", "Keypad4"},
        {KeyCode::KeypadEnter, 271, "enter", "KeypadEnter"},
        {KeyCode::UpArrow, 273, "up", "UpArrow"},
        {KeyCode::LeftArrow, 276, "left", "LeftArrow"},
        {KeyCode::Mouse0, 323, "mouse 0", "Mouse0"},
        {KeyCode::JoystickButton7, 337, "joystick button 7", "JoystickButton7"},
        {KeyCode::Joystick1Button0, 350, "joystick 1 button 0", "Joystick1Button0"},
        {KeyCode::Joystick2Button0, 370, "Joystick 2  Button 0", "Joystick2Button0"},
        {KeyCode::Joystick4Button1, 411, "joystick 4 button 1", "Joystick4Button1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codeName);
        EXPECT_EQ(static_cast<int>(c.key), c.number);
        EXPECT_EQ(KeyCodeFromInputName(c.inputName), c.key);
        EXPECT_EQ(ParseKeyCode(c.codeName), c.key);
        EXPECT_EQ(KeyCodeName(c.key), c.codeName);
    }
    EXPECT_EQ(JoystickKey(3, 0), KeyCode::Joystick3Button0);
    // A pad number without a block of its own gives None instead of a code past the end of the
    // range.
    EXPECT_EQ(JoystickKey(9, 0), KeyCode::None);
    EXPECT_FALSE(KeyCodeFromInputName("joystick 9 button 0"));
    EXPECT_FALSE(KeyCodeFromInputName("nokey"));
    // Every named code reads back from its name (the recording format relies on it).
    int named = 0;
    for (int v = 1; v < static_cast<int>(KeyCode::Count); ++v) {
        // The numbers have gaps, so values that are no key code are skipped.
        if (!IsKeyCode(v)) continue;
        ++named;
        EXPECT_EQ(ParseKeyCode(KeyCodeName(static_cast<KeyCode>(v))), static_cast<KeyCode>(v)) << v;
    }
    // Guards against a loop that passes because it skipped nearly everything.
    EXPECT_GT(named, 250);
}

TEST(InputKeys, EdgesHoldForOneFrameAndUnknownNamesAreLoggedOnce) {
    LogCapture log;
    Engine e;
    ScriptedInput in(e);
    // The tap has length 0: press and release both fall in frame 6.
    in.PressKey(2, KeyCode::Return).ReleaseKey(4, KeyCode::Return).TapKey(6, KeyCode::Keypad4, 0);
    struct Expect {
        bool held, down, up;
    };
    // Frames 1 to 7 for Return, then the tap of keypad 4 (pressed and released before frame 6).
    const Expect ret[] = {{false, false, false}, {true, true, false}, {true, false, false},
                          {false, false, true},  {false, false, false}};
    // f is the number of the frame just run, so its row is ret[f - 1].
    for (int f = 1; f <= 5; ++f) {
        e.Frame(kStep);
        SCOPED_TRACE(f);
        EXPECT_EQ(Input::GetKey(KeyCode::Return), ret[f - 1].held);
        EXPECT_EQ(Input::GetKeyDown("return"), ret[f - 1].down);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Return), ret[f - 1].up);
        EXPECT_EQ(Input::GetButtonDown("Submit"), ret[f - 1].down);
    }
    e.Frame(kStep);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Keypad4)) << "a tap between frames is seen for a frame";
    EXPECT_TRUE(Input::anyKeyDown());
    // The release of the tap shows one frame late, in frame 7, so that the press had a frame of
    // its own.
    e.Frame(kStep);
    EXPECT_TRUE(Input::GetKeyUp("[4]"));
    EXPECT_FALSE(Input::anyKey());

    // Two different calls use the same bad key name, yet the log count below stays at 1. Unknown
    // names read as not held or 0.
    EXPECT_FALSE(Input::GetKey("no such key"));
    EXPECT_FALSE(Input::GetKeyDown("no such key"));
    EXPECT_FALSE(Input::GetButton("NoSuchButton"));
    EXPECT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
    EXPECT_EQ(log.Count("'no such key' is unknown"), 1);
    EXPECT_EQ(log.Count("'NoSuchButton' is not set up"), 1);
    EXPECT_EQ(log.Count("'NoSuchAxis' is not set up"), 1);
}

TEST(InputKeys, LosingFocusReleasesKeysMouseTouchesAndPads) {
    Engine e;
    ScriptedInput in(e);
    int pad = in.PlugPad(1);
    in.PressKey(1, KeyCode::W).PressMouseButton(1, 0).TouchDown(1, 3, {50, 60});
    in.PressButton(1, pad, GamepadButton::South).MoveStick(1, pad, {0.9f, 0.0f});
    in.LoseFocus(3);
    e.Frame(kStep);
    e.Frame(kStep);
    // These have to hold first, or the release checks after the focus loss would prove nothing.
    ASSERT_TRUE(Input::GetKey(KeyCode::W));
    ASSERT_TRUE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::touchCount(), 1);
    ASSERT_TRUE(Input::GetKey("joystick button 0"));

    e.Frame(kStep);  // focus lost before this frame
    EXPECT_FALSE(InputState::Current().focused());
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::anyKey());
    // The cancelled touch stays in the list for this one frame, so a game can see how it ended;
    // the next frame drops it.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Gamepad g = in.pad(pad);
    EXPECT_TRUE(g.connected()) << "the pad stays plugged in";
    EXPECT_TRUE(g.WasReleasedThisFrame(GamepadButton::South));
    EXPECT_EQ(g.leftStick(), Vector2(0, 0));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);

    e.Frame(kStep);
    EXPECT_EQ(Input::touchCount(), 0);
    // Four frames have run, so frame 5 is next. W counts as a new press because the focus loss had
    // released it.
    in.GainFocus(5).PressKey(5, KeyCode::W);
    e.Frame(kStep);
    EXPECT_TRUE(InputState::Current().focused());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
}
