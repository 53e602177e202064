#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/achievements/AchievementManager.h"
#include "tests/scenes/MenuRunFixture.h"

using namespace engine;
using Tarnwick::Platform::PlatformManager;
using Tarnwick::Platform::Achievements::AchievementManager;

namespace {
SAVECONSTS Skill(int i) {
    return static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::SHOP_SKILL_1) + i);
}
}  // namespace

// The program's own start: splash, the loading scene, the title screen; one log line per load,
// the run-long services in place.
TEST_F(MenuRun, StartUpGoesThroughTheSplashAndLoadingToTheTitleScreen) {
    ASSERT_TRUE(run->Load("Startup"));
    Frames(1);
    EXPECT_TRUE(log.Has(LogType::Log, "Init VSync 60fps"));
    EXPECT_EQ(Application::targetFrameRate(), 60);
    // The splash fades in and out (100 steps each, a 2 s hold) before the menu is asked for.
    Frames(300);
    EXPECT_EQ(Scene(), "Startup");
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    EXPECT_EQ(log.Count("Scene loaded: Startup"), 1);
    EXPECT_EQ(log.Count("Scene loaded: Loading"), 1);
    EXPECT_EQ(log.Count("Scene loaded: MainMenu"), 1);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Shown(menu->TitleScreenPanel.get()));
    EXPECT_FALSE(Shown(menu->PlayerCharacters.get()));
    EXPECT_FALSE(Shown(menu->LobbyPanel.get()));

    AchievementManager* store = AchievementManager::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->IsDummy);
    EXPECT_TRUE(store->IsInitialized());
    EXPECT_EQ(store->Achievements.size(), 12u);
    EXPECT_NE(PlatformManager::Instance(), nullptr);
    // Kept across the loads: one of each, not one per scene.
    EXPECT_EQ(FindObjectsOfType<AchievementManager>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<PlatformManager>().size(), 1u);
}

// Old records have skills at level 0; the repair is saved, so the menu's own load keeps it.
TEST_F(MenuRun, StartUpRepairsOldSkillSlotsAndSavesThemOnlyWithThePatchOn) {
    for (bool patch : {true, false}) {
        SCOPED_TRACE(patch ? "patch on" : "patch off");
        SaveFileManager::SaveStringArr.reset();
        SaveFileManager::LoadGame();
        for (int i = 0; i < 10; ++i) SaveFileManager::SetIntAtIndex(0, Skill(i));
        SaveFileManager::SaveGame();
        Start();
        GameSettings::EnablePatch = patch;
        ASSERT_TRUE(run->Load("Startup"));
        ASSERT_TRUE(RunUntilScene("MainMenu"));
        SaveFileManager::SaveStringArr.reset();
        SaveFileManager::LoadGame();  // what storage holds
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(SaveFileManager::GetIntAtIndex(Skill(i)), patch ? 1 : 0);
    }
}

// A faded scene change ignores further requests while it runs.
TEST_F(MenuRun, AFadedSceneChangeIgnoresRequestsWhileItRuns) {
    ASSERT_TRUE(run->Load("Startup"));
    PlatformManager* platform = PlatformManager::Instance();
    ASSERT_NE(platform, nullptr);
    int loading = -1;
    for (int i = 0; i < run->engine.SceneCount(); ++i) {
        if (run->engine.SceneNameAt(i) == "Loading") loading = i;
    }
    ASSERT_GE(loading, 0);
    LoadingScreenManager::TargetScene = "MainMenu";
    platform->LoadScene(loading, true);
    EXPECT_TRUE(platform->IsLoading());
    const int lines = log.Count("LoadScene(");
    platform->LoadScene(loading, false);
    EXPECT_EQ(log.Count("LoadScene("), lines);  // ignored without a line
    Frames(30);
    EXPECT_EQ(Scene(), "Startup");  // still fading out
    ASSERT_TRUE(RunUntilScene("MainMenu", 200));
    Frames(90);
    EXPECT_FALSE(platform->IsLoading());
}
