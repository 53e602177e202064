/*
 * Holds a station's progress and colour and passes both to the drawn bar after each change and
 * once per frame.
 */
#include "game/shopfloor/FloorProgressBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/WorldProgressBar.h"

using namespace engine;

void FloorProgressBar::set_value(float v) {
    // The inner max keeps the upper bound from falling below 0, which clamp requires.
    _value = std::clamp(v, 0.0f, std::max(0.0f, maxValue));
    Refresh();
}

void FloorProgressBar::SetFillColor(const Color& c) {
    _fillColor = c;
    Refresh();
}

bool FloorProgressBar::shown() const {
    return gameObject()->activeSelf();
}

void FloorProgressBar::SetShown(bool on) {
    gameObject()->SetActive(on);
    Refresh();
}

void FloorProgressBar::LateUpdate() {
    // Picks up changes to maxValue, a public field without a setter.
    Refresh();
}

void FloorProgressBar::Refresh() {
    WorldProgressBar* view = View.get();
    if (!view) return;
    view->SetValue(maxValue > 0.0f ? _value / maxValue : 0.0f);
    view->SetTint(_fillColor);
}
