/*
 * Finds the slider and its fill image once at start, then samples the gradient with the slider's
 * value as it comes, without scaling it; lacking either, it does nothing.
 */
#include "game/presentation/ColoredBar.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

void ColoredBar::Start() {
    _slider = GetComponent<engine::Slider>();
    if (_slider && _slider->fillRect) _fill = _slider->fillRect->GetComponent<engine::Image>();
    if (!_fill) engine::Debug::LogWarning("ColoredBar: no slider fill on " + gameObject()->name);
}

void ColoredBar::Update() {
    if (_slider && _fill) _fill->color = ColorRange.Evaluate(_slider->value());
}
