#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {
class Dropdown;
class Toggle;
}  // namespace engine

// The game's switches and tuning tables, and the lobby's choices (players taking part, their
// skins and control presets, the game mode, the display resolution). The values are static and
// shared by every scene; the component in the menu scenes carries the operations that the
// lobby and settings controls call, which write the choices into the save record.
class GameSettings : public engine::Behaviour {
public:
    enum class Platform {
        Windows = 0,
        PlayStation4 = 1,
        PlayStation5 = 2,
        XBoxOne = 3,
        SeriesX = 4,
        NintendoSwitch = 5,
        Mobile = 6,
    };

    inline static bool ShopTutorialRequired = false;
    inline static bool NewModeHintRequired = false;
    // Players 1 to 4; player 1 always takes part.
    inline static std::array<bool, 4> PlayersEnabled = {true, false, false, false};
    inline static std::array<int, 4> PlayerCharacterSkins = {0, 0, 0, 0};
    // Control preset of each player: 0 "W,A,S,D+E", 1 "Arrows + Return", 2 "I,J,K,L+O",
    // 3 "5,1,2,3+4 (Numpad)", 4 to 7 "Gamepad1" to "Gamepad4".
    inline static std::array<int, 4> PlayerInputPresets = {0, 1, 2, 3};

    // Story stage k uses entry k - 1; the thirteenth entry stands for play past the last stage.
    inline static std::array<int, 13> StageTimes = {180, 240, 300, 360, 420,  240, 900,
                                                    360, 600, 900, 180, 1500, 0};
    inline static std::array<int, 13> StageMoneyGoals = {20,  30,  45,  60, 80,  70,  200,
                                                         150, 250, 350, 75, 600, 9999};
    inline static std::array<int, 13> StageMoneyGoalsCoop = {20,  40,  70,  100, 125, 90,  350,
                                                             230, 400, 500, 100, 800, 9999};

    // Enemy spawning: the shortening of spawn intervals per extra player, and the interval
    // ranges (x = shortest, y = longest, in seconds) used while OverrideSpawnTimes is on.
    inline static float EnemySpawnPlayerCountMod = 0.2f;
    inline static bool OverrideSpawnTimes = true;
    inline static engine::Vector2 EnemySpawnTimeRangeSlimes = {41, 119};
    inline static engine::Vector2 EnemySpawnTimeRangeGhostsLeft = {87, 127};
    inline static engine::Vector2 EnemySpawnTimeRangeGhostsRight = {51, 93};
    inline static engine::Vector2 EnemySpawnTimeRangeThieves = {75, 121};
    inline static engine::Vector2 EnemySpawnTimeRangeSlimesElite = {121, 181};
    inline static engine::Vector2 EnemySpawnTimeRangeGhostsLeftElite = {127, 145};
    inline static engine::Vector2 EnemySpawnTimeRangeGhostsRightElite = {91, 119};
    inline static engine::Vector2 EnemySpawnTimeRangeThievesElite = {119, 243};

    inline static std::string VersionInfo;
    inline static bool EnableSteam = true;
    inline static bool EnableQuit = true;
    inline static bool EnableSocialMedia = true;
    inline static bool EnableDpadSkinSelection = false;
    inline static bool EnableEventItems = false;
    inline static bool EnableItemsOnGround = false;
    inline static bool EnableGroundDestroyer = true;
    inline static bool EnableUsingSkills = true;
    inline static bool EnablePatch = true;
    inline static bool EnableTutorials = true;
    inline static bool EnableSoftTutorials = true;
    inline static bool DemoMode = false;
    inline static bool EnableDestroyedShopGraphics = false;
    inline static bool EnableInstantEnemySpawning = false;
    inline static bool EnableGamepadMenu = true;
    inline static Platform CurrentPlatform = Platform::Windows;
    inline static int Skins = 11;

    // Takes the build kind from the run flags once at start-up, before the first scene: a run
    // with the demomode flag is a demo build, so every demo switch of the game is on. A flag
    // never switches a setting off.
    static void ApplyRunFlags();

    // Loads the record, applies the stored resolution and rewrites the stored game mode.
    void Start() override;

    void SaveGame();
    void EnablePlayer(int index);
    void DisablePlayer(int index);
    // Players 2 to 4 into the record; saved except on PlayStation 4.
    void SaveEnabledPlayers();
    void IncreasePlayerInputPreset(int index);
    void DecreasePlayerInputPreset(int index);
    // Saved on every platform.
    void SaveInputs();
    void IncreasePlayerSkin(int index);
    void DecreasePlayerSkin(int index);
    // Saved except on PlayStation 4.
    void SaveSkins();
    void ChangeGameMode(const engine::Dropdown& dropdown);
    void ChangeGameMode(int index);
    void ChangeGameMode(int index, bool saveImmediately);
    // The display's full-screen state; the record is not written.
    void ChangeFullscreen(const engine::Toggle& toggle);
    void ChangeFullscreen(bool fullscreen);
    // Index into the resolution list (any other index: 1920 x 1080), shown in full screen and
    // then switched to the stored full-screen state; the index is written into the record
    // unchanged, without saving.
    void ChangeResolution(const engine::Dropdown& dropdown);
    void ChangeResolution(int index);

    static void LoadEnabledPlayers();
    // From the record, except on consoles, where each player has a gamepad of their own (4 to 7).
    static void LoadInputs();
    static void LoadSkins();

    // The size for a resolution index: 0 3840 x 2160, 1 2560 x 1440, 2 1920 x 1080,
    // 3 1600 x 900, 4 1366 x 768, 5 1280 x 720, 6 1024 x 576; any other index 1920 x 1080.
    static std::array<int, 2> ResolutionSize(int index);
};
