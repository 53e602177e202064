/*
 * Polls the round manager every frame and turns its state into clock colours, the map clock, the
 * pause hint and payment popups. Start records the clock labels' own colours and the current
 * money, the baselines that Update restores and compares against.
 */
#include "game/round/ShopHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menus/LocaFormat.h"
#include "game/menus/LocaManager.h"
#include "game/round/GamePlayManager.h"
#include "game/round/MoneyPopup.h"
#include "game/round/StoryManager.h"

std::string ShopHud::StageCaptionText(int stage) {
    if (stage >= StoryManager::BeyondLastStage)
        return LocaManager::TranslateText("@HudBeyondStory");
    if (stage <= 0) return LocaManager::TranslateText("@HudNoStage");
    return LocaFormat("@HudStageGoal", stage);
}

void ShopHud::Start() {
    clockColors_.clear();
    // A null label still gets an entry, so both lists share their indices; ClockTexts must not
    // grow after this.
    for (auto& t : ClockTexts) clockColors_.push_back(t ? t->color : engine::Color::white());
    if (gameplayman) lastMoney_ = gameplayman->Money;
}

void ShopHud::Update() {
    if (!captionWritten_ && StageCaption) {
        StageCaption->text = StageCaptionText(StoryManager::CurrentStage);
        captionWritten_ = true;
    }
    GamePlayManager* gm = gameplayman.get();
    if (!gm) return;

    const int left = gm->TimeSecounds;
    // Holds from 10 seconds down to 1; zero and the -1 of an unlimited day are excluded.
    const bool warning = !gm->DayEnded() && left > 0 && left <= WarningSeconds;
    for (size_t i = 0; i < ClockTexts.size(); ++i) {
        if (ClockTexts[i]) ClockTexts[i]->color = warning ? WarningColor : clockColors_[i];
    }

    if (MapClock) {
        const bool timePanelShown = TimePanel && TimePanel->activeSelf();
        const bool show = !timePanelShown && gm->TimedDay();
        if (MapClock->activeSelf() != show) MapClock->SetActive(show);
    }

    if (PauseHint && gm->DayEnded() && PauseHint->activeSelf()) PauseHint->SetActive(false);

    // Payments between two frames merge into one popup: 20 rising to 35 shows +15. A fall only
    // moves the baseline.
    if (gm->Money != lastMoney_) {
        const int paid = gm->Money - lastMoney_;
        lastMoney_ = gm->Money;
        if (paid > 0 && moneyPopup && !gm->DayEnded()) moneyPopup->StartMoneyPopupAnimation(paid);
    }
}
