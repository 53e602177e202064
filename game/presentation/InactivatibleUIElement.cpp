/*
 * Awake saves the colour of each listed text and image, and SetDisabled later switches between
 * those and the inactive colours. Saved colours are matched to elements by list position, so the
 * lists must keep their order after Awake.
 */
#include "game/presentation/InactivatibleUIElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void InactivatibleUIElement::Awake() {
    _originalTextColors.clear();
    _originalImageColors.clear();
    for (const auto& t : ContainedTextElements) {
        // An empty reference still gets an entry, so index k means the same element in both lists.
        _originalTextColors.push_back(t ? t->color : engine::Color::white());
    }
    for (const auto& i : ContainedImageElements) {
        _originalImageColors.push_back(i ? i->color : engine::Color::white());
    }
}

void InactivatibleUIElement::SetDisabled(bool disabled) {
    for (std::size_t k = 0; k < ContainedTextElements.size(); ++k) {
        engine::Text* t = ContainedTextElements[k].get();
        if (!t) continue;
        if (disabled) {
            t->color = InactiveTextColor;
        } else if (k < _originalTextColors.size()) {
            // An element appended after Awake has no saved colour and keeps the one it shows.
            t->color = _originalTextColors[k];
        }
    }
    for (std::size_t k = 0; k < ContainedImageElements.size(); ++k) {
        engine::Image* i = ContainedImageElements[k].get();
        if (!i) continue;
        if (disabled) {
            i->color = InactiveImageColor;
        } else if (k < _originalImageColors.size()) {
            i->color = _originalImageColors[k];
        }
    }
    _isDisabled = disabled;
}
