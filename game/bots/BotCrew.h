#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BotInput;
}
class AutoPlayer;
class BotClaims;
class BotGrid;
class GamePlayManager;

// The bots of a shop day (--autoplay): one AutoPlayer for each player slot, sharing the floor's
// grid and the claim table. The crew also does what a person does around the day: it confirms
// the introduction and text boxes with Return, and when the day is over it presses OK (in a
// window) or ends the run (headless), after the round manager wrote its result line.
class BotCrew : public engine::Behaviour {
public:
    // Puts a crew into the running scene.
    static BotCrew* Add();

    bool QuitWhenDone = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const std::vector<engine::Ref<AutoPlayer>>& Bots() const { return bots_; }

private:
    std::unique_ptr<engine::BotInput> keys_;
    std::shared_ptr<BotClaims> claims_;
    std::shared_ptr<BotGrid> grid_;
    std::vector<engine::Ref<AutoPlayer>> bots_;
    engine::Ref<GamePlayManager> round_;
    int frames_ = 0;
    int returnCooldown_ = 0;
    int endedFrames_ = 0;
};
