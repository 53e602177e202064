/*
 * Puts the process-wide state that saving depends on into a known condition before each test and
 * clears it again afterwards, because preferences, locale and SaveFileManager's statics outlive a
 * single test. Derived tests use Stored and Store to look at or plant the raw preference text
 * directly, without going through SaveFileManager.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/CommandLine.h"
#include "engine/platform/Locale.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/SaveFileManager.h"
#include "game/platform/BuildParameters.h"
#include "tests/support/LogCapture.h"

// A fresh, memory-only preferences store, no record in memory, an English locale, and the
// log captured.
class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::UseMemoryOnly();
        engine::Locale::SetOverride("en_US.UTF-8");
        engine::CommandLine::Set({"fizzmarket"});
        Tarnwick::Platform::BuildParameters::Reset();
        Tarnwick::Platform::BuildParameters::DebugMode();
        // The record is static, so one left by an earlier test would still be here.
        SaveFileManager::SaveStringArr.reset();
        SaveFileManager::UsePreferencesStore = true;
        SaveFileManager::ShowDebugLogs = false;
        // Cleared last, so that lines written during the setup above don't count in a test's log
        // checks.
        log.Clear();
    }
    void TearDown() override {
        SaveFileManager::SaveStringArr.reset();
        SaveFileManager::UsePreferencesStore = true;
        SaveFileManager::ShowDebugLogs = false;
        engine::Locale::ClearOverride();
        engine::PlayerPrefs::UseMemoryOnly();
        Tarnwick::Platform::BuildParameters::Reset();
    }

    static std::string Stored() {
        return engine::PlayerPrefs::GetString(SaveFileManager::PlayerPrefName);
    }
    static void Store(const std::string& text) {
        engine::PlayerPrefs::SetString(SaveFileManager::PlayerPrefName, text);
    }

    LogCapture log;
};
