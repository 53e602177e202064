/*
 * Loads the same shop day before and after the store target is switched to PS4_SIEE, and checks
 * that four HUD elements have moved by fixed offsets.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/platform/BuildParameters.h"
#include "tests/scenes/ShopDayFixture.h"

using Tarnwick::Platform::BuildParameters;
using Tarnwick::Platform::TargetStorePlatform;

namespace {

class ShopSafeArea : public ShopDay {
protected:
    void TearDown() override {
        // The store target is static and would carry over into later tests.
        BuildParameters::Reset();
        ShopDay::TearDown();
    }
    engine::Vector2 At(const std::string& path) {
        // Unlike TextOf, this takes the full path, with "Canvas/" in front. A missing object gives
        // (-9999, -9999) instead of a crash.
        engine::GameObject* go = engine::GameObject::Find(path, true);
        return go ? go->GetComponent<engine::RectTransform>()->anchoredPosition()
                  : engine::Vector2(-9999, -9999);
    }
};

}  // namespace

TEST_F(ShopSafeArea, TheHudComesInFromTheEdgesOnlyOnThePlayStation) {
    Choose(0, 1);
    Load();
    const engine::Vector2 money = At("Canvas/MoneyPanel"), clock = At("Canvas/TimePanel"),
                          progress = At("Canvas/StoryProgressElement"),
                          hint = At("Canvas/PauseHint");
    ASSERT_NE(money, engine::Vector2(-9999, -9999));

    BuildParameters::TargetStore() = TargetStorePlatform::PS4_SIEE;
    Choose(0, 1);
    Load();
    // The signs point towards the middle of the screen: the money panel goes left and down, the
    // pause hint right and up.
    EXPECT_EQ(At("Canvas/MoneyPanel"), money + engine::Vector2(-96, -54));
    EXPECT_EQ(At("Canvas/TimePanel"), clock + engine::Vector2(96, -54));
    EXPECT_EQ(At("Canvas/StoryProgressElement"), progress + engine::Vector2(0, -54));
    EXPECT_EQ(At("Canvas/PauseHint"), hint + engine::Vector2(96, 54));
}
