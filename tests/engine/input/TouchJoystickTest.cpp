/*
 * Tests the on-screen stick with a mouse, with fingers and with direct calls from a widget. The
 * first pointer that presses close enough holds the stick, its offset divided by the radius gives
 * the direction, and its release sets the stick back to zero; other pointers are ignored
 * meanwhile.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/TouchJoystick.h"

using namespace engine;

namespace {
// An offset of 50 pixels is full deflection, but a press is taken up to 80 pixels from the centre.
TouchJoystick* MakeStick() {
    auto* stick = GameObject::Create("Stick")->AddComponent<TouchJoystick>();
    stick->centre = {100, 100};
    stick->radius = 50;
    stick->activationRadius = 80;
    return stick;
}
}  // namespace

TEST(TouchJoystick, MouseDragGivesADirectionWithinTheUnitDisc) {
    Engine e;
    ScriptedInput in(e);
    TouchJoystick* stick = MakeStick();
    in.MoveMouse(1, {300, 300}).PressMouseButton(1, 0);  // outside: not taken
    in.ReleaseMouseButton(2, 0).MoveMouse(3, {110, 100}).PressMouseButton(3, 0);
    struct Step {
        Vector2 mouse;
        Vector2 direction;
    };
    // Offsets are divided by the radius of 50: (0, -40) gives -0.8. The far one, (60, 80), gives
    // (1.2, 1.6) with length 2 and is scaled back to (0.6, 0.8), which keeps its angle.
    const Step drag[] = {
        {{125, 100}, {0.5f, 0}},   {{100, 60}, {0, -0.8f}},
        {{200, 100}, {1, 0}},      {{160, 180}, {0.6f, 0.8f}},  // far out: clamped to length 1
        {{100, 100}, {0, 0}},
    };
    e.Frame(kStep);
    EXPECT_FALSE(stick->pressed());
    e.Frame(kStep);
    e.Frame(kStep);
    ASSERT_TRUE(stick->pressed());
    // Three frames have run, so each drag step is scheduled for the frame that comes next.
    long long f = 4;
    for (const Step& s : drag) {
        in.MoveMouse(f++, s.mouse);
        e.Frame(kStep);
        EXPECT_NEAR(stick->Direction().x, s.direction.x, 1e-5);
        EXPECT_NEAR(stick->Direction().y, s.direction.y, 1e-5);
        EXPECT_NEAR(stick->Magnitude(), s.direction.magnitude(), 1e-5);
    }
    in.MoveMouse(f, {125, 100}).ReleaseMouseButton(f + 1, 0);
    e.Frame(kStep);
    EXPECT_EQ(stick->knobPosition(), Vector2(125, 100));
    e.Frame(kStep);
    EXPECT_FALSE(stick->pressed());
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
}

TEST(TouchJoystick, FingersAndWidgetEvents) {
    Engine e;
    ScriptedInput in(e);
    TouchJoystick* stick = MakeStick();
    stick->floating = true;
    stick->deadZone = 0.2f;
    in.TouchDown(1, 4, {120, 90}).TouchDown(2, 5, {100, 100});  // the second finger is not taken
    in.TouchMove(2, 4, {120, 130}).TouchMove(3, 4, {125, 90});
    in.TouchUp(4, 4, {125, 90});
    e.Frame(kStep);
    EXPECT_TRUE(stick->pressed());
    EXPECT_EQ(stick->pressCentre(), Vector2(120, 90)) << "a floating stick centres on the press";
    e.Frame(kStep);
    EXPECT_EQ(stick->pointerId(), 4);
    // The finger is 40 pixels above the point it pressed, and 40 / 50 = 0.8; the dead zone takes
    // nothing off a value beyond it.
    EXPECT_NEAR(stick->Vertical(), 0.8f, 1e-5);
    e.Frame(kStep);
    EXPECT_EQ(stick->Direction(), Vector2(0, 0)) << "0.1 is inside the dead zone";
    EXPECT_TRUE(stick->pressed());
    e.Frame(kStep);
    EXPECT_FALSE(stick->pressed());

    // A widget feeds the stick itself.
    stick->readPointers = false;
    stick->floating = false;
    EXPECT_FALSE(stick->Press({400, 400}, 1));
    EXPECT_TRUE(stick->Press({90, 100}, 1));
    EXPECT_FALSE(stick->Press({100, 100}, 2)) << "held by another pointer";
    stick->Drag({100, 140}, 2);  // not the holder
    stick->Drag({100, 125}, 1);
    // The stick no longer floats, so the offset counts from (100, 100) and not from the press at
    // (90, 100): x is 0 and y is 25 / 50 = 0.5.
    EXPECT_EQ(stick->Direction(), Vector2(0, 0.5f));
    stick->Release(1);
    EXPECT_FALSE(stick->pressed());
}
