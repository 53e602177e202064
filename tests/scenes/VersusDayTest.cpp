/*
 * Plays versus days in the shop scene and checks how sales turn into scores, a verdict and the end
 * of the day. A test first calls StartVersus, which loads the scene and sets how many points fill
 * a meter. Points then come either from real sales, where a potion is placed beside a waiting
 * customer, or straight from AddVersusScore. Results are read back from the scene's labels and
 * sliders and from the captured log, after enough frames have passed for the day to close.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/npc/BEHAVIORSTATES.h"
#include "game/npc/CustomerController.h"
#include "game/presentation/AudioManager.h"
#include "game/round/VersusManager.h"
#include "scenes/FloorPrefabs.h"
#include "tests/scenes/ShopDayFixture.h"

using namespace engine;

namespace {

class VersusDay : public ShopDay {
protected:
    // The limits can only be set after Load, because the sliders belong to the loaded scene. Their
    // maximum is the winning score, so a small value keeps a test down to a few sales.
    void StartVersus(float winningScore) {
        Choose(2, 10, 2);
        Load();
        versus = FindObjectOfType<VersusManager>();
        ASSERT_NE(versus, nullptr);
        versus->LeftCustomersMoodSlider->maxValue = winningScore;
        versus->RightCustomersMoodSlider->maxValue = winningScore;
    }
    // Looks before it steps, so a customer who is already waiting costs no frames. Gives up with
    // nullptr after 3600 frames.
    CustomerController* WaitingCustomer() {
        for (int i = 0; i < 60 * 60; ++i) {
            for (CustomerController* c : FindObjectsOfType<CustomerController>()) {
                if (c->ActualBehaviorState == BEHAVIORSTATES::Wait) return c;
            }
            Frames(1);
        }
        return nullptr;
    }
    // A player of `side` sets a small red potion down on the serving hatch beside a waiting
    // customer, as the put-down puts it: on the cell, a little deeper, its box on.
    void SellFrom(SIDE side) {
        CustomerController* customer = WaitingCustomer();
        ASSERT_NE(customer, nullptr) << "no customer came";
        // The wish is overwritten so that the one potion used here suits whichever customer came.
        customer->ItemWishColorType = ColorType::Red;
        customer->WishHugeFlask = false;
        // The side of the customer decides who is credited: with the customer at x = 4, a left
        // sale lies at x = 3 and a right one at x = 5.
        const Vector3 at = customer->transform()->position() +
                           Vector3(side == SIDE::Left ? -1.0f : 1.0f, 0.0f, 0.32f);
        GameObject* potion = Instantiate(ItemPrefab(FloorItem::PotionSmall, ColorType::Red), at,
                                         Quaternion::identity());
        // Leaving the Wait state is taken as the sign that the potion was accepted; the loop stops
        // at once when that happens and allows 30 frames at most.
        for (int i = 0; i < 30 && customer->ActualBehaviorState == BEHAVIORSTATES::Wait; ++i)
            Frames(1);
        ASSERT_NE(customer->ActualBehaviorState, BEHAVIORSTATES::Wait)
            << "the customer did not take the potion at " << at.x;
        (void)potion;
    }
    std::string Verdict(bool left) {
        auto& label = left ? versus->LeftResultsText : versus->RightResultsText;
        return label ? label->text : "<none>";
    }
    VersusManager* versus = nullptr;
};

TEST_F(VersusDay, TheSetUpWidensTheCustomersAndPlaysTheVersusMusic) {
    StartVersus(10.0f);
    EXPECT_TRUE(Active("VersusUI"));
    EXPECT_TRUE(Active("VersusResults") == false);  // shown with the results screen
    for (CustomerController* c : FindObjectsOfType<CustomerController>(true)) {
        BoxCollider* reach = c->GetComponent<BoxCollider>();
        ASSERT_NE(reach, nullptr);
        // Half of the width is 1.5, more than the sideways distance of 1 at which SellFrom lays
        // its potions.
        EXPECT_EQ(reach->size, Vector3(3.0f, 1.0f, 0.5f));
    }
    ASSERT_TRUE(AudioManager::manager && AudioManager::manager->MusicSource);
    ASSERT_TRUE(versus->VersusMusic);
    EXPECT_EQ(AudioManager::manager->MusicSource->clip(), versus->VersusMusic);
    EXPECT_EQ(round->TimeSecounds, -1);
}

// Sales on the two hatches count for their sides; the sale that fills a meter decides the day,
// which ends with the winner and takes no later sale.
TEST_F(VersusDay, TheSaleThatFillsAMeterWinsAndEndsTheDay) {
    // A sale is worth one point here, so the scores run 1-0, 1-1 and 2-1, and only the third sale
    // reaches the limit of 2.
    StartVersus(2.0f);
    SellFrom(SIDE::Left);
    EXPECT_EQ(versus->CustomersCountLeft, 1);
    EXPECT_EQ(versus->CustomersCountRight, 0);
    EXPECT_EQ(TextOf("VersusUI/LeftSide/Count"), "1/10");
    SellFrom(SIDE::Right);
    EXPECT_EQ(versus->CustomersCountRight, 1);
    // The label already carries a verdict while the day is running; at 1-1 it is a draw and
    // nothing is decided.
    EXPECT_EQ(Verdict(true), "DRAW");
    EXPECT_FALSE(versus->Decided());
    SellFrom(SIDE::Left);
    EXPECT_TRUE(versus->Decided());
    EXPECT_EQ(versus->Outcome(), VersusManager::Result::Left);
    // A sale in the same second is not scored.
    versus->AddVersusScore(1.0f, SIDE::Right);
    versus->AddVersusScore(1.0f, SIDE::Right);
    // Had the two calls counted, the right side would stand at 1 + 1 + 1 = 3, ahead of the left
    // side's 2.
    EXPECT_FLOAT_EQ(versus->CustomersMoodRight, 1.0f);
    FramesFor(1.05);
    ASSERT_TRUE(round->DayEnded());
    EXPECT_TRUE(Active("VersusResults"));
    // Proves that the object exists, so the check for it being hidden cannot pass just because the
    // path is wrong.
    ASSERT_NE(GameObject::Find("Canvas/ResultsScreen/Mood", true), nullptr);
    EXPECT_FALSE(Active("Canvas/ResultsScreen/Mood"));
    EXPECT_EQ(Verdict(true), "WINNER");
    EXPECT_EQ(Verdict(false), "LOSER");
    EXPECT_FLOAT_EQ(versus->LeftCustomersMoodResultsSlider->value(), 2.0f);
    // The served count covers both sides together: two sales on the left and one on the right.
    EXPECT_TRUE(log.Has(LogType::Log, "served=3 mood=1.00 goal=none winner=left"));
}

TEST_F(VersusDay, EqualTotalsAtTheEndAreADraw) {
    StartVersus(10.0f);
    // One whole point against two halves: the totals must tie although the number of scores
    // differs. Both sums are exact in floating point, so they compare equal.
    versus->AddVersusScore(1.0f, SIDE::Left);
    versus->AddVersusScore(0.5f, SIDE::Right);
    versus->AddVersusScore(0.5f, SIDE::Right);
    EXPECT_EQ(Verdict(false), "DRAW");
    // At 1 point out of 10 neither meter can end the day, so it is ended by hand.
    round->ForceEndGame();
    FramesFor(1.05);
    ASSERT_TRUE(round->DayEnded());
    EXPECT_EQ(Verdict(true), "DRAW");
    EXPECT_EQ(Verdict(false), "DRAW");
    EXPECT_TRUE(log.Has(LogType::Log, "winner=draw"));
}

}  // namespace
