#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/BotInput.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/input/GamepadMenuManager.h"
#include "game/menus/InitManager.h"
#include "game/menus/LoadingScreenManager.h"
#include "game/menus/LocaManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/PlayerManager.h"
#include "game/presentation/UIAnimationManager.h"
#include "game/round/StoryManager.h"
#include "game/round/TutorialManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ProgramRun.h"

// The game's scenes on the program's headless backend, from the start-up scene or the main menu,
// driven by a bot's keys and virtual pad. The preferences store lives in memory and outlives a
// run, so a second run is the program started again.
class MenuRun : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Assets::SetRoot(FM_SOURCE_DIR "/assets");
        // The menu applies the stored resolution; the tests after these keep the screen they had.
        screen_ = {engine::Screen::width(), engine::Screen::height(), engine::Screen::fullScreen()};
        engine::PlayerPrefs::UseMemoryOnly();
        engine::PlayerPrefs::DeleteAll();
        ResetStatics();
        Start();
    }
    void TearDown() override {
        bot.reset();
        run.reset();
        ResetStatics();
        SaveFileManager::SaveStringArr.reset();
        engine::PlayerPrefs::DeleteAll();
        engine::Assets::SetRoot("");
        engine::Screen::SetResolution(screen_.w, screen_.h, screen_.full);
    }
    // A new program start on the same stored record.
    void Start() {
        bot.reset();
        run.reset();
        SaveFileManager::SaveStringArr.reset();
        run = std::make_unique<HeadlessRun>();
        ASSERT_TRUE(run->ok()) << run->error;
        bot = std::make_unique<engine::BotInput>(run->engine, "Menu bot");
    }
    static void ResetStatics() {
        MenuManager::GameIsInitialized = false;
        InitManager::targetFrameRateIsInit = false;
        LoadingScreenManager::TargetScene.clear();
        LocaManager::GLOBALCURRENTLOCAFILE.clear();
        StoryManager::CurrentStage = 0;
        StoryManager::GameFinished = false;
        TutorialManager::TutorialIsActive = false;
        UIAnimationManager::EnableAnimationRunning = false;
        UIAnimationManager::DisableAnimationRunning = false;
        GameSettings::ShopTutorialRequired = false;
        GameSettings::EnablePatch = true;
        GameSettings::EnableGamepadMenu = true;
        GameSettings::EnableDpadSkinSelection = false;
        GameSettings::CurrentPlatform = GameSettings::Platform::Windows;
        GameSettings::PlayersEnabled = {true, false, false, false};
        GameSettings::PlayerInputPresets = {0, 1, 2, 3};
        GameSettings::PlayerCharacterSkins = {0, 0, 0, 0};
    }
    void Frames(int n) { run->Frames(n); }
    std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }
    // Runs until `scene` is active and has had a few frames, at most `maxFrames`.
    bool RunUntilScene(const std::string& scene, int maxFrames = 1500) {
        for (int i = 0; i < maxFrames; ++i) {
            if (Scene() == scene) {
                Frames(3);
                menu = engine::FindObjectOfType<MenuManager>();
                return true;
            }
            Frames(1);
        }
        return false;
    }
    // Straight into the main menu (as the start-up scene leaves the run).
    void OpenMenu() {
        ASSERT_TRUE(run->Load("MainMenu"));
        Frames(3);
        menu = engine::FindObjectOfType<MenuManager>();
        ASSERT_NE(menu, nullptr);
    }
    bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    engine::GameObject* Focused() {
        auto* es = engine::EventSystem::current();
        return es ? es->currentSelectedGameObject() : nullptr;
    }
    std::string FocusedName() {
        engine::GameObject* go = Focused();
        return go ? go->name : "(none)";
    }
    void TapPad(engine::GamepadButton b, int after = 4) {
        bot->Tap(b);
        Frames(after);
    }
    void TapKey(engine::KeyCode k, int after = 4) {
        bot->Tap(k);
        Frames(after);
    }
    // One d-pad step (held for a frame, as a press is).
    void Dpad(engine::Vector2 dir) {
        bot->SetDpad(dir);
        Frames(1);
        bot->SetDpad({0, 0});
        Frames(3);
    }

    struct ScreenState {
        int w = 1920, h = 1080;
        bool full = false;
    } screen_;
    LogCapture log;
    std::unique_ptr<HeadlessRun> run;
    std::unique_ptr<engine::BotInput> bot;
    MenuManager* menu = nullptr;
};
