/*
 * Plays shop days in tests on a headless engine with a recording mixer, and offers helpers to step
 * frames, press keys, click buttons and read labels. SetUp loads a record from a memory-only store
 * and registers the scene; a test then adjusts the record, usually through Choose, calls Load to
 * build the day and find its managers, and steps on from there. Game time moves only when a test
 * runs frames. The record and the story, tutorial and settings statics outlive the engine, so they
 * are reset on both sides of a test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/HeadlessMixer.h"
#include "engine/backend/headless/HeadlessMixerSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/presentation/UIAnimationManager.h"
#include "game/round/GamePlayManager.h"
#include "game/round/PauseMenu.h"
#include "game/round/ResultsScreen.h"
#include "game/round/ShopHud.h"
#include "game/round/StoryManager.h"
#include "game/round/TutorialManager.h"
#include "scenes/ShopScene.h"
#include "tests/support/LogCapture.h"

// The shop scene "1" driven headless with fixed frames: set the record's mode, players and
// progress, the stage, then Load() and step.
class ShopDay : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        engine::Assets::SetRoot(FM_SOURCE_DIR "/assets");
        engine::PlayerPrefs::UseMemoryOnly();
        SaveFileManager::SaveStringArr.reset();
        SaveFileManager::LoadGame();
        ResetStatics();
        e.RegisterScene(kShopScene, BuildShopScene);
    }
    void TearDown() override {
        ResetStatics();
        SaveFileManager::SaveStringArr.reset();
        engine::Assets::SetRoot("");
    }
    static void ResetStatics() {
        StoryManager::CurrentStage = 0;
        StoryManager::GameFinished = false;
        TutorialManager::TutorialIsActive = false;
        TutorialManager::SavedTutorialState.clear();
        TutorialManager::SavedSoftTutorialState.clear();
        // The pointer would otherwise outlive the scene object it refers to.
        TutorialManager::tutman = nullptr;
        UIAnimationManager::EnableAnimationRunning = false;
        UIAnimationManager::DisableAnimationRunning = false;
        GameSettings::EnableTutorials = true;
        GameSettings::EnableSoftTutorials = true;
        GameSettings::ShopTutorialRequired = false;
        GameSettings::NewModeHintRequired = false;
        GameSettings::CurrentPlatform = GameSettings::Platform::Windows;
        GameSettings::PlayersEnabled = {true, false, false, false};
        // A tutorial holds the game at time scale 0, and a test may end in that state.
        engine::Time::set_timeScale(1.0f);
    }

    // The lobby's choices in the record, as the menu leaves them.
    void Choose(int mode, int stage, int players = 1) {
        SaveFileManager::SetIntAtIndex(mode, SAVECONSTS::PRESET_MODE);
        // Player 1 has no flag here. With players = 2, i = 1 sets the player 2 flag and i = 2 and
        // 3 clear the others, which also undoes an earlier choice of more players. The three
        // constants must stay consecutive for the offset i - 1 to hit them.
        for (int i = 1; i < 4; ++i) {
            SaveFileManager::SetBoolAtIndex(
                i < players, static_cast<SAVECONSTS>(
                                 static_cast<int>(SAVECONSTS::PRESET_PLAYER_2_ACTIVE) + i - 1));
        }
        StoryManager::CurrentStage = stage;
    }
    // When the game itself starts a new day, as after OK or Retry, these pointers still refer to
    // the old one and must be looked up again. A failed ASSERT leaves only this helper, not the
    // calling test.
    void Load() {
        ASSERT_TRUE(e.LoadSceneNow(kShopScene));
        round = engine::FindObjectOfType<GamePlayManager>();
        story = engine::FindObjectOfType<StoryManager>();
        pause = engine::FindObjectOfType<PauseMenu>();
        results = engine::FindObjectOfType<ResultsScreen>();
        ASSERT_NE(round, nullptr);
        Frames(1);  // Start
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame: 2.7 s gives 162 even if the product comes out just
    // below it.
    void FramesFor(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // The second frame lets the game see the key released, so a following tap counts as a new
    // press.
    void TapKey(engine::KeyCode key) {
        engine::InputState::Current().SetKey(key, true);
        Frames(1);
        engine::InputState::Current().SetKey(key, false);
        Frames(1);
    }
    void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        // Invoke calls the handlers directly, without a pointer event, so whether a player could
        // press the button is checked here.
        ASSERT_TRUE(button->interactable());
        button->onClick.Invoke();
        Frames(1);
    }
    // Closes the first stage's introduction the way a player does.
    void ConfirmTutorial() {
        FramesFor(2.7);
        TapKey(engine::KeyCode::Return);
        ASSERT_FALSE(TutorialManager::TutorialIsActive);
    }
    // Runs until the results show, at most `seconds` of frames.
    void RunToTheEnd(double seconds) {
        // The day is checked before each frame, so one that has already ended runs none; 200
        // seconds allow at most 12000 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !round->DayEnded(); ++i) Frames(1);
        ASSERT_TRUE(round->DayEnded());
    }
    bool Active(const char* name) {
        // The search includes inactive objects, yet a hidden object and a misspelt name both give
        // false.
        engine::GameObject* go = engine::GameObject::Find(name, true);
        return go && go->activeInHierarchy();
    }
    // The label at a path below the interface's canvas ("TimePanel/Text").
    std::string TextOf(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find("Canvas/" + path, true);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string("<none>");
    }
    int Plays(const std::string& clip) const {
        return static_cast<int>(mixer.PlaysOf(clip).size());
    }

    LogCapture log;
    engine::Engine e;
    // Members are initialised in declaration order, so the engine must stay declared above this
    // reference.
    engine::HeadlessMixer& mixer = engine::UseHeadlessMixer(e);
    GamePlayManager* round = nullptr;
    StoryManager* story = nullptr;
    PauseMenu* pause = nullptr;
    ResultsScreen* results = nullptr;
};
