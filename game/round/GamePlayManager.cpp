#include "game/round/GamePlayManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/SaveFileManager.h"

void GamePlayManager::AddMoney(int value) {
    Money += value;
}

void GamePlayManager::SaveValues() {
    SaveFileManager::SetIntAtIndex(SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY) + Money,
                                   SAVECONSTS::PLAYER_MONEY);
    SaveFileManager::SetIntAtIndex(
        SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY_TOTAL) + Money,
        SAVECONSTS::PLAYER_MONEY_TOTAL);
    SaveFileManager::SaveGame();
}

void GamePlayManager::ForceEndGame() {
    TimeSecounds = 1;
}

void GamePlayManager::UpdateGraphics() {}

void GamePlayManager::SetCursorVisible(bool state) {
    engine::Cursor::set_visible(state);
}

bool GamePlayManager::IsPaused() const {
    return Menu && Menu->activeSelf();
}

void GamePlayManager::Start() {
    TotalMoney = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY);
    GameMode = SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE);
    engine::Debug::Log("Gamemode: " + std::to_string(GameMode));
}

void GamePlayManager::Update() {}

engine::Routine GamePlayManager::GameTimer() {
    co_return;
}
