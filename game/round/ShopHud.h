#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class GamePlayManager;
class MoneyPopup;

// The shop day's on-screen extras around the round manager's labels: the clocks turn red in the
// last ten seconds; the map's own clock shows while the day is timed but the time panel is
// hidden (the co-operative and customer-goal days); every payment floats up by the money
// counter.
class ShopHud : public engine::Behaviour {
public:
    static constexpr int WarningSeconds = 10;
    inline static const engine::Color WarningColor{0.93f, 0.2f, 0.16f, 1.0f};

    engine::Ref<GamePlayManager> gameplayman;
    // The clock labels that turn red (the round manager writes them).
    std::vector<engine::Ref<engine::Text>> ClockTexts;
    engine::Ref<engine::GameObject> TimePanel;
    engine::Ref<engine::GameObject> MapClock;
    engine::Ref<MoneyPopup> moneyPopup;
    // "Esc / Start: pause", gone once the day has ended.
    engine::Ref<engine::GameObject> PauseHint;
    // "Stage 4 goal" over the story progress, written in the player's language once every
    // component has started (the language table is read at the scene's start).
    engine::Ref<engine::Text> StageCaption;

    // The caption's text for a stage.
    static std::string StageCaptionText(int stage);

    void Start() override;
    void Update() override;

private:
    std::vector<engine::Color> clockColors_;
    int lastMoney_ = 0;
    bool captionWritten_ = false;
};
