/*
 * Keeps an on/off switch, its check graphic and its group in step. Clicks and submits reach Set
 * through Flip; Set asks the group whether switching off is allowed, stores the state, has the
 * group clear the others and raises the event last. The group holds plain pointers to toggles,
 * which register when enabled and unregister when disabled or destroyed.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// ---------------------------------------------------------------- Toggle

void Toggle::set_group(ToggleGroup* g) {
    if (group_.get() == g) return;
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    // An inactive toggle only remembers its group; OnEnable registers it later.
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::set_isOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) {
        ShowGraphic();
        return;
    }
    ToggleGroup* g = group_.get();
    // In a group that must keep one on, the one that is on cannot be switched off directly.
    if (!on && g && g->isActiveAndEnabled() && !g->allowSwitchOff && isActiveAndEnabled()) {
        auto active = g->ActiveToggles();
        // Refused only when this is the sole one on. With two on, either may go off, which
        // EnsureValidState relies on.
        if (active.size() == 1 && active[0] == this) return;
    }
    isOn_ = on;
    // isOn_ is already set here, and the others are switched off before this toggle's own
    // listeners run.
    if (on && g && g->isActiveAndEnabled() && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::Flip() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    set_isOn(!isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->set_enabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Flip();
}

void Toggle::OnSubmit(BaseEventData&) {
    FlashPressed();
    Flip();
}

void Toggle::Start() { ShowGraphic(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        // Done without events: if two toggles start on, the one enabled later stays on and the
        // earlier goes off silently.
        if (isOn_) g->NotifyToggleOn(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

// ---------------------------------------------------------------- ToggleGroup

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    // Listeners may register or unregister toggles, so the loop walks a copy. Writing isOn_
    // directly bypasses the refusal in Set.
    auto copy = toggles_;
    for (Toggle* other : copy) {
        if (other == t || !other->isOn_) continue;
        other->isOn_ = false;
        other->ShowGraphic();
        if (sendCallback) other->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_) {
        if (t->isOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool keep = allowSwitchOff;
    // Without this, Set would refuse to switch off the last one on.
    allowSwitchOff = true;
    auto copy = toggles_;
    for (Toggle* t : copy) {
        if (sendCallback) {
            t->set_isOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->set_isOn(true);
    auto on = ActiveToggles();
    // The first registered toggle that is on is kept: with A, B and C on, B and then C go off,
    // each while A is still on.
    for (size_t i = 1; i < on.size(); ++i) on[i]->set_isOn(false);
}

}  // namespace engine
