#include "game/shopfloor/FloorProgressBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"

using namespace engine;

void FloorProgressBar::set_value(float v) {
    _value = std::clamp(v, 0.0f, std::max(0.0f, maxValue));
}

void FloorProgressBar::SetFillColor(const Color& c) {
    _fillColor = c;
    if (Fill) Fill->color = c;
}

bool FloorProgressBar::shown() const {
    return gameObject()->activeSelf();
}

void FloorProgressBar::SetShown(bool on) {
    gameObject()->SetActive(on);
}

void FloorProgressBar::LateUpdate() {
    if (!Fill) return;
    float fraction = maxValue > 0.0f ? _value / maxValue : 0.0f;
    // The fill grows from the bar's left end.
    Transform* t = Fill->transform();
    t->set_localScale(Vector3(std::max(0.001f, fraction), 1.0f, 1.0f));
    t->set_localPosition(Vector3(-Length * 0.5f * (1.0f - fraction), 0.01f, 0.0f));
}
