/*
 * Gives scene tests a headless engine, a complete shop and helpers that move time forward. SetUp
 * brings assets, save record, settings and random numbers to a known state; a test then changes
 * the statics it needs and calls Load. Load stores its arguments in members and runs the
 * registered builder, which fills players, floor, round and visitors. These are usable only after
 * Load, and a further Load fills them anew for the new scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/core/ColorCollection.h"
#include "game/core/ColorManager.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/input/GamepadManager.h"
#include "game/npc/CustomerController.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/NPCController.h"
#include "game/npc/NPCSpawnManager.h"
#include "game/round/GamePlayManager.h"
#include "game/round/StoryManager.h"
#include "game/shopfloor/FloorLayers.h"
#include "game/shopfloor/PlayerController.h"
#include "scenes/AudioSetup.h"
#include "scenes/CustomersAndEnemies.h"
#include "scenes/FloorScene.h"
#include "scenes/PlayerPrefab.h"
#include "tests/support/LogCapture.h"

// The solo shop floor with its players, a round manager, the customers and the enemies of
// `table`, stepped at 60 frames a second headless. Statics the visitors read are reset.
class VisitorScene : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        engine::Assets::SetRoot(FM_SOURCE_DIR "/assets");
        engine::PlayerPrefs::UseMemoryOnly();
        // The old record is dropped before LoadGame, and preferences are already memory-only, so
        // every test starts from the same record and leaves the stored one alone.
        ResetStatics();
        SaveFileManager::LoadGame();
        // A fixed seed makes the random draws, and with them the timing of a test, repeatable.
        engine::Random::InitState(7);
    }
    void TearDown() override {
        ResetStatics();
        engine::Assets::SetRoot("");
    }
    // Runs before and after each test, so neither a value left by other tests nor one set here
    // carries over. A static that a test changes and that is not listed here must be restored by
    // that test.
    static void ResetStatics() {
        SaveFileManager::SaveStringArr.reset();
        GameSettings::PlayersEnabled = {true, false, false, false};
        GameSettings::PlayerCharacterSkins = {0, 0, 0, 0};
        GameSettings::PlayerInputPresets = {0, 1, 2, 3};
        GameSettings::EnableInstantEnemySpawning = false;
        GameSettings::EnableTutorials = false;
        GameSettings::EnableSoftTutorials = false;
        GamepadManager::Gamepads.clear();
        StoryManager::CurrentStage = 0;
        engine::Time::set_timeScale(1.0f);
    }

    // Builds and loads the scene at `stage`; `extra` runs inside the builder, last.
    void Load(int stage, EnemySpawnTable table = {}, std::function<void()> extra = nullptr) {
        StoryManager::CurrentStage = stage;
        // The builder is registered once per engine and captures only this, so it reads table_ and
        // extra_ afresh on each load. Capturing the arguments themselves would keep the first
        // call's table for good.
        table_ = std::move(table);
        extra_ = std::move(extra);
        if (!e.HasScene("Visitors"))
            e.RegisterScene("Visitors", [this](engine::Scene& scene) {
                FloorLayers::Setup();
                engine::GameObject::Create("ColorManager")->AddComponent<ColorManager>()->Colors =
                    ColorCollection::LoadAsset("colors/ShopColors.colors");
                CreateAudioManager(SceneMusic::ShopDay);
                players = AddPlayers();
                floor = BuildShopFloor(scene, MapKind::Solo);
                engine::GameObject* cam = engine::GameObject::Create("Main Camera");
                cam->tag = "MainCamera";
                const engine::Vector3 centre = floor.Centre();
                cam->transform()->set_position({centre.x, 10.0f, centre.z + 0.3f});
                cam->AddComponent<engine::Camera>()->orthographicSize = 7.0f;
                // Comes after both AddPlayers and BuildShopFloor, since it brings the two
                // together.
                PlacePlayersAtSpawnPoints();
                round =
                    engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
                visitors = AddCustomersAndEnemies(floor, table_);
                // By now round and visitors are set, so the hook can use them. Without a hook the
                // function is empty, and calling it would throw.
                if (extra_) extra_();
            });
        // ASSERT needs a void function, so Load cannot return a value.
        ASSERT_TRUE(e.LoadSceneNow("Visitors"));
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Frame(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not lose
    // one: 0.2 s is 12 frames.
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    // Steps until `done` or `limit` seconds have passed; true when done.
    bool StepUntil(const std::function<bool()>& done, float limit) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // call after the loop sees the result of the last step.
        for (int i = 0; i < static_cast<int>(limit * 60.0f); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The index is not checked: it must be below the number of customers, and Load must have run.
    CustomerController& Customer(int i) { return *visitors.customers[static_cast<size_t>(i)]; }
    PlayerController& Player(int i) { return *players.players[static_cast<size_t>(i)]; }

    EnemySpawnTable table_;
    std::function<void()> extra_;
    // Members are destroyed in reverse order, so the log still captures what the engine writes
    // while shutting down, and the input and scene handles go before the engine they belong to.
    LogCapture log;
    engine::Engine e;
    engine::ScriptedInput in{e};
    ScenePlayers players;
    ShopFloor floor;
    engine::Ref<GamePlayManager> round;
    ShopVisitors visitors;
};
