#include "game/round/ShopHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/round/GamePlayManager.h"
#include "game/round/MoneyPopup.h"

void ShopHud::Start() {
    clockColors_.clear();
    for (auto& t : ClockTexts) clockColors_.push_back(t ? t->color : engine::Color::white());
    if (gameplayman) lastMoney_ = gameplayman->Money;
}

void ShopHud::Update() {
    GamePlayManager* gm = gameplayman.get();
    if (!gm) return;

    const int left = gm->TimeSecounds;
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

    if (gm->Money != lastMoney_) {
        const int paid = gm->Money - lastMoney_;
        lastMoney_ = gm->Money;
        if (paid > 0 && moneyPopup && !gm->DayEnded()) moneyPopup->StartMoneyPopupAnimation(paid);
    }
}
