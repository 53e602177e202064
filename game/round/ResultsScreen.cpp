/*
 * Writes the goal line once the day has ended and handles the two ways on from the results. Start
 * remembers the shop level, Update waits for the round manager's DayEnded, and GoalLine compares
 * the level then with the remembered one to tell whether a stage was opened. NextDay and RetryDay
 * both restore the time scale before loading, so that a changed one is not carried into the next
 * scene.
 */
#include "game/round/ResultsScreen.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/LoadingScreenManager.h"
#include "game/menus/LocaFormat.h"
#include "game/menus/LocaManager.h"
#include "game/menus/MathFormat.h"
#include "game/round/GamePlayManager.h"
#include "game/round/StoryManager.h"

namespace {

constexpr const char* kMenuScene = "MainMenu";
const engine::Color kMetColor{0.16f, 0.5f, 0.2f, 1.0f};
const engine::Color kMissedColor{0.7f, 0.16f, 0.12f, 1.0f};

}  // namespace

void ResultsScreen::Start() {
    // Must be read before the day's end can raise the level; read later, GoalLine would take each
    // newly opened stage for a replay.
    levelAtStart_ = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL);
    engine::Ref<ResultsScreen> self = this;
    if (OkButton) {
        OkButton->onClick.AddListener([self] {
            if (self) self->NextDay();
        });
    }
    if (RetryButton) {
        RetryButton->onClick.AddListener([self] {
            if (self) self->RetryDay();
        });
    }
}

void ResultsScreen::Update() {
    // Retry follows OK in both directions, and the setter is called only when the two differ.
    if (RetryButton && OkButton && RetryButton->interactable() != OkButton->interactable()) {
        RetryButton->set_interactable(OkButton->interactable());
    }
    if (written_ || !gameplayman || !gameplayman->DayEnded()) return;
    written_ = true;
    const std::string line = GoalLine();
    if (GoalText) {
        GoalText->set_text(line);
        // A day without a goal also gets the missed colour, but its empty line hides the label.
        GoalText->color =
            gameplayman->GoalOfTheDay() == GamePlayManager::DayGoal::Met ? kMetColor : kMissedColor;
        GoalText->gameObject()->SetActive(!line.empty());
    }
}

std::string ResultsScreen::GoalLine() const {
    const GamePlayManager* gm = gameplayman.get();
    if (!gm) return {};
    const GamePlayManager::DayGoal goal = gm->GoalOfTheDay();
    if (goal == GamePlayManager::DayGoal::None) return {};
    if (gm->GameMode == -1) {
        if (goal == GamePlayManager::DayGoal::Met) {
            return LocaFormat("@GoalReachedCustomers", gm->NeededCustomersCount);
        }
        // With 10 needed, 9 served leaves 1 and takes the singular text, while 7 served leaves 3
        // and takes the counted one.
        const int short_ = gm->NeededCustomersCount - gm->CustomersCount;
        return short_ == 1 ? LocaManager::TranslateText("@GoalMissedOneCustomer")
                           : LocaFormat("@GoalMissedCustomers", short_);
    }
    const int stage = StoryManager::CurrentStage;
    if (goal == GamePlayManager::DayGoal::Missed) {
        // A goal of 50 with 35 earned gives 15. Without a StoryManager the goal counts as 0, and
        // the clamp below then shows 0 instead of a negative amount.
        const int needed = StoryMan ? StoryMan->GoalOfStage(stage) : 0;
        return LocaFormat("@GoalMissedMoney",
                          MathFormat::IntThousandSeparator(std::max(0, needed - gm->Money)));
    }
    const int level = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL);
    // Passing stage 3 with the record at 5 leaves the level at 5, so nothing new is announced.
    // Passing stage 4 at level 4 raises it to 5, and the last line names stage 5.
    if (level <= levelAtStart_) return LocaManager::TranslateText("@GoalReached");
    // The last stage and stage 10 have lines of their own and must be tested before the general
    // one.
    if (stage >= StoryManager::LastStage) return LocaManager::TranslateText("@GoalReachedStory");
    if (stage == 10) return LocaManager::TranslateText("@GoalReachedVersus");
    return LocaFormat("@GoalReachedStage", level);
}

void ResultsScreen::NextDay() {
    engine::Time::set_timeScale(1.0f);
    if (engine::SceneManager::HasScene(kMenuScene)) {
        LoadingScreenManager::LoadThroughLoadingScene(kMenuScene);
        return;
    }
    // Without the menus, the next day is at the stage the story has reached.
    const int mode = gameplayman ? gameplayman->GameMode : 0;
    // A missing round manager counts as mode 0. The clamp turns a record of 0 into stage 1 and one
    // of 13 into stage 12; other modes keep the current stage.
    if (mode == 0 || mode == 1) {
        StoryManager::CurrentStage =
            std::clamp(StoryManager::StageFromRecord(), 1, StoryManager::LastStage);
    }
    engine::Debug::Log("Next day at stage " + std::to_string(StoryManager::CurrentStage));
    engine::SceneManager::LoadScene(DayScene);
}

// CurrentStage is static and left alone here, so the reloaded scene plays the same stage even if
// its goal has just raised the level.
void ResultsScreen::RetryDay() {
    engine::Time::set_timeScale(1.0f);
    engine::Debug::Log("Playing stage " + std::to_string(StoryManager::CurrentStage) + " again");
    engine::SceneManager::LoadScene(DayScene);
}
