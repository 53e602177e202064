#pragma once
// The record both whole-day benchmarks play: co-operative mode with all four players active, at
// story stage 12 (the longest day, with every station and enemy the story brings).
#include "game/core/SaveFileManager.h"
#include "game/round/StoryManager.h"

inline void UseFourPlayerStage12Record() {
    SaveFileManager::LoadGame();
    SaveFileManager::SetIntAtIndex(1, SAVECONSTS::PRESET_MODE);
    for (int i = 1; i < 4; ++i) {
        SaveFileManager::SetBoolAtIndex(
            true,
            static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::PRESET_PLAYER_2_ACTIVE) + i - 1));
    }
    StoryManager::CurrentStage = 12;
}
