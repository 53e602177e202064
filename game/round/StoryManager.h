#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/npc/PotionWish.h"
#include "game/npc/PotionWishCollection.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
class GamePlayManager;

// The story: twelve stages, each a shop day with a length and a money goal. Keeps the current
// stage (shared by the menu and the shop scene), picks the goals by player count, shows the
// progress towards the goal during the day and advances the story at the day's end.
class StoryManager : public engine::Behaviour {
public:
    static constexpr int LastStage = 12;
    // Play past the last stage; the tables' last entry.
    static constexpr int BeyondLastStage = 13;

    // 1 to 12 during the story, 0 none, 13 play past the last stage.
    inline static int CurrentStage = 0;
    // The twelfth stage's goal was reached; the main menu shows its end-of-game panel once.
    inline static bool GameFinished = false;

    // One goal per stage (thirteen entries), by player count, chosen at creation.
    std::vector<int> StageMoneyGoals;
    int CurrentMoney = 0;
    engine::Ref<GamePlayManager> gameplayman;
    std::vector<engine::Ref<engine::Text>> CurrentProgressTexts;
    engine::Ref<engine::Slider> CurrentProgressSlider;
    // Prescribed wishes still open; a stage counts as passed only while none is. Nothing in the
    // game fills it yet.
    std::vector<PotionWish> CurrentWhishes;
    // One collection per stage; not read.
    std::vector<PotionWishCollection> StagePotionWishCollections;

    // Bound to the stage buttons of the stage select.
    void SetCurrentStage(int stage);
    // At the end of a story day, with CurrentMoney set to the day's money: a reached goal opens
    // the next stage (PLAYER_SHOP_LEVEL, saved with the day's end).
    void CheckStageCondition(int stage);
    void UpdateProgressText();

    // The goal of a stage (1 to 13) for the players taking part; 0 outside the table.
    int GoalOfStage(int stage) const;
    // A day at `stage` with `money` passes it (and no prescribed wish is left open).
    bool StageConditionMet(int stage, int money) const;

    // A stage number brought into 0 to 13; a number outside (an edited record) is logged.
    static int ClampStage(int stage);
    // The day length of a stage (1 to 13, clamped) in seconds; -1 when the stage has none.
    static int StageTime(int stage);
    // The stage that the record's progress reached (PLAYER_SHOP_LEVEL), clamped.
    static int StageFromRecord();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Color normalColor_ = engine::Color::white();
};
