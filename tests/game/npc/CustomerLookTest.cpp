#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "game/core/SaveFileManager.h"
#include "game/npc/CustomerController.h"
#include "game/shopfloor/PlayerController.h"

using namespace engine;

namespace {

constexpr int kFrames = CustomerController::FramesPerLook;

// A customer with eleven looks and four players, some of them wearing a customer's look.
class CustomerLook : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::UseMemoryOnly();
        SaveFileManager::SaveStringArr.reset();
        SaveFileManager::LoadGame();
        for (int i = 0; i < 11 * kFrames; ++i) frames.push_back(std::make_shared<Sprite>());
    }
    void TearDown() override { SaveFileManager::SaveStringArr.reset(); }
    // Players wearing the customer looks `worn`; the customer's look after its first arrival.
    int LookWith(const std::vector<int>& worn) {
        for (size_t i = 0; i < 4; ++i) {
            auto* p = GameObject::Create("Player")->AddComponent<PlayerController>();
            p->PlayerIndex = static_cast<int>(i);
            if (i < worn.size())
                p->CharacterSprites = {frames[static_cast<size_t>(kFrames * worn[i])]};
            if (i == 3) p->gameObject()->SetActive(false);  // listed, but not taking part
        }
        auto* c = GameObject::Create("Customer")->AddComponent<CustomerController>();
        c->PossibleColorTypeWishes = {ColorType::Red, ColorType::Blue};
        c->AnimationSprites = frames;
        for (int i = 0; i < 11 * 60; ++i) e.Frame(1.0 / 60.0);
        return c->Look();
    }

    Engine e;
    std::vector<std::shared_ptr<Sprite>> frames;
};

TEST_F(CustomerLook, NeverTheLookOfAPlayerCharacter) {
    for (int seed = 1; seed <= 20; ++seed) {
        Random::InitState(static_cast<std::uint32_t>(seed));
        const int look = LookWith({0, 4, 7, 10});
        EXPECT_GE(look, 0);
        EXPECT_LT(look, 11);
        EXPECT_NE(look, 0);
        EXPECT_NE(look, 4);
        EXPECT_NE(look, 7);
        EXPECT_NE(look, 10);  // the inactive player's look too
    }
}

TEST_F(CustomerLook, TheRollEndsWhenFewOrNoLooksAreFree) {
    frames.resize(4 * kFrames);  // four looks
    // Three worn: the fourth, whatever the dice say.
    for (int seed = 1; seed <= 5; ++seed) {
        Random::InitState(static_cast<std::uint32_t>(seed));
        EXPECT_EQ(LookWith({0, 1, 3}), 2);
    }
}

TEST_F(CustomerLook, EveryLookWornStillGivesTheCustomerOne) {
    frames.resize(4 * kFrames);
    const int look = LookWith({0, 1, 2, 3});
    EXPECT_GE(look, 0);
    EXPECT_LT(look, 4);
}

}  // namespace
