#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessMixerSetup.h"
#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/SaveFileManager.h"
#include "game/presentation/AudioManager.h"
#include "scenes/AudioSetup.h"
#include "tests/support/LogCapture.h"

// An engine with the headless mixer, the real assets, a new game's save record in a memory-only
// store with both volumes at full, and the log captured. Frames are 1/60 s.
class AudioScene : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    using SAVECONSTS = SaveFileConstants::SAVECONSTS;

    AudioScene() : mixer(engine::UseHeadlessMixer(e)) {}

    void SetUp() override {
        engine::Assets::SetRoot(FM_SOURCE_DIR "/assets");
        engine::PlayerPrefs::UseMemoryOnly();
        SaveFileManager::SaveStringArr.reset();
        SaveFileManager::LoadGame();
        SetVolumes(1.0f, 1.0f);
    }
    void TearDown() override {
        SaveFileManager::SaveStringArr.reset();
        engine::Assets::SetRoot("");
    }

    static void SetVolumes(float sound, float music) {
        SaveFileManager::SetFloatAtIndex(sound, SAVECONSTS::SETTINGS_VOLUME_SOUND);
        SaveFileManager::SetFloatAtIndex(music, SAVECONSTS::SETTINGS_VOLUME_MUSIC);
    }

    // The audio manager object as a scene builder makes it (not started yet).
    AudioManager* Build(SceneMusic music = SceneMusic::Menu) {
        engine::Engine::BuildScope scope(e);
        return CreateAudioManager(music)->GetComponent<AudioManager>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(kFrame);
    }
    // Frames covering `seconds` of sound.
    static int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds * 60.0f)); }

    // The sound objects under a manager (every child but the music).
    static std::vector<engine::GameObject*> Instances(const AudioManager* m) {
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < m->gameObject()->ChildCount(); ++i) {
            engine::GameObject* child = m->gameObject()->ChildAt(i);
            if (!child->IsPendingDestroy() && child->name != "Music") out.push_back(child);
        }
        return out;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& [type, line] : log.lines) {
            if (type != engine::LogType::Log) out.push_back(line);
        }
        return out;
    }

    LogCapture log;  // outlives the engine, whose shutdown may still log
    engine::Engine e;
    engine::HeadlessMixer& mixer;
};
