/*
 * Runs two kinds of help: a modal panel that freezes game time until its button is clicked, and
 * hints switched on and off by index. ShowTutorial and the two soft hint calls are static and
 * reach the scene's manager through `tutman`, doing nothing while it is empty. An accepted panel
 * goes through ShowPanel, which picks the entries, asks MovePanel for the slide and starts the
 * button delay; HideTutorial reverses this. The state lists are static too, and Awake fills them
 * before hints are replayed from them.
 */
#include "game/round/TutorialManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/UIAnimationManager.h"
#include "game/round/StoryManager.h"
#include "game/round/TutorialStates.h"

using engine::GameObject;
using engine::Ref;
using engine::Routine;

namespace {

// The entries that make a panel worth opening.
constexpr int kShownEntries[] = {8, 9, 13, 14, 15, 17};
// The introduction shown at the start of every play of the first stage.
constexpr int kFirstStageEntry = 17;
constexpr int kVersusMode = 2;

// An index out of range and an empty reference both come back as null, so callers need a single
// test.
GameObject* ObjectAt(const std::vector<Ref<GameObject>>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[index].get();
}

}  // namespace

int TutorialManager::CurrentStoryStage() {
    return StoryManager::CurrentStage;
}

void TutorialManager::Awake() {
    // Set before the loop below, because HideSoftTutorial finds the manager through `tutman` and
    // would otherwise return without hiding anything.
    tutman = this;
    SavedTutorialState = TutorialStates::Load(SAVECONSTS::PLAYER_TUTORIAL);
    SavedSoftTutorialState = TutorialStates::Load(SAVECONSTS::PLAYER_SOFT_TUTORIAL);

    engine::Debug::Log(std::to_string(SavedTutorialState.size()));
    std::string line = "Tuts: ";
    for (int s : SavedTutorialState) line += std::to_string(s) + ",";
    engine::Debug::Log(line);

    // Switches off the hints already done. Each call writes 1 over an existing 1, so the list
    // keeps its length while it is being walked.
    for (int i = 0; i < static_cast<int>(SavedSoftTutorialState.size()); ++i) {
        if (SavedSoftTutorialState[i] == 1) HideSoftTutorial(i);
    }

    // Only the objects are switched off here; the saved states stay as they are, so an unseen hint
    // is not marked as done.
    if (!GameSettings::EnableSoftTutorials ||
        SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE) == kVersusMode) {
        for (auto& hint : SoftTutorialObjects) {
            if (hint) hint->SetActive(false);
        }
        hideTutorials = true;
    }

    if (OkButton) {
        Ref<TutorialManager> self = this;
        OkButton->onClick.AddListener([self] {
            if (self) self->HideTutorial();
        });
    }
}

void TutorialManager::Start() {
    if (CurrentStoryStage() == 1) ShowTutorial({kFirstStageEntry});
}

void TutorialManager::ShowTutorial(const std::vector<int>& entries) {
    TutorialManager* m = tutman.get();
    if (!m || m->hideTutorials || !GameSettings::EnableTutorials) return;
    // One listed entry is enough to open the panel with the whole request: {3, 8} opens it, {3}
    // alone does not.
    const bool worthShowing = std::any_of(entries.begin(), entries.end(), [](int e) {
        return std::find(std::begin(kShownEntries), std::end(kShownEntries), e) !=
               std::end(kShownEntries);
    });
    if (!worthShowing) return;
    m->ShowPanel(entries);
}

void TutorialManager::ShowPanel(const std::vector<int>& entries) {
    TutorialIsActive = true;
    // Everything goes off first, so content from an earlier panel can't remain beside the new
    // entries.
    for (auto& entry : ContentEntries) {
        if (entry) entry->SetActive(false);
    }
    for (int number : entries) {
        if (GameObject* entry = ObjectAt(ContentEntries, number)) entry->SetActive(true);
    }
    MovePanel(true);
    AudioManager::PlaySound(SOUNDTYPE::TimerEnd, false, {}, 1.0f);
    DeleyButton(ButtonActiveDelay);
    engine::Cursor::set_visible(true);
}

void TutorialManager::HideTutorial() {
    // A close before the delay has run its course must not stop the game afterwards.
    if (delayRoutine_) StopCoroutine(delayRoutine_);
    engine::Cursor::set_visible(false);
    // Goes back to 1 whatever the scale was before the freeze, since no earlier value is kept.
    engine::Time::set_timeScale(1.0f);
    TutorialIsActive = false;
    // Disabled before the slide starts, so the closing panel takes no second click.
    if (OkButton) OkButton->set_interactable(false);
    MovePanel(false);
}

void TutorialManager::DeleyButton(float delay) {
    // Only one delay may run; an older one would freeze the game or enable the button on its own
    // schedule.
    if (delayRoutine_) StopCoroutine(delayRoutine_);
    delayRoutine_ = StartCoroutine(DelayButtonRoutine(delay));
}

Routine TutorialManager::DelayButtonRoutine(float delay) {
    if (OkButton) OkButton->set_interactable(false);
    // This wait uses scaled time and so has to come before the freeze. At normal speed and a delay
    // of 2, the button reacts 2.5 seconds after the panel was requested.
    co_await engine::WaitForSeconds{0.5f};
    engine::Cursor::set_visible(true);
    engine::Time::set_timeScale(0.0f);
    // Real time is needed here, because a scaled wait would not finish at time scale 0.
    co_await engine::WaitForSecondsRealtime{delay};
    if (OkButton) {
        OkButton->set_interactable(true);
        OkButton->Select();
    }
}

void TutorialManager::MovePanel(bool open) {
    // Each request takes a new number, which lets a waiting routine notice that it is outdated. If
    // an open takes 1 and a close takes 2 during the wait, the open finds 1 != 2 and ends.
    const int request = ++panelRequest_;
    if (!AniMan) {
        engine::Debug::LogWarning("TutorialManager: no UI animation manager; the panel " +
                                  std::string(open ? "opens" : "closes") + " without a slide");
        if (TutorialPanel) TutorialPanel->SetActive(open);
        return;
    }
    StartCoroutine(MovePanelWhenFree(open, request));
}

Routine TutorialManager::MovePanelWhenFree(bool open, int request) {
    auto busy = [this, open] {
        // Without an animation manager there is nothing to wait for; the loop ends and the panel
        // is switched directly.
        if (!AniMan) return false;
        // Opening waits for any running enable animation and for this panel's own closing slide;
        // closing waits for the mirror image.
        return open ? UIAnimationManager::EnableAnimationRunning || AniMan->IsClosing(TutorialPanel)
                    : UIAnimationManager::DisableAnimationRunning || AniMan->IsOpening(TutorialPanel);
    };
    while (busy()) co_await engine::NextFrame{};
    if (request != panelRequest_) co_return;  // a later request took over
    if (!AniMan) {
        if (TutorialPanel) TutorialPanel->SetActive(open);
    } else if (open) {
        AniMan->EnableUIObject(TutorialPanel);
    } else {
        AniMan->DisableUIObject(TutorialPanel);
    }
}

void TutorialManager::ShowSoftTutorial(int index) {
    TutorialManager* m = tutman.get();
    if (!m || m->hideTutorials || TutorialStates::At(SavedSoftTutorialState, index) == 1) return;
    if (GameObject* hint = ObjectAt(m->SoftTutorialObjects, index)) hint->SetActive(true);
}

void TutorialManager::HideSoftTutorial(int index) {
    TutorialManager* m = tutman.get();
    // Returns before the state is touched, so a stray index can't lengthen the saved list.
    if (!m || index < 0 || static_cast<size_t>(index) >= m->SoftTutorialObjects.size()) return;
    if (GameObject* hint = ObjectAt(m->SoftTutorialObjects, index); hint && hint->activeSelf()) {
        hint->SetActive(false);
    }
    // Marks the hint as done even if it was not visible at the time; only switching the object off
    // depends on that.
    TutorialStates::Set(SavedSoftTutorialState, index, 1);
    SaveTutorialStates();
}

void TutorialManager::SaveTutorialStates() {
    // A list no manager has loaded in this run is empty (a loaded one has at least one entry);
    // writing it would wipe what the record holds.
    if (!SavedTutorialState.empty()) {
        TutorialStates::Store(SavedTutorialState, SAVECONSTS::PLAYER_TUTORIAL);
    }
    if (!SavedSoftTutorialState.empty()) {
        TutorialStates::Store(SavedSoftTutorialState, SAVECONSTS::PLAYER_SOFT_TUTORIAL);
    }
}
