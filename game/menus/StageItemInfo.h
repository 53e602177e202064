#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class MenuManager;
class ShopMessageLine;

// One stage of the story's stage select: shows the stage's day length and money goal, and
// stays locked (with the reason on its lock screen) until the story has reached it. Its button
// starts the stage.
class StageItemInfo : public engine::Behaviour {
public:
    // The story stage, from 1.
    int StageLevel = 1;
    engine::Ref<engine::Button> StageButton;
    std::vector<engine::Ref<engine::Text>> TimeTexts;
    engine::Ref<engine::GameObject> LockScreen;
    // Labels of the stage's money goal for the players taking part, and of why it is locked.
    std::vector<engine::Ref<engine::Text>> GoalTexts;
    engine::Ref<engine::Text> LockReasonText;
    // "Stage 3".
    engine::Ref<engine::Text> TitleText;
    engine::Ref<MenuManager> menumanager;
    // Where a stage that cannot start says why.
    engine::Ref<ShopMessageLine> messageLine;

    // Locks or opens the stage by the shop level.
    void CheckUnlock();
    // The stage's goal for the players taking part now (one player: the solo goal).
    int MoneyGoal() const;
    // The stage button's click: plays the stage through the loading scene, in story or co-op
    // play (the lobby's mode) once the lobby could start it.
    void StartStage();
    // Why the stage cannot start now (translated); empty when it can.
    std::string StartRefusal() const;

    void OnEnable() override;
    void Start() override;

private:
    void ShowTexts();
};
