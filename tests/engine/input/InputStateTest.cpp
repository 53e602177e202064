/*
 * Drives InputState directly, without a scripted device, and reads it back through Input. SetKey
 * and ReleaseAll report changes between frames; Engine::Frame turns them into held, down and up
 * states that last until the next frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"

using namespace engine;

TEST(InputState, DownAndUpHoldForOneFrameAndQuickTapsAreSeen) {
    Engine e;
    InputState& in = InputState::Of(e);
    in.SetKey(KeyCode::Space, true);
    e.Frame(1 / 60.0);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    e.Frame(1 / 60.0);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    in.SetKey(KeyCode::Space, false);
    e.Frame(1 / 60.0);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));

    // Pressed and released between two frames: one frame down, then up.
    in.SetKey(KeyCode::A, true);
    in.SetKey(KeyCode::A, false);
    e.Frame(1 / 60.0);
    // The key is already up by now, yet this frame shows it as pressed, and the raw axis follows
    // suit.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    e.Frame(1 / 60.0);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));

    in.SetKey(KeyCode::W, true);
    e.Frame(1 / 60.0);
    // Nobody sends a release for W, so only this call can end it.
    in.ReleaseAll();
    e.Frame(1 / 60.0);
    EXPECT_FALSE(Input::GetKey(KeyCode::W)) << "focus loss releases everything";
}
