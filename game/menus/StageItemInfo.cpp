/*
 * Fills one stage's labels from the GameSettings tables and locks it by comparing the saved shop
 * level with StageLevel. Texts and lock are worked out at Start and again on each enabling. A
 * click goes through StartRefusal, which checks the save and the lobby afresh: a reason ends in
 * the message line, no reason sets the story's current stage and loads the day's scene.
 */
#include "game/menus/StageItemInfo.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/DemoButtonController.h"
#include "game/menus/MathFormat.h"
#include "game/menus/MenuManager.h"
#include "game/menus/PlayerManager.h"
#include "game/menus/ShopMessageLine.h"
#include "game/menus/ShopText.h"
#include "game/presentation/AudioManager.h"
#include "game/round/StoryManager.h"

namespace {
// The shop day's scene.
constexpr const char* kShopDayScene = "1";
constexpr int kStoryMode = 0;
constexpr int kCoopMode = 1;

// Stages count from 1 and the tables from 0, so stage 1 reads index 0 and the last valid stage
// equals the table's size.
bool InTable(int stage) {
    return stage >= 1 && stage <= static_cast<int>(GameSettings::StageTimes.size());
}
}  // namespace

void StageItemInfo::Start() {
    ShowTexts();
    CheckUnlock();
}

void StageItemInfo::OnEnable() {
    // The players may have joined or left since the select was last shown.
    ShowTexts();
    CheckUnlock();
}

void StageItemInfo::ShowTexts() {
    if (TitleText) TitleText->text = ShopText::With("@ShopStage", StageLevel);
    // The title is set before this check, so a stage outside the table still has its name; its
    // time and goal labels keep their old text.
    if (!InTable(StageLevel)) {
        engine::Debug::LogWarning("Stage select: stage " + std::to_string(StageLevel) +
                                  " has no day length");
        return;
    }
    const std::string time =
        MathFormat::TimerMMSS(GameSettings::StageTimes[static_cast<size_t>(StageLevel - 1)]);
    for (auto& t : TimeTexts) {
        if (t) t->text = time;
    }
    const std::string goal = MathFormat::IntThousandSeparator(MoneyGoal());
    for (auto& t : GoalTexts) {
        if (t) t->text = goal;
    }
}

int StageItemInfo::MoneyGoal() const {
    // The range is checked against StageTimes only, so both goal tables must be at least as long
    // as that one.
    if (!InTable(StageLevel)) return 0;
    int players = 0;
    for (bool p : GameSettings::PlayersEnabled) players += p ? 1 : 0;
    // No enabled player counts as solo; two or more take the co-op goals.
    const auto& goals =
        players <= 1 ? GameSettings::StageMoneyGoals : GameSettings::StageMoneyGoalsCoop;
    return goals[static_cast<size_t>(StageLevel - 1)];
}

void StageItemInfo::CheckUnlock() {
    // The level is read from the save, which has to be loaded first when this screen is the first
    // to need it.
    if (!SaveFileManager::SaveStringArr) SaveFileManager::LoadGame();
    const bool locked = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL) < StageLevel;
    if (LockScreen) LockScreen->SetActive(locked);
    // A stage the demo build keeps shut stays shut.
    const auto* demo = gameObject()->GetComponent<DemoButtonController>();
    const bool demoShut = demo && demo->disableButon && GameSettings::DemoMode;
    if (StageButton) StageButton->set_interactable(!locked && !demoShut);
    // The text names the stage to finish first: stage 4 puts in 3. It is set even on an open
    // stage, where the lock screen that carries it is off.
    if (LockReasonText) LockReasonText->text = ShopText::With("@ShopLocked", StageLevel - 1);
}

// The first reason that applies is returned, in the order shop level, game mode, lobby. Without a
// menu or a player manager the lobby check is skipped.
std::string StageItemInfo::StartRefusal() const {
    if (!SaveFileManager::SaveStringArr) SaveFileManager::LoadGame();
    if (SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL) < StageLevel) {
        return ShopText::With("@ShopLocked", StageLevel - 1);
    }
    const int mode = SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE);
    if (mode != kStoryMode && mode != kCoopMode) return ShopText::Of("@StageStoryOnly");
    PlayerManager* roster = menumanager ? menumanager->playermanager.get() : nullptr;
    if (roster && !roster->StartButtonState) return ShopText::Of("@StageLobbyNotReady");
    return {};
}

void StageItemInfo::StartStage() {
    const std::string refusal = StartRefusal();
    if (!refusal.empty()) {
        // The refusal may come from a level that changed since the lock was last drawn, so the
        // lock is brought up to date too.
        CheckUnlock();
        AudioManager::PlaySound(SOUNDTYPE::Deny);
        if (messageLine) messageLine->Show(refusal, true);
        return;
    }
    // Set before the scene loads, because the day's objects read it as they wake, as
    // CustomerController does for its first wish.
    StoryManager::CurrentStage = StageLevel;
    engine::Debug::Log("Stage select: stage " + std::to_string(StageLevel));
    if (menumanager) {
        menumanager->LoadSceneWithName(kShopDayScene);
    } else {
        engine::Debug::LogWarning("Stage select: no menu to start the day from");
    }
}
