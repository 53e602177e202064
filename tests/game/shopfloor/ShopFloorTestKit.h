#pragma once

// A small shop floor for the station and item suites: colours, sounds, a round manager holding
// the waste templates (switched off, so no day runs), and helpers that act on stations and
// items the way a player's action would.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessMixer.h"
#include "engine/backend/headless/HeadlessMixerSetup.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/ColorCollection.h"
#include "game/core/ColorManager.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/round/GamePlayManager.h"
#include "game/shopfloor/FloorProgressBar.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/ObjectController.h"
#include "scenes/AudioSetup.h"
#include "scenes/FloorPrefabs.h"

namespace shopfloor_test {

using namespace engine;

constexpr double kStep = 0.02;  // one physics step a frame

class ShopFloorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(FM_SOURCE_DIR "/assets");
        PlayerPrefs::UseMemoryOnly();
        PlayerPrefs::DeleteAll();
        SaveFileManager::SaveStringArr.reset();
        SaveFileManager::LoadGame();
        GameSettings::EnableUsingSkills = true;
        GameSettings::EnableGroundDestroyer = true;
        mixer = &UseHeadlessMixer(e);

        ColorManager::UsedColors = ColorCollection::LoadAsset("colors/ShopColors.colors");
        CreateAudioManager(SceneMusic::ShopDay);
        GameObject* manager = GameObject::Create("GamePlayManager");
        gameplay = manager->AddComponent<GamePlayManager>();
        gameplay->set_enabled(false);
        gameplay->GlassWaste = WastePrefab(FloorWaste::Glass);
        gameplay->FluidWaste = WastePrefab(FloorWaste::Fluid);
        gameplay->DustWaste = WastePrefab(FloorWaste::Dust);
        gameplay->FruitWaste = WastePrefab(FloorWaste::Fruit);
        Run(0.1);
    }
    void TearDown() override {
        SaveFileManager::SaveStringArr.reset();
        Assets::SetRoot("");
    }

    void Run(double seconds) {
        int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) e.Frame(kStep);
    }
    // Steps until `done` holds (at most `limit` seconds); the game time it took.
    template <class F>
    double RunUntil(F done, double limit) {
        double start = e.time().time;
        while (!done() && e.time().time - start < limit) e.Frame(kStep);
        return e.time().time - start;
    }

    GameObject* Place(const Prefab& prefab, Vector3 at) {
        GameObject* go = Instantiate(prefab, at, Quaternion::identity());
        return go;
    }
    ObjectController* Station(const Prefab& prefab, Vector3 at) {
        return Place(prefab, at)->GetComponent<ObjectController>();
    }
    ItemInfo* Item(FloorItem kind, ColorType colour, Vector3 at) {
        return Place(ItemPrefab(kind, colour), at)->GetComponent<ItemInfo>();
    }
    // Picks an item up: its box goes off and it leaves the floor.
    static void PickUp(ItemInfo* item) {
        for (auto* box : item->GetComponents<BoxCollider>()) box->set_enabled(false);
        item->transform()->set_position(Vector3(-50, 0, -50));
    }
    // Puts an item down in front of a station, as a player does: on the station's cell, a
    // little deeper, its box on.
    static void PutDownOn(ItemInfo* item, ObjectController* station) {
        item->transform()->set_position(station->transform()->position() + Vector3(0, 0, 0.32f));
        for (auto* box : item->GetComponents<BoxCollider>()) box->set_enabled(true);
    }
    // The item lying on a station's product spot, if any.
    static ItemInfo* ProductOn(ObjectController* station) {
        Vector3 spot = station->transform()->position() + Vector3(0, 0, 0.25f);
        for (ItemInfo* item : FindObjectsOfType<ItemInfo>()) {
            if ((item->transform()->position() - spot).sqrMagnitude() < 1e-6f) return item;
        }
        return nullptr;
    }

    Engine e;
    HeadlessMixer* mixer = nullptr;
    GamePlayManager* gameplay = nullptr;
};

}  // namespace shopfloor_test
