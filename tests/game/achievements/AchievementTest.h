#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Locale.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/platform/BuildParameters.h"
#include "game/platform/achievements/AchievementManager.h"
#include "game/platform/achievements/IAchievementApi.h"
#include "tests/support/LogCapture.h"

namespace achievements_test {

using Tarnwick::Platform::BuildParameters;
using Tarnwick::Platform::TargetStorePlatform;
using Tarnwick::Platform::Achievements::Achievement;
using Tarnwick::Platform::Achievements::IAchievementApi;
using Service = Tarnwick::Platform::Achievements::AchievementManager;
using Status = Achievement::AchievementStatus;

inline constexpr double kFrame = 1.0 / 60.0;
inline const std::string kManager = "[Tarnwick.Platform.Achievements.AchievementManager]";

// The twelve records as a scene would fill them; the store ids are the achievements' names.
inline std::vector<Achievement> TwelveRecords() {
    const char* names[] = {"FirstDay",  "JuniorAlchemist", "SeniorAlchemist", "MasterAlchemist",
                           "FullHouse", "Functionality",   "BeautifulShop",   "StillPoor",
                           "Rich",      "Richer",          "Richest",         "Decadent"};
    std::vector<Achievement> records;
    for (int i = 0; i < 12; ++i) {
        Achievement a;
        a.IndexId = i;
        a.StringId = names[i];
        a.Ps4Id = i;
        records.push_back(a);
    }
    return records;
}

// A manager placed in the current scene as the scene data places it.
inline Service* PlaceManager(engine::Engine& e, const std::string& objectName = "Managers",
                             bool selfInitialize = true) {
    engine::Engine::BuildScope scope(e);
    engine::GameObject* go = engine::GameObject::Create(objectName);
    Service* m = go->AddComponent<Service>();
    m->IsDummy = false;
    m->SelfInitialize = selfInitialize;
    m->Achievements = TwelveRecords();
    return m;
}

// What a stand-in store does and what it was asked; shared with the test, so it outlives the
// manager that owns the backend.
struct FakeStore {
    bool initResult = true;
    bool initThrows = false;
    bool storeHasIt = false;
    bool questionThrows = false;
    bool unlockThrows = false;
    bool shutdownThrows = false;
    std::vector<std::string> unlocked;
    int shutdowns = 0;
};

class FakeApi : public IAchievementApi {
public:
    explicit FakeApi(std::shared_ptr<FakeStore> store) : store_(std::move(store)) {}
    bool Init() override {
        if (store_->initThrows) throw std::runtime_error("store client missing");
        return store_->initResult;
    }
    void UnlockAchievement(const Achievement& a) override {
        store_->unlocked.push_back(a.StringId);
        if (store_->unlockThrows) throw std::runtime_error("store refused");
    }
    bool IsAchievementUnlocked(const Achievement&) override {
        if (store_->questionThrows) throw std::runtime_error("store offline");
        return store_->storeHasIt;
    }
    void ShutDown() override {
        store_->shutdowns++;
        if (store_->shutdownThrows) throw std::runtime_error("store gone");
    }

private:
    std::shared_ptr<FakeStore> store_;
};

// A memory-only preferences store, a new game's record, a Steam build outside the editor, and
// the log captured. Tests make their engines after the capture, so it sees their shutdown.
class AchievementTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::UseMemoryOnly();
        engine::Locale::SetOverride("en_US.UTF-8");
        engine::CommandLine::Set({"fizzmarket"});
        engine::Application::set_isEditor(false);
        BuildParameters::Reset();
        BuildParameters::TargetStore() = TargetStorePlatform::STEAM;
        SaveFileManager::ShowDebugLogs = false;
        SaveFileManager::SaveStringArr = SaveFileManager::NewSavegameValues();
        GameSettings::DemoMode = false;
        log.Clear();
    }
    void TearDown() override {
        SaveFileManager::SaveStringArr.reset();
        GameSettings::DemoMode = false;
        engine::Application::set_isEditor(false);
        engine::Locale::ClearOverride();
        engine::PlayerPrefs::UseMemoryOnly();
        BuildParameters::Reset();
    }

    // The lines without their timestamps, error lines without their stack traces.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (std::string line : log.WithoutTime()) out.push_back(line.substr(0, line.find('\n')));
        return out;
    }
    // The store ids of the "Unlocked Achievement" lines, in order.
    std::vector<std::string> Unlocked() const {
        const std::string marker = "Unlocked Achievement ";
        std::vector<std::string> out;
        for (const std::string& line : Lines()) {
            const size_t at = line.find(marker);
            if (at != std::string::npos) out.push_back(line.substr(at + marker.size()));
        }
        return out;
    }

    LogCapture log;
};

}  // namespace achievements_test
