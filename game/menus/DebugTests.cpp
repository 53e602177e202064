/*
 * Each button handler makes sure a save record is loaded, acts on it through SaveFileManager or
 * AchievementManager, and notes or shows the result. Awake must run before Start, because it
 * settles the mode and the version string that Start puts on the label. Edits go to the loaded
 * record; only DEBUG_SaveGame asks for it to be written out.
 */
#include "game/menus/DebugTests.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/VersionLabel.h"
#include "game/platform/BuildParameters.h"
#include "game/round/AchievementManager.h"

namespace {

// Every skin there is: 0 is everyone's from the start, 1 to 10 are sold in the shop.
constexpr int kLastSkin = 10;

// Counts up from PLAYER_SKIN_0, so the skin entries must stay consecutive in the enum: k = 3 is
// the third entry after it.
SAVECONSTS SkinSlot(int k) {
    return static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::PLAYER_SKIN_0) + k);
}

// Loads only when no record is there; loading again would replace edits that have not been saved
// yet.
void EnsureRecord() {
    if (!SaveFileManager::SaveStringArr) SaveFileManager::LoadGame();
}

}  // namespace

void DebugTests::Awake() {
    DebugTestsActive = Tarnwick::Platform::BuildParameters::TestMode();
    // A version that was already set wins over the program's own.
    if (version.empty()) version = VersionLabel::Shown();
}

void DebugTests::Start() {
    if (VersionText) VersionText->text = version;
    if (DebugTestsActive) {
        if (VersionText) VersionText->text += " dev";
        engine::Debug::Log("Developer panel: on (developer test mode)");
    } else {
        if (DebugTestButton) DebugTestButton->SetActive(false);
        engine::Destroy(gameObject());
    }
    if (VersionText) VersionText->text += GameSettings::VersionInfo;
}

void DebugTests::AppendLog(const std::string& entry) {
    // The prefix in log starts with a line feed, so each entry opens a new line below the earlier
    // ones.
    if (DebugLogText) DebugLogText->text += log + entry;
    engine::Debug::Log("Developer panel: " + entry);
}

void DebugTests::Refresh() {
    if (menumanager) menumanager->LoadLobbyValues();
}

void DebugTests::DEBUG_AddMoney() {
    EnsureRecord();
    const int money = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY);
    SaveFileManager::SetIntAtIndex(money + 123, SAVECONSTS::PLAYER_MONEY);
    AppendLog("DEBUG_AddMoney");
    Refresh();
}

void DebugTests::DEBUG_SaveGame() {
    EnsureRecord();
    SaveFileManager::SaveGame();
    AppendLog("DEBUG_SaveGame");
}

// Runs from slot 0 to kLastSkin inclusive, 11 slots in all, whereas locking starts at 1.
void DebugTests::DEBUG_UnlockAllSkins() {
    EnsureRecord();
    for (int k = 0; k <= kLastSkin; ++k) SaveFileManager::SetBoolAtIndex(true, SkinSlot(k));
    AppendLog("DEBUG_UnlockAllSkins");
    Refresh();
}

void DebugTests::DEBUG_LockAllSkins() {
    EnsureRecord();
    // Skin 0 stays: every player needs a character to wear.
    for (int k = 1; k <= kLastSkin; ++k) SaveFileManager::SetBoolAtIndex(false, SkinSlot(k));
    AppendLog("DEBUG_LockAllSkins");
    Refresh();
}

void DebugTests::DEBUG_SetLevel(int lvl) {
    EnsureRecord();
    SaveFileManager::SetIntAtIndex(lvl, SAVECONSTS::PLAYER_SHOP_LEVEL);
    engine::Debug::Log("Developer panel: shop level " + std::to_string(lvl));
    Refresh();
}

void DebugTests::DEBUG_CheckShopAchievements() {
    EnsureRecord();
    AchievementManager::CheckShopItems();
}
