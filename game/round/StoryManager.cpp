/*
 * Turns the stage number and the day's money into a goal, a progress display and the story's
 * advance. Awake copies the goal table that fits the player count, and the goal methods read only
 * that copy, so it has to run before they are asked. During the day UpdateProgressText takes the
 * money from the round manager; CheckStageCondition later judges CurrentMoney and raises the
 * stored level.
 */
#include "game/round/StoryManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/round/GamePlayManager.h"

namespace {

// The progress label once the goal is reached.
constexpr engine::Color kGoalReached{255.0f / 255.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

}  // namespace

void StoryManager::SetCurrentStage(int stage) {
    CurrentStage = stage;
}

// A stage of 20 becomes 13 and -2 becomes 0.
int StoryManager::ClampStage(int stage) {
    const int clamped = std::clamp(stage, 0, BeyondLastStage);
    if (clamped != stage) {
        engine::Debug::LogWarning("Story stage " + std::to_string(stage) +
                                  " is outside 0 to 13; playing stage " + std::to_string(clamped));
    }
    return clamped;
}

int StoryManager::StageTime(int stage) {
    const int s = ClampStage(stage);
    if (s < 1) return -1;
    // Stage 1 reads entry 0 and stage 13 entry 12; stage 0 has no entry and has already returned.
    const int seconds = GameSettings::StageTimes[s - 1];
    // The table's last entry (play past the story) has no length: the day has no limit.
    return seconds > 0 ? seconds : -1;
}

int StoryManager::StageFromRecord() {
    return ClampStage(SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL));
}

// The bound is the copied table's size, so every stage has a goal of 0 until Awake has filled it.
int StoryManager::GoalOfStage(int stage) const {
    if (stage < 1 || stage > static_cast<int>(StageMoneyGoals.size())) return 0;
    return StageMoneyGoals[stage - 1];
}

bool StoryManager::StageConditionMet(int stage, int money) const {
    // The range is tested here because GoalOfStage answers 0 for an unknown stage, a goal that no
    // money at all would meet.
    if (stage < 1 || stage > static_cast<int>(StageMoneyGoals.size())) return false;
    return CurrentWhishes.empty() && money >= StageMoneyGoals[stage - 1];
}

void StoryManager::CheckStageCondition(int stage) {
    if (!StageConditionMet(stage, CurrentMoney)) return;
    // With the record at 5, passing stage 3 again would otherwise set it back to 4.
    const int level = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL);
    // Past the last stage, or a stage played again: the story stays where it is.
    if (stage > LastStage || stage < level) return;
    // The value comes first and the slot second. Stage 12 stores 13, the highest level written
    // here.
    SaveFileManager::SetIntAtIndex(stage + 1, SAVECONSTS::PLAYER_SHOP_LEVEL);
    GameSettings::ShopTutorialRequired = true;
    // Stage 12 raises the hint on every platform, stage 10 everywhere but on mobile.
    if (stage == LastStage ||
        (stage == 10 && GameSettings::CurrentPlatform != GameSettings::Platform::Mobile)) {
        GameSettings::NewModeHintRequired = true;
    }
    engine::Debug::Log("Stage " + std::to_string(stage) + " passed; stage " +
                       std::to_string(stage + 1) + " is open");
}

void StoryManager::UpdateProgressText() {
    const int stage = std::min(CurrentStage, BeyondLastStage);
    if (stage <= 0) return;
    if (gameplayman) CurrentMoney = gameplayman->Money;
    const int goal = GoalOfStage(stage);
    // Also keeps the slider's division below from dividing by zero.
    if (goal <= 0) return;
    const bool reached = CurrentMoney >= goal;
    // The shown amount stops at the goal: with a goal of 50, 35 gives "35/50" and a slider at 0.7,
    // while 60 gives "50/50" and 1.
    const int shown = reached ? goal : CurrentMoney;
    const std::string text = std::to_string(shown) + "/" + std::to_string(goal);
    for (auto& label : CurrentProgressTexts) {
        if (label) label->set_text(text);
    }
    if (!CurrentProgressTexts.empty() && CurrentProgressTexts[0]) {
        CurrentProgressTexts[0]->color = reached ? kGoalReached : normalColor_;
    }
    if (CurrentProgressSlider) {
        CurrentProgressSlider->set_value(static_cast<float>(shown) / static_cast<float>(goal));
    }
}

void StoryManager::Awake() {
    int players = 0;
    for (bool p : GameSettings::PlayersEnabled) players += p ? 1 : 0;
    // Exactly one enabled player gets the single-player goals; any other count, zero included,
    // gets the co-operative ones.
    const auto& goals =
        players == 1 ? GameSettings::StageMoneyGoals : GameSettings::StageMoneyGoalsCoop;
    StageMoneyGoals.assign(goals.begin(), goals.end());
}

void StoryManager::Start() {
    if (!CurrentProgressTexts.empty() && CurrentProgressTexts[0]) {
        // Kept so that the first label can return to its own colour while the goal is not reached.
        normalColor_ = CurrentProgressTexts[0]->color;
    }
}

void StoryManager::Update() {
    // Without label entries neither the slider nor CurrentMoney is refreshed from here.
    if (!CurrentProgressTexts.empty()) UpdateProgressText();
}
