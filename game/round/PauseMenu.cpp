/*
 * Wires the pause menu's buttons and resets its layout whenever the round manager enters a pause.
 * Resume and EndTheDay act through the round manager, while quitting goes through the confirm
 * panel, if there is one, and then leaves the scene itself. Update finds an opening by comparing
 * this frame's pause state with the last one's.
 */
#include "game/round/PauseMenu.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/LoadingScreenManager.h"
#include "game/round/GamePlayManager.h"

namespace {

constexpr int kEndlessMode = 3;
constexpr int kVersusMode = 2;
constexpr int kCustomerGoalMode = -1;
constexpr const char* kMenuScene = "MainMenu";

// Hands the event system's selection to the button, so keyboard or gamepad navigation goes on from
// there.
void Select(const engine::Ref<engine::Button>& button) {
    if (!button) return;
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        events->SetSelectedGameObject(button->gameObject());
    }
}

// The listener keeps a Ref and tests it at click time, so a click does nothing once the menu is
// gone.
template <class Fn>
void Bind(const engine::Ref<engine::Button>& button, PauseMenu* menu, Fn fn) {
    if (!button) return;
    engine::Ref<PauseMenu> self = menu;
    button->onClick.AddListener([self, fn] {
        if (self) (self.get()->*fn)();
    });
}

}  // namespace

void PauseMenu::Start() {
    Bind(ResumeButton, this, &PauseMenu::Resume);
    Bind(EndDayButton, this, &PauseMenu::EndTheDay);
    Bind(QuitButton, this, &PauseMenu::AskToQuit);
    Bind(ConfirmQuitButton, this, &PauseMenu::QuitDay);
    Bind(ConfirmBackButton, this, &PauseMenu::CancelQuit);
    if (ConfirmPanel) ConfirmPanel->SetActive(false);
    // The day's mode is known before the menu first opens, so it opens laid out.
    if (EndDayButton) {
        // Only the saved mode is asked here; the wider test in OffersEndOfTheDay needs the round
        // manager's state and is applied at each opening.
        EndDayButton->gameObject()->SetActive(
            SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE) == kEndlessMode);
    }
}

void PauseMenu::Update() {
    const bool open = gameplayman && gameplayman->IsPaused();
    // Runs only on the frame the pause begins; on later frames it would close the panel that
    // AskToQuit has just opened.
    if (open && !wasOpen_) {
        // Every opening starts from the menu itself, with the endless day's extra button.
        if (ConfirmPanel) ConfirmPanel->SetActive(false);
        if (EndDayButton) EndDayButton->gameObject()->SetActive(OffersEndOfTheDay());
    }
    wasOpen_ = open;
}

// A mode 0 or 1 day gets the button only when untimed; versus and customer-goal days do not get it
// even then.
bool PauseMenu::OffersEndOfTheDay() const {
    const GamePlayManager* gm = gameplayman.get();
    if (!gm) return false;
    if (gm->GameMode == kEndlessMode) return true;
    // Any other day without a limit and without an end of its own (a co-operative day on a
    // phone, a story day past the last stage) would never end otherwise.
    return !gm->TimedDay() && gm->GameMode != kVersusMode && gm->GameMode != kCustomerGoalMode;
}

void PauseMenu::Resume() {
    if (gameplayman) gameplayman->SetPaused(false);
}

void PauseMenu::EndTheDay() {
    if (!gameplayman) return;
    engine::Debug::Log("Ending the day from the pause menu");
    // The menu closes first. The day ends at the timer's next tick, not inside this call, so no
    // results can be expected on return.
    gameplayman->SetPaused(false);
    gameplayman->ForceEndGame();
}

bool PauseMenu::Asking() const {
    return ConfirmPanel && ConfirmPanel->activeSelf();
}

// Without a confirm panel there is nothing to ask with, so the day is left at once.
void PauseMenu::AskToQuit() {
    if (!ConfirmPanel) {
        QuitDay();
        return;
    }
    ConfirmPanel->SetActive(true);
    // The selection starts on the answer that stays, so a hasty second press does not leave the
    // day.
    Select(ConfirmBackButton);
}

void PauseMenu::CancelQuit() {
    if (ConfirmPanel) ConfirmPanel->SetActive(false);
    Select(QuitButton);
}

// SaveValues is not called on this path, which is why the day's money never reaches the record.
void PauseMenu::QuitDay() {
    engine::Debug::Log("Leaving the day from the pause menu; its money is not kept");
    engine::Time::set_timeScale(1.0f);
    if (engine::SceneManager::HasScene(kMenuScene)) {
        LoadingScreenManager::LoadThroughLoadingScene(kMenuScene);
    } else {
        engine::Application::Quit();
    }
}
