/*
 * Carries lobby and settings choices between the static fields, the save record and the display.
 * The player setters change a static array first, then copy the group into the record and,
 * depending on the group and platform, save it. The Load functions go the other way and refill the
 * arrays from the record, so the record must be loaded before they run. Start loads it before
 * applying the resolution and mode, neither of which has a static copy here.
 */
#include "game/core/GameSettings.h"

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "game/core/SaveFileManager.h"
#include "game/platform/BuildParameters.h"

using Tarnwick::Platform::BuildParameters;

namespace {

constexpr int kPresetCount = 8;

// A player index from a control binding; a wrong one is logged and changes nothing.
bool ValidPlayer(int index, const char* operation) {
    // Also guards the four-entry arrays: callers return on false before indexing them.
    if (index >= 0 && index < 4) return true;
    engine::Debug::LogWarning(std::string("GameSettings ") + operation + ": no player " +
                              std::to_string(index));
    return false;
}

// Counts on the slots of successive players having consecutive enum values: from
// PRESET_PLAYER_2_ACTIVE, offset 2 is the slot for player 4.
SAVECONSTS Slot(SAVECONSTS first, int offset) {
    return static_cast<SAVECONSTS>(static_cast<int>(first) + offset);
}

}  // namespace

void GameSettings::ApplyRunFlags() {
    // The second test makes a repeated call do nothing, and nothing here turns DemoMode off.
    if (BuildParameters::DemoMode() && !DemoMode) {
        DemoMode = true;
        engine::Debug::Log("Demo build: the demo switches are on");
    }
}

void GameSettings::Start() {
    // The load comes first because both calls below take their values from the record.
    SaveFileManager::LoadGame();
    ChangeResolution(SaveFileManager::GetIntAtIndex(SAVECONSTS::SETTINGS_RESOLUTION));
    // The mode is already the stored one, so saving it again is left out.
    ChangeGameMode(SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE), false);
}

void GameSettings::SaveGame() {
    SaveFileManager::SaveGame();
}

void GameSettings::EnablePlayer(int index) {
    if (!ValidPlayer(index, "EnablePlayer")) return;
    PlayersEnabled[index] = true;
    SaveEnabledPlayers();
}

void GameSettings::DisablePlayer(int index) {
    if (!ValidPlayer(index, "DisablePlayer")) return;
    PlayersEnabled[index] = false;
    SaveEnabledPlayers();
}

void GameSettings::SaveEnabledPlayers() {
    // Player 1, index 0, isn't stored; i - 1 maps players 2 to 4 to offsets 0 to 2.
    for (int i = 1; i < 4; ++i) {
        SaveFileManager::SetBoolAtIndex(PlayersEnabled[i],
                                        Slot(SAVECONSTS::PRESET_PLAYER_2_ACTIVE, i - 1));
    }
    // On PlayStation 4 the choice stays in the record until something else calls SaveGame.
    if (!BuildParameters::IsRunningOnPS4()) SaveFileManager::SaveGame();
}

void GameSettings::IncreasePlayerInputPreset(int index) {
    if (!ValidPlayer(index, "IncreasePlayerInputPreset")) return;
    int p = PlayerInputPresets[index] + 1;
    // Wraps at the end: from preset 7, p is 8 and becomes 0.
    PlayerInputPresets[index] = p > kPresetCount - 1 ? 0 : p;
    SaveInputs();
}

void GameSettings::DecreasePlayerInputPreset(int index) {
    if (!ValidPlayer(index, "DecreasePlayerInputPreset")) return;
    int p = PlayerInputPresets[index] - 1;
    // From preset 0, p is -1 and becomes 7.
    PlayerInputPresets[index] = p < 0 ? kPresetCount - 1 : p;
    SaveInputs();
}

void GameSettings::SaveInputs() {
    for (int i = 0; i < 4; ++i) {
        SaveFileManager::SetIntAtIndex(PlayerInputPresets[i],
                                       Slot(SAVECONSTS::PRESET_CONTROL_PLAYER_1, i));
    }
    SaveFileManager::SaveGame();
}

void GameSettings::IncreasePlayerSkin(int index) {
    if (!ValidPlayer(index, "IncreasePlayerSkin")) return;
    int s = PlayerCharacterSkins[index] + 1;
    PlayerCharacterSkins[index] = s > Skins - 1 ? 0 : s;
    SaveSkins();
}

void GameSettings::DecreasePlayerSkin(int index) {
    if (!ValidPlayer(index, "DecreasePlayerSkin")) return;
    int s = PlayerCharacterSkins[index] - 1;
    // Stepping down from skin 0 gives Skins - 1, which is 10 with the default 11.
    PlayerCharacterSkins[index] = s < 0 ? Skins - 1 : s;
    SaveSkins();
}

void GameSettings::SaveSkins() {
    for (int i = 0; i < 4; ++i) {
        SaveFileManager::SetIntAtIndex(PlayerCharacterSkins[i],
                                       Slot(SAVECONSTS::PRESET_SKIN_PLAYER_1, i));
    }
    if (!BuildParameters::IsRunningOnPS4()) SaveFileManager::SaveGame();
}

void GameSettings::ChangeGameMode(const engine::Dropdown& dropdown) {
    ChangeGameMode(dropdown.value(), true);
}

void GameSettings::ChangeGameMode(int index) {
    ChangeGameMode(index, true);
}

// Puts the mode in the record as given; with saveImmediately false it is kept only by a later
// save.
void GameSettings::ChangeGameMode(int index, bool saveImmediately) {
    SaveFileManager::SetIntAtIndex(index, SAVECONSTS::PRESET_MODE);
    if (saveImmediately) SaveFileManager::SaveGame();
}

void GameSettings::ChangeFullscreen(const engine::Toggle& toggle) {
    ChangeFullscreen(toggle.isOn());
}

void GameSettings::ChangeFullscreen(bool fullscreen) {
    // Leaving full screen returns to the chosen resolution, not the desktop's size.
    const std::array<int, 2> size =
        ResolutionSize(SaveFileManager::GetIntAtIndex(SAVECONSTS::SETTINGS_RESOLUTION));
    engine::Screen::SetResolution(size[0], size[1], fullscreen);
}

void GameSettings::ChangeResolution(const engine::Dropdown& dropdown) {
    // The dropdown's entries must follow the order of kSizes, as its value is used directly as the
    // index.
    ChangeResolution(dropdown.value());
}

void GameSettings::ChangeResolution(int index) {
    // The size and the stored full-screen state in one step: going full screen first and then
    // back would flash the window and leave it at the desktop's size.
    const std::array<int, 2> size = ResolutionSize(index);
    engine::Screen::SetResolution(size[0], size[1],
                                  SaveFileManager::GetBoolAtIndex(SAVECONSTS::SETTINGS_FULLSCREEN));
    SaveFileManager::SetIntAtIndex(index, SAVECONSTS::SETTINGS_RESOLUTION);
}

void GameSettings::LoadEnabledPlayers() {
    for (int i = 1; i < 4; ++i) {
        // Entry 0 keeps its current value, since only players 2 to 4 are read back.
        PlayersEnabled[i] =
            SaveFileManager::GetBoolAtIndex(Slot(SAVECONSTS::PRESET_PLAYER_2_ACTIVE, i - 1));
    }
}

void GameSettings::LoadInputs() {
    const bool console =
        BuildParameters::IsRunningOnPS4() || CurrentPlatform == Platform::XBoxOne ||
        CurrentPlatform == Platform::SeriesX || CurrentPlatform == Platform::NintendoSwitch;
    for (int i = 0; i < 4; ++i) {
        // On consoles player 1 gets preset 4 and player 4 gets preset 7, and the stored presets
        // are not read.
        PlayerInputPresets[i] =
            console ? 4 + i
                    : SaveFileManager::GetIntAtIndex(Slot(SAVECONSTS::PRESET_CONTROL_PLAYER_1, i));
    }
}

void GameSettings::LoadSkins() {
    for (int i = 0; i < 4; ++i) {
        PlayerCharacterSkins[i] =
            SaveFileManager::GetIntAtIndex(Slot(SAVECONSTS::PRESET_SKIN_PLAYER_1, i));
    }
}

std::array<int, 2> GameSettings::ResolutionSize(int index) {
    static constexpr std::array<std::array<int, 2>, 7> kSizes = {{{3840, 2160},
                                                                  {2560, 1440},
                                                                  {1920, 1080},
                                                                  {1600, 900},
                                                                  {1366, 768},
                                                                  {1280, 720},
                                                                  {1024, 576}}};
    // The check must precede the indexing, since stored and dropdown values arrive as they are; 7
    // and -1 both give 1920 x 1080.
    if (index < 0 || index >= static_cast<int>(kSizes.size())) return {1920, 1080};
    return kSizes[index];
}
