#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class GamePlayManager;
class PlayerController;

// Stops the day when a player's gamepad is unplugged: the game time halts (through the round
// manager's pause menu in a shop day) and a message says which player lost its pad. Play goes on
// when that pad is plugged in again or when another pad (one no player is using) takes that player
// over with a button press.
class PadLossWatcher : public engine::Behaviour {
public:
    std::vector<engine::Ref<PlayerController>> Players;
    // The message panel and its text; made by the watcher when the scene gives none.
    engine::Ref<engine::GameObject> MessagePanel;
    engine::Ref<engine::Text> MessageText;

    // True while the watcher holds the game.
    bool Holding() const { return holding_; }
    // The message for these players (numbers from 1), as shown.
    static std::string Message(const std::vector<int>& playerNumbers);

    void Update() override;
    void OnDisable() override;

private:
    // Players (0 to 3) whose pad is lost now.
    std::vector<int> LostPlayers() const;
    void TryTakeOver(int player);
    void Hold(const std::vector<int>& lost);
    void Release();
    void EnsureMessage();

    bool holding_ = false;
    float timeScaleBefore_ = 1.0f;
    // The shop day's round manager whose pause the watcher opened, if it did.
    engine::Ref<GamePlayManager> round_;
    bool openedPause_ = false;
};
