/*
 * Reads GameSettings::DemoMode once in Start and writes the translation of the matching alias into
 * this object's Text component.
 */
#include "game/menus/OverlayTextController.h"

#include "engine/core/DumpWriter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/menus/LocaManager.h"

void OverlayTextController::Start() {
    auto* label = gameObject()->GetComponent<engine::Text>();
    if (!label) return;
    _demo = GameSettings::DemoMode;
    _shown = true;
    label->text = LocaManager::TranslateText(_demo ? demoText : overlayText);
}

void OverlayTextController::DumpFields(engine::DumpWriter& out) const {
    // Writes nothing until Start has found a label to fill.
    if (_shown) out.Field("shows", _demo ? "demo" : "full");
}
