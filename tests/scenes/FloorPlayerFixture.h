#pragma once
// Player 1 on the one-player shop floor, driven by its keys. A test that needs a record first
// (bought stations, a gift) fills it in `PrepareRecord`, before the floor is built.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/core/ColorCollection.h"
#include "game/core/ColorManager.h"
#include "game/round/GamePlayManager.h"
#include "game/shopfloor/ItemInfo.h"
#include "scenes/AudioSetup.h"
#include "scenes/FloorScene.h"
#include "tests/game/shopfloor/PlayerTestFixture.h"

class ShopFloorWithPlayer : public PlayerTest {
protected:
    virtual void PrepareRecord() {}
    void SetUp() override {
        PlayerTest::SetUp();
        PrepareRecord();
        ColorManager::UsedColors = ColorCollection::LoadAsset("colors/ShopColors.colors");
        CreateAudioManager(SceneMusic::ShopDay);
        auto* manager =
            engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        manager->set_enabled(false);
        MakePlayers({true, false, false, false});
        floor = BuildShopFloor(e.activeScene(), MapKind::Solo);
        Step(3);
    }
    // Turns the player with one short step towards `key`, then stands it on `at`.
    void StandAt(engine::Vector3 at, engine::KeyCode key) {
        const long long f = engine::Time::frameCount() + 1;
        in.PressKey(f, key).ReleaseKey(f + 1, key);
        Step(2);
        P(0).GetComponent<engine::Rigidbody>()->set_position(at);
        Step(3);
    }
    void Press() {
        const long long f = engine::Time::frameCount() + 1;
        in.PressKey(f, engine::KeyCode::E).ReleaseKey(f + 1, engine::KeyCode::E);
        Step(3);
    }
    ItemInfo* Held() {
        engine::GameObject* held = P(0).HoldingItem.get();
        return held ? held->GetComponent<ItemInfo>() : nullptr;
    }

    ShopFloor floor;
};
