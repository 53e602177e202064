#include "game/menus/OverlayTextController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/menus/LocaManager.h"

void OverlayTextController::Start() {
    auto* label = gameObject()->GetComponent<engine::Text>();
    if (!label) return;
    label->text = LocaManager::TranslateText(GameSettings::DemoMode ? demoText : overlayText);
}
