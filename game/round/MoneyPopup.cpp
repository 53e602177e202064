#include "game/round/MoneyPopup.h"

#include <string>

#include "engine/ui/Text.h"

void MoneyPopup::StartMoneyPopupAnimation(int money) {
    for (auto& t : texts) {
        if (t) t->set_text("+" + std::to_string(money));
    }
}

void MoneyPopup::Start() {}

engine::Routine MoneyPopup::Move() {
    co_return;
}

engine::Routine MoneyPopup::Fade() {
    co_return;
}
