#include "game/round/StoryManager.h"

#include "game/core/GameSettings.h"
#include "game/round/GamePlayManager.h"

void StoryManager::SetCurrentStage(int stage) {
    CurrentStage = stage;
}

void StoryManager::CheckStageCondition(int stage) {
    (void)stage;
}

void StoryManager::UpdateProgressText() {}

int StoryManager::GoalOfStage(int stage) const {
    if (stage < 1 || stage > static_cast<int>(StageMoneyGoals.size())) return 0;
    return StageMoneyGoals[stage - 1];
}

void StoryManager::Awake() {
    int players = 0;
    for (bool p : GameSettings::PlayersEnabled) players += p ? 1 : 0;
    const auto& goals =
        players == 1 ? GameSettings::StageMoneyGoals : GameSettings::StageMoneyGoalsCoop;
    StageMoneyGoals.assign(goals.begin(), goals.end());
}

void StoryManager::Update() {}
