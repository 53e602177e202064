/*
 * Puts two customers in the gone state by hand, in a bare engine without a scene, and checks when
 * the manager brings them back. SetUp leaves both objects switched off; a test then sets the range
 * of the pause in WaitTime and runs frames. The first 1.1 seconds give the manager time to mark
 * and schedule them, and what follows is measured against the pause itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/SaveFileManager.h"
#include "game/npc/CustomerController.h"
#include "game/npc/CustomerManager.h"

using namespace engine;

namespace {

// Two gone customers: one moves itself, one moves a character object of its own.
class CustomerReturn : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::UseMemoryOnly();
        SaveFileManager::SaveStringArr.reset();
        SaveFileManager::LoadGame();
        for (int i = 0; i < 2; ++i) {
            GameObject* go = GameObject::Create("Customer" + std::to_string(i));
            customers[i] = go->AddComponent<CustomerController>();
            customers[i]->PossibleColorTypeWishes = {ColorType::Red, ColorType::Blue};
        }
        character = GameObject::Create("Walker");
        customers[1]->Character = character;
        manager = GameObject::Create("CustomerManager")->AddComponent<CustomerManager>();
        manager->Customers = {customers[0], customers[1]};
        // One frame runs with everything active before the customers are put away below.
        e.Frame(1.0 / 60.0);
        for (CustomerController* c : customers) {
            c->ActualBehaviorState = BEHAVIORSTATES::Despawn;
            c->gameObject()->SetActive(false);
        }
        character->SetActive(false);
    }
    // The save array is static, so it is dropped here to keep a skill level from reaching the next
    // test.
    void TearDown() override { SaveFileManager::SaveStringArr.reset(); }
    // Runs whole frames only: 1.1 seconds make 66 frames, and a fraction of a frame is cut off.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) e.Frame(1.0 / 60.0);
    }

    Engine e;
    CustomerController* customers[2] = {};
    GameObject* character = nullptr;
    CustomerManager* manager = nullptr;
};

TEST_F(CustomerReturn, EveryGoneCustomerComesBackAfterItsPause) {
    manager->WaitTime = {3.0f, 3.0f};
    Seconds(1.1f);
    // Scheduled: marked, still away.
    for (CustomerController* c : customers) {
        EXPECT_EQ(c->ActualBehaviorState, BEHAVIORSTATES::Spawn);
        EXPECT_FALSE(c->gameObject()->activeSelf());
    }
    // 3.6 seconds in all, still short of the pause; the next second makes 4.6, past 1.1 + 3.
    Seconds(2.5f);
    EXPECT_FALSE(customers[0]->gameObject()->activeSelf());
    Seconds(1.0f);
    // The object the visit switched off is the one that comes back, and its character too.
    for (CustomerController* c : customers) EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_TRUE(character->activeSelf());
}

TEST_F(CustomerReturn, ThePatienceSkillShortensOnePauseOnly) {
    // Level 4 turns a 10 second pause into 8.
    SaveFileManager::SetIntAtIndex(4, SAVECONSTS::SHOP_SKILL_9);
    manager->WaitTime = {10.0f, 10.0f};
    manager->waitTimeReducedBySkill = true;
    Seconds(1.1f);
    // The first customer scheduled uses up the mark, so the second waits the full 10 seconds.
    EXPECT_FALSE(manager->waitTimeReducedBySkill);
    Seconds(8.0f);  // 8 s after scheduling: the first (x 0.8) is back, the second not yet
    EXPECT_TRUE(customers[0]->gameObject()->activeSelf());
    EXPECT_FALSE(customers[1]->gameObject()->activeSelf());
    Seconds(2.1f);
    EXPECT_TRUE(customers[1]->gameObject()->activeSelf());
}

TEST_F(CustomerReturn, NoCustomerReturnsWhileTheGameStandsStill) {
    manager->WaitTime = {2.0f, 2.0f};
    Seconds(1.1f);
    Time::set_timeScale(0.0f);
    // Longer than the 2 second pause, so a pause counted in frames or real time would end here.
    Seconds(5.0f);
    EXPECT_FALSE(customers[0]->gameObject()->activeSelf());
    Time::set_timeScale(1.0f);
    Seconds(2.1f);
    EXPECT_TRUE(customers[0]->gameObject()->activeSelf());
}

}  // namespace
