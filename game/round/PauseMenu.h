#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class GamePlayManager;

// The buttons of the shop day's pause menu (the round manager opens and closes the menu):
// Resume goes on; "End the day", offered on an endless day (and on any other day that has no
// limit and no end of its own), ends it with the money kept;
// Quit asks first, then leaves the day without its money.
class PauseMenu : public engine::Behaviour {
public:
    engine::Ref<GamePlayManager> gameplayman;
    engine::Ref<engine::Button> ResumeButton;
    engine::Ref<engine::Button> EndDayButton;
    engine::Ref<engine::Button> QuitButton;
    // "Leave the shop?" with its two answers.
    engine::Ref<engine::GameObject> ConfirmPanel;
    engine::Ref<engine::Button> ConfirmQuitButton;
    engine::Ref<engine::Button> ConfirmBackButton;

    void Resume();
    void EndTheDay();
    void AskToQuit();
    void CancelQuit();
    // Leaves the day for the main menu, or closes the game while there is no menu scene.
    void QuitDay();
    bool Asking() const;
    bool OffersEndOfTheDay() const;

    void Start() override;
    void Update() override;

private:
    bool wasOpen_ = false;
};
