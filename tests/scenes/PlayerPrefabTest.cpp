#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/backend/headless/HeadlessMixerSetup.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/input/GamepadManager.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/PlayerController.h"
#include "scenes/FloorScene.h"
#include "scenes/PlayerPrefab.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

PlayerController* Player(int i) {
    GameObject* go = GameObject::Find(PlayerObjectName(i));
    return go ? go->GetComponent<PlayerController>() : nullptr;
}

// The co-operative floor map with two players on one keyboard and one on a pad: each walks to
// a thing of the map and works with it, as in a window.
TEST(PlayersOnTheFloor, TwoKeyboardPlayersAndAPadPlayerWorkTheCoopMap) {
    LogCapture log;
    Assets::SetRoot(FM_SOURCE_DIR "/assets");
    PlayerPrefs::UseMemoryOnly();
    SaveFileManager::SaveStringArr.reset();
    SaveFileManager::LoadGame();
    SaveFileManager::SetIntAtIndex(4, SAVECONSTS::PRESET_CONTROL_PLAYER_3);  // "Gamepad1"
    GameSettings::PlayersEnabled = {true, true, true, false};
    GamepadManager::Gamepads.clear();
    {
        Engine e;
        UseHeadlessMixer(e);
        ScriptedInput in(e);
        e.RegisterScene(kFloorCoopScene, BuildFloorCoopScene);
        ASSERT_TRUE(e.LoadSceneNow(kFloorCoopScene));
        ASSERT_NE(Player(2), nullptr);
        e.Frame(1.0 / 60.0);  // Start: the presets
        EXPECT_EQ(Player(0)->transform()->position(), Vector3(5, 0, 3)) << "on its spawn cell";
        EXPECT_EQ(Player(1)->GamepadIndex, -1);
        EXPECT_EQ(Player(2)->GamepadIndex, 0);
        EXPECT_FALSE(GameObject::Find("Player4", true)->activeSelf());

        // Player 1 (W, A, S, D + E) from (5, 3): down, left to the watering can at (3, 2), pick
        // it up, a step right, put it down on the free floor.
        in.PressKey(10, KeyCode::S).ReleaseKey(20, KeyCode::S);
        in.PressKey(22, KeyCode::A).ReleaseKey(34, KeyCode::A);
        in.TapKey(38, KeyCode::E, 2);
        in.PressKey(42, KeyCode::D).ReleaseKey(52, KeyCode::D);
        in.TapKey(56, KeyCode::E, 2);
        // Player 2 (arrows + Return) from (9, 3): right and up to the flask box at (11, 6).
        in.PressKey(10, KeyCode::RightArrow).ReleaseKey(30, KeyCode::RightArrow);
        in.PressKey(32, KeyCode::UpArrow).ReleaseKey(50, KeyCode::UpArrow);
        in.TapKey(54, KeyCode::Return, 2);
        // Player 3 (the pad) from (14, 3): down, right to the bucket at (18, 1), pick it up, on
        // to the well at (20, 2) and fill it.
        const int pad = in.PlugPad(2, "Pad");
        in.MoveStick(10, pad, {0, -1}).MoveStick(30, pad, {0, 0});
        in.MoveStick(32, pad, {1, 0}).MoveStick(64, pad, {0, 0});
        in.PressButton(68, pad, GamepadButton::South).ReleaseButton(70, pad, GamepadButton::South);
        in.MoveStick(72, pad, {0, 1}).MoveStick(82, pad, {0, 0});
        in.MoveStick(84, pad, {1, 0}).MoveStick(110, pad, {0, 0});
        in.PressButton(114, pad, GamepadButton::South)
            .ReleaseButton(116, pad, GamepadButton::South);
        while (Time::frameCount() < 140) e.Frame(1.0 / 60.0);

        EXPECT_EQ(Player(0)->HoldingItem.get(), nullptr);
        GameObject* can = nullptr;
        for (ItemInfo* item : FindObjectsOfType<ItemInfo>()) {
            if (item->gameObject()->name.rfind("WateringCan", 0) == 0) can = item->gameObject();
        }
        ASSERT_NE(can, nullptr);
        const Vector3 at = can->transform()->position();
        EXPECT_NE(at, Vector3(3, 0, 2)) << "it was carried";
        EXPECT_EQ(at.x, std::nearbyint(at.x)) << "put down on a cell";
        EXPECT_NEAR(at.z - std::nearbyint(at.z), 0.32f, 1e-5f);

        ASSERT_TRUE(Player(1)->HoldingItem);
        EXPECT_EQ(Player(1)->HoldingItem->GetComponent<ItemInfo>()->ItemType, ITEMTYPE::FlaskEmpty);
        ASSERT_TRUE(Player(2)->HoldingItem);
        EXPECT_EQ(Player(2)->HoldingItem->GetComponent<ItemInfo>()->ItemType, ITEMTYPE::BucketFull)
            << "filled at the well";
    }
    GameSettings::PlayersEnabled = {true, false, false, false};
    GamepadManager::Gamepads.clear();
    SaveFileManager::SaveStringArr.reset();
    Assets::SetRoot("");
}

}  // namespace
