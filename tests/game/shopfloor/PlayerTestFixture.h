#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/input/GamepadManager.h"
#include "game/shopfloor/PlayerController.h"
#include "game/shopfloor/PlayerItemTrigger.h"
#include "scenes/PlayerPrefab.h"
#include "tests/support/LogCapture.h"

// A headless engine with the four players of AddPlayers on an open floor, stepped one physics
// step (0.02 s) per frame. The settings the players read are reset before and after.
class PlayerTest : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;

    void SetUp() override {
        engine::Assets::SetRoot(FM_SOURCE_DIR "/assets");
        engine::PlayerPrefs::UseMemoryOnly();
        ResetSettings();
        SaveFileManager::LoadGame();
    }
    void TearDown() override {
        ResetSettings();
        engine::Assets::SetRoot("");
    }
    static void ResetSettings() {
        SaveFileManager::SaveStringArr.reset();
        GameSettings::PlayersEnabled = {true, false, false, false};
        GameSettings::PlayerCharacterSkins = {0, 0, 0, 0};
        GameSettings::PlayerInputPresets = {0, 1, 2, 3};
        GameSettings::EnableUsingSkills = true;
        GameSettings::CurrentPlatform = GameSettings::Platform::Windows;
        GamepadManager::Gamepads.clear();
        engine::Time::set_timeScale(1.0f);
    }
    // The players with presets written into the record (the presets are read from it).
    void MakePlayers(std::array<bool, 4> enabled, std::array<int, 4> presets = {0, 1, 2, 3}) {
        GameSettings::PlayersEnabled = enabled;
        for (int i = 0; i < 4; ++i) {
            SaveFileManager::SetIntAtIndex(
                presets[static_cast<size_t>(i)],
                static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::PRESET_CONTROL_PLAYER_1) + i));
        }
        scene = AddPlayers();
        Step();  // Start: the presets are applied
    }
    PlayerController& P(int i) { return *scene.players[static_cast<size_t>(i)]; }
    engine::Vector3 Pos(int i) { return P(i).transform()->position(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Frame(kStep);
    }
    // Free floor under everything: a trigger area tagged "Untagged", so it stops nobody.
    static engine::GameObject* MakeFreeGround() {
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->transform()->set_position({0, -0.5f, 0});
        auto* box = ground->AddComponent<engine::BoxCollider>();
        box->size = {60, 1, 60};
        box->isTrigger = true;
        return ground;
    }
    static engine::GameObject* Wall(const std::string& name, engine::Vector3 at,
                                    engine::Vector3 size) {
        engine::GameObject* w = engine::GameObject::Create(name);
        w->tag = "Solid";
        w->transform()->set_position(at);
        w->AddComponent<engine::BoxCollider>()->size = size;
        return w;
    }

    LogCapture log;
    engine::Engine e;
    engine::ScriptedInput in{e};
    ScenePlayers scene;
};
