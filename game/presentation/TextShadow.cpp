#include "game/presentation/TextShadow.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

void TextShadow::Update() {
    if (!SourceText || !ShadowText) return;
    // The first frame always copies, so a shadow starts right even when the source is empty
    // at the origin.
    if (!_seen || SourceText->text != _currentText) {
        UpdateShadow();
        _currentText = SourceText->text;
    }
    const engine::Vector3 p = SourceText->transform()->position();
    const engine::Vector3 d = p - _currentPosition;
    if (!_seen || d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) {
        UpdateShadow();
        _currentPosition = p;
    }
    _seen = true;
}

void TextShadow::UpdateShadow() {
    ShadowText->set_text(SourceText->text);
    if (AutoUpdatePosition) {
        ShadowText->transform()->set_position(SourceText->transform()->position() + PositionOffset);
    }
}
