/*
 * Turns pointer, focus and disable events into Show and Hide calls on the shared TooltipManager.
 * Show picks the manager's call by kind, places the box beside this element and then claims it
 * through ShownFor; Hide closes the box only while that claim still stands.
 */
#include "game/menus/TooltipTrigger.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/TooltipManager.h"

void TooltipTrigger::Start() {
    if (!manager) manager = engine::FindObjectOfType<TooltipManager>(true);
}

void TooltipTrigger::Show() {
    // Show can be called before Start has run, so the manager is looked up here as well.
    if (!manager) manager = engine::FindObjectOfType<TooltipManager>(true);
    TooltipManager* m = manager.get();
    if (!m) return;
    switch (kind) {
        case Kind::Alias:
            m->ShowToolTip(Alias);
            break;
        case Kind::HardFixed:
            m->ShowHardFixedToolTip(Index);
            break;
        case Kind::Hard:
            m->ShowHardToolTip(Index);
            break;
        case Kind::SkillVariable:
            m->ShowSkillVariableToolTip(Index);
            break;
    }
    // Placed after the text is set, because the position depends on the size the box took from
    // that text.
    m->PlaceBeside(gameObject()->GetComponent<engine::RectTransform>());
    // Claimed after the show call, since a call that ends in HideToolTip clears ShownFor.
    m->ShownFor = gameObject();
    showing_ = true;
}

void TooltipTrigger::Hide() {
    // Pointer exit, deselect and disable can follow one another for a single showing; the first
    // one does the work.
    if (!showing_) return;
    showing_ = false;
    if (manager && manager->ShownFor.get() == gameObject()) manager->HideToolTip();
}

void TooltipTrigger::OnDisable() {
    Hide();
}
void TooltipTrigger::OnPointerEnter(engine::PointerEventData&) {
    Show();
}
void TooltipTrigger::OnPointerExit(engine::PointerEventData&) {
    Hide();
}
void TooltipTrigger::OnSelect(engine::BaseEventData&) {
    Show();
}
void TooltipTrigger::OnDeselect(engine::BaseEventData&) {
    Hide();
}
