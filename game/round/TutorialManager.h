#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class UIAnimationManager;

// First-time help on the shop floor, one manager per shop-day scene, reached through `tutman`.
//
// A hard tutorial is the modal panel: ShowTutorial opens it with some of its content entries,
// half a second later the game stands still (time scale 0), and the OK button, which reacts only
// after a further ButtonActiveDelay seconds of real time, closes it and lets the game go on.
// A soft tutorial is a hint object of the scene, shown and hidden by its index; once hidden it
// stays hidden for good. What was shown or done is kept in the two state lists, which live for
// the whole run and are written into the save record (PLAYER_TUTORIAL, PLAYER_SOFT_TUTORIAL) by
// SaveTutorialStates; every manager reloads them from the record when it is created.
class TutorialManager : public engine::Behaviour {
public:
    // The panel is shown and hidden with its slides.
    engine::Ref<UIAnimationManager> AniMan;
    engine::Ref<engine::GameObject> TutorialPanel;
    // Closes the panel; the manager binds its click to HideTutorial when it is created.
    engine::Ref<engine::Button> OkButton;
    // The panel's content entries, by entry number.
    std::vector<engine::Ref<engine::GameObject>> ContentEntries;
    // Real seconds, after the first half second, before the OK button reacts.
    float ButtonActiveDelay = 2.0f;
    // The soft hints, by soft-tutorial index.
    std::vector<engine::Ref<engine::GameObject>> SoftTutorialObjects;
    // No tutorial of either kind in this scene.
    bool hideTutorials = false;

    // A hard tutorial panel is open (the round manager then leaves pause and time scale alone).
    inline static bool TutorialIsActive = false;
    // One entry per tutorial kind (TutorialType) and per soft index: 0 not yet, 1 shown / done.
    inline static std::vector<int> SavedTutorialState;
    inline static std::vector<int> SavedSoftTutorialState;
    inline static engine::Ref<TutorialManager> tutman;

    // Opens the panel with these content entries. Nothing happens while tutorials are off in
    // this scene or in the settings, or when no entry is one that the panel shows on its own
    // (8, 9, 13, 14, 15, 17).
    static void ShowTutorial(const std::vector<int>& entries);
    // Closes the panel and lets the game go on (the OK button).
    void HideTutorial();
    // The OK button's delay: half a second of game time, then the game stands still, then
    // `delay` seconds of real time before the button reacts and takes the focus.
    void DeleyButton(float delay);
    static void ShowSoftTutorial(int index);
    // Hides the hint for good and writes the states into the record.
    static void HideSoftTutorial(int index);
    // Both lists into their slots of the record in memory; saving it is the caller's business.
    static void SaveTutorialStates();

    void Awake() override;
    void Start() override;

private:
    // The current story stage as the tutorials read it.
    static int CurrentStoryStage();
    void ShowPanel(const std::vector<int>& entries);
    // Opens or closes the panel through the animation manager. A request that the manager
    // would drop just now (the panel still sliding the other way, or another slide of the same
    // kind running) waits for it, so a panel that holds the game always arrives.
    void MovePanel(bool open);
    engine::Routine MovePanelWhenFree(bool open, int request);
    engine::Routine DelayButtonRoutine(float delay);

    engine::Coroutine delayRoutine_;
    int panelRequest_ = 0;
};
