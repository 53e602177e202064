#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "game/npc/BEHAVIORSTATES.h"
#include "game/npc/CustomerController.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/NPCController.h"
#include "game/npc/NPCSpawnManager.h"
#include "game/presentation/AudioManager.h"
#include "game/shopfloor/FloorLayers.h"
#include "game/shopfloor/ObjectController.h"
#include "game/shopfloor/PlayerController.h"
#include "scenes/FloorPrefabs.h"
#include "tests/scenes/ShopDayFixture.h"

using namespace engine;

// A solo first stage from its introduction to the results: a potion sold to a customer at the
// counter and one more payment, the clock runs out, the money lands in the stored record and the
// story moves on.
TEST_F(ShopDay, ASoloFirstStagePlaysToItsResultsAndSavesTheMoney) {
    SaveFileManager::SetIntAtIndex(1240, SAVECONSTS::PLAYER_MONEY);
    Choose(0, 1);
    Load();
    EXPECT_EQ(round->TimeSecounds, 180);
    EXPECT_TRUE(TutorialManager::TutorialIsActive);  // the first stage's introduction
    // It holds the game: the round manager leaves the time scale alone, the clock stands.
    FramesFor(1.5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(round->TimeSecounds, 180);
    TapKey(KeyCode::Escape);  // no pause over a tutorial
    EXPECT_FALSE(round->IsPaused());
    ConfirmTutorial();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(TextOf("StoryProgressElement/Caption"), "Stage 1 goal");

    // A customer comes to the counter and is sold a small red potion by the player.
    CustomerController* customer = nullptr;
    for (int i = 0; i < 60 * 30 && !customer; ++i) {
        Frames(1);
        for (CustomerController* c : FindObjectsOfType<CustomerController>()) {
            if (c->ActualBehaviorState == BEHAVIORSTATES::Wait) customer = c;
        }
    }
    ASSERT_NE(customer, nullptr) << "no customer came to the counter";
    customer->ItemWishColorType = ColorType::Red;
    auto* player = FindObjectOfType<PlayerController>();
    GameObject* potion = Instantiate(ItemPrefab(FloorItem::PotionSmall, ColorType::Red),
                                     player->transform()->position(), Quaternion::identity());
    potion->GetComponent<BoxCollider>()->set_enabled(false);
    FloorLayers::SetLayerRecursively(potion, FloorLayers::CarriedItem);
    player->HoldingItem = potion;
    const Vector3 counter =
        customer->DestinationPoints[static_cast<size_t>(customer->TargetDestinationIndex)]
            ->position();
    player->transform()->set_position({counter.x, 0.0f, counter.z - 2.0f});
    for (int i = 0; i < 120 && customer->ActualBehaviorState == BEHAVIORSTATES::Wait; ++i) {
        Frames(1);
    }
    Frames(2);
    EXPECT_EQ(round->Money, 10);
    EXPECT_EQ(round->CustomersCount, 1);
    EXPECT_EQ(round->Moods, std::vector<float>{1.0f});
    EXPECT_EQ(TextOf("MoneyPanel/Text"), "1,250 (+10)");
    EXPECT_EQ(TextOf("StoryProgressElement/Progress"), "10/20");
    EXPECT_EQ(TextOf("MoneyPopup/Amount"), "+10");

    // A second payment, as a customer reports it, reaches the goal.
    FramesFor(10.0);
    round->AddMoney(15);
    round->CustomersCount += 1;
    round->Moods.push_back(0.5f);
    Frames(2);
    EXPECT_EQ(TextOf("StoryProgressElement/Progress"), "20/20");

    RunToTheEnd(200.0);
    EXPECT_TRUE(Active("ResultsScreen"));
    // The floor is frozen: players, customers, enemies and their spawners are switched off,
    // the stations stand still.
    EXPECT_FALSE(FindObjectOfType<PlayerController>());
    EXPECT_FALSE(FindObjectOfType<CustomerController>());
    EXPECT_FALSE(FindObjectOfType<NPCController>());
    EXPECT_FALSE(FindObjectOfType<NPCSpawnManager>());
    EXPECT_FALSE(FindObjectOfType<CustomerManager>());
    const auto stations = FindObjectsOfType<ObjectController>();
    ASSERT_FALSE(stations.empty());
    for (ObjectController* station : stations) EXPECT_FALSE(station->enabled());
    EXPECT_FALSE(round->OkButton->interactable());
    // The three counts run up, then OK (and Retry with it) react and OK takes the focus.
    FramesFor(4.5);
    EXPECT_EQ(round->CustomerCountTexts[0]->text, "2");
    EXPECT_EQ(round->MoneyTexts[0]->text, "25");
    EXPECT_EQ(round->TotalMoneyTexts[0]->text, "1265");
    EXPECT_TRUE(round->OkButton->interactable());
    EXPECT_TRUE(results->RetryButton->interactable());
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), round->OkButton->gameObject());
    EXPECT_EQ(TextOf("ResultsScreen/GoalText"), "Goal reached: stage 2 unlocked");
    EXPECT_FLOAT_EQ(round->MoodSlider->value(), 0.75f);
    EXPECT_TRUE(log.Has(LogType::Log,
                        "Day result: mode=0 stage=1 players=1 money=25 served=2 "
                        "mood=0.75 goal=met"));
    EXPECT_TRUE(GameSettings::ShopTutorialRequired);

    // What the next run of the game finds in the store.
    SaveFileManager::SaveStringArr.reset();
    SaveFileManager::LoadGame();
    EXPECT_EQ(SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY), 1265);
    EXPECT_EQ(SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY_TOTAL), 25);
    EXPECT_EQ(SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL), 2);

    // OK goes on to a new day at the stage the story reached.
    Click(round->OkButton);
    Frames(2);
    round = FindObjectOfType<GamePlayManager>();
    EXPECT_EQ(StoryManager::CurrentStage, 2);
    EXPECT_EQ(round->TimeSecounds, 240);
    EXPECT_EQ(round->TotalMoneyAtStart(), 1265);
}

TEST_F(ShopDay, AMissedGoalSaysByHowMuchAndRetryPlaysTheStageAgain) {
    SaveFileManager::SetIntAtIndex(3, SAVECONSTS::PLAYER_SHOP_LEVEL);
    Choose(0, 3);
    Load();
    round->AddMoney(33);
    round->TimeSecounds = 2;
    RunToTheEnd(3.0);
    Frames(1);
    EXPECT_EQ(TextOf("ResultsScreen/GoalText"), "Missed by 12");
    EXPECT_EQ(SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL), 3);
    EXPECT_TRUE(log.Has(LogType::Log, "goal=missed"));
    FramesFor(4.5);
    Click(results->RetryButton);
    Frames(2);
    round = FindObjectOfType<GamePlayManager>();
    EXPECT_EQ(StoryManager::CurrentStage, 3);
    EXPECT_EQ(round->TimeSecounds, 300);
    EXPECT_EQ(round->Money, 0);
}

TEST_F(ShopDay, OnlyAPassedLastStageOfTheStoryFinishesIt) {
    struct Case {
        int mode;
        int money;
        bool finished;
    };
    // Alone the twelfth goal is 600; a co-operative day has 800 to reach.
    for (Case c : {Case{0, 600, true}, Case{0, 599, false}, Case{1, 700, false}, Case{1, 800, true},
                   Case{3, 5000, false}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " money " + std::to_string(c.money));
        StoryManager::GameFinished = false;
        SaveFileManager::SetIntAtIndex(12, SAVECONSTS::PLAYER_SHOP_LEVEL);
        Choose(c.mode, 12, c.mode == 1 ? 2 : 1);
        Load();
        round->AddMoney(c.money);
        round->TimeSecounds = 1;
        if (c.mode == 3) round->ForceEndGame();
        RunToTheEnd(2.0);
        EXPECT_EQ(StoryManager::GameFinished, c.finished);
        EXPECT_EQ(SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL),
                  c.finished ? 13 : 12);
        EXPECT_EQ(GameSettings::NewModeHintRequired, c.finished);
        GameSettings::NewModeHintRequired = false;
    }
}
