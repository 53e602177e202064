/*
 * Runs menu focus frame by frame and switches between gamepad and mouse mode. Update loads the
 * shared mode, makes sure something active is selected, handles frame and hover, and then reads
 * keys, mouse and stick, so a mode change made there reaches the hover handling on the next frame.
 * HoverRoutine ticks separately and records the selection in OldIndicatorParent, which
 * UpdateTooltip compares with the current one to tell a settled focus from a moving one. _entered
 * holds the element that is still owed a pointer exit.
 */
#include "game/input/GamepadMenuManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/TooltipManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/UIAnimationManager.h"

namespace {
constexpr const char* kIgnoreTag = "IgnoreGamepadUI";

void SendEnter(engine::GameObject* go) {
    engine::PointerEventData e;
    engine::ExecuteEvents::Execute<engine::IPointerEnterHandler>(
        go, [&](engine::IPointerEnterHandler* h) { h->OnPointerEnter(e); });
}

void SendExit(engine::GameObject* go) {
    engine::PointerEventData e;
    engine::ExecuteEvents::Execute<engine::IPointerExitHandler>(
        go, [&](engine::IPointerExitHandler* h) { h->OnPointerExit(e); });
}

// The element whose hover shows what a focused one means: a shop entry's buy button hovers
// its entry.
engine::GameObject* HoverTarget(engine::GameObject* focused) {
    // A buy button without a parent falls through and is its own hover target.
    if (focused && focused->name == "BuyButton" && focused->ParentObject()) {
        return focused->ParentObject();
    }
    return focused;
}
}  // namespace

// The assigned event system wins. The current one is looked up afresh on each call, so a change of
// it is noticed.
engine::EventSystem* GamepadMenuManager::Events() const {
    if (UIEventSystem) return UIEventSystem.get();
    return engine::EventSystem::current();
}

void GamepadMenuManager::Start() {
    GamepadEnabled = GameSettings::EnableGamepadMenu;
    // Read before HoverRoutine starts, because each pulse is scaled from this base; a value taken
    // in mid-pulse would make the frame permanently too large.
    if (engine::EventSystem* es = Events()) _baseFramePadding = es->focusFrame.padding;
    SetButtonControlState(true);
    StartCoroutine(HoverRoutine());
}

// Sends the outstanding exit, so an element does not stay hovered once this component no longer
// updates.
void GamepadMenuManager::OnDisable() {
    if (_entered) SendExit(_entered.get());
    _entered = nullptr;
}

void GamepadMenuManager::SetButtonControlState(bool enabled) {
    // Generic because the five widget types share no common pointer here. Explicit neighbours are
    // cleared whether navigation goes on or off, so links set by hand are not restored by enabling
    // it again.
    auto apply = [&](auto* s) {
        if (!s || s->gameObject()->tag == kIgnoreTag) return;
        s->navigation.mode =
            enabled ? engine::Navigation::Mode::Automatic : engine::Navigation::Mode::None;
        s->navigation.wrapAround = false;
        s->navigation.selectOnUp = nullptr;
        s->navigation.selectOnDown = nullptr;
        s->navigation.selectOnLeft = nullptr;
        s->navigation.selectOnRight = nullptr;
    };
    for (auto* b : engine::FindObjectsOfType<engine::Button>(true)) apply(b);
    for (auto* t : engine::FindObjectsOfType<engine::Toggle>(true)) apply(t);
    for (auto* s : engine::FindObjectsOfType<engine::Scrollbar>(true)) apply(s);
    for (auto* d : engine::FindObjectsOfType<engine::Dropdown>(true)) apply(d);
    for (auto* s : engine::FindObjectsOfType<engine::Slider>(true)) {
        // Display-only bars stay out of the way.
        if (s->interactable()) apply(s);
    }
}

void GamepadMenuManager::UseBackButton() {
    if (!GamepadEnabled || !ActiveBackButton) return;
    // A press during a menu animation is dropped, not queued for its end.
    if (UIAnimationManager::EnableAnimationRunning || UIAnimationManager::DisableAnimationRunning) {
        return;
    }
    ActiveBackButton->onClick.Invoke();
}

void GamepadMenuManager::SetBackButton(engine::Button* button) {
    ActiveBackButton = button;
}

void GamepadMenuManager::RemoveBackButton() {
    ActiveBackButton = nullptr;
}

void GamepadMenuManager::FocusButton(engine::Button* button) {
    if (GamepadEnabled && button) ForceFocus(button);
}

void GamepadMenuManager::ForceFocus(engine::Button* button) {
    engine::EventSystem* es = Events();
    if (es && button && button->gameObject()->activeInHierarchy()) {
        es->SetSelectedGameObject(button->gameObject());
    }
}

void GamepadMenuManager::FocusLatestStoryButton() {
    const int level = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL);
    // Levels count from 1 and the list from 0, so level 3 focuses StageButtons[2]. A level outside
    // 1 to 12, or past the end of the list, leaves the focus alone.
    if (level >= 1 && level <= 12 && level <= static_cast<int>(StageButtons.size())) {
        FocusButton(StageButtons[static_cast<size_t>(level - 1)].get());
    }
    // Comes second so that in demo mode the first stage replaces the choice made above.
    if (GameSettings::DemoMode && !StageButtons.empty()) FocusButton(StageButtons[0].get());
}

void GamepadMenuManager::FocusScrollbar(engine::Scrollbar* scrollbar) {
    engine::EventSystem* es = Events();
    if (GamepadEnabled && es && scrollbar) es->SetSelectedGameObject(scrollbar->gameObject());
}

void GamepadMenuManager::FocusInputField(engine::InputField* field) {
    engine::EventSystem* es = Events();
    if (GamepadEnabled && es && field) {
        es->SetSelectedGameObject(field->gameObject());
        field->ActivateInputField();
    }
}

// The shared setting must change along with the member, since Update reloads the member from it
// each frame and would undo a change made to the member alone.
void GamepadMenuManager::SetGamepadControlState(bool state) {
    GameSettings::EnableGamepadMenu = state;
    GamepadEnabled = state;
    if (engine::EventSystem* es = Events()) es->focusFrame.enabled = state && !IsInPS4Lobby;
}

void GamepadMenuManager::ForceFocusOnActive() {
    engine::EventSystem* es = Events();
    if (!es) return;
    engine::GameObject* focused = es->currentSelectedGameObject();
    // Steps in when nothing is selected or the selected object has been hidden, as when its panel
    // closes. If no button below qualifies, the selection stays as it was.
    if (focused && focused->activeInHierarchy()) return;
    // The first active button of the scene, by the order the scene made them.
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) {
        if (b->gameObject()->activeInHierarchy() && b->gameObject()->tag != kIgnoreTag &&
            b->IsInteractable()) {
            es->SetSelectedGameObject(b->gameObject());
            return;
        }
    }
}

void GamepadMenuManager::PlaceIndicator() {
    engine::EventSystem* es = Events();
    if (!es) return;
    // Returning here also skips UpdateTooltip, so an element already hovered keeps its hover until
    // gamepad mode returns or the component is disabled.
    if (!GamepadEnabled || IsInPS4Lobby) {
        es->focusFrame.enabled = false;
        return;
    }
    es->focusFrame.enabled = true;
    if (engine::GameObject* focused = es->currentSelectedGameObject()) UpdateTooltip(focused);
}

// HoverRoutine updates OldIndicatorParent, not this method. A new selection therefore takes the
// lower path first, hiding the tooltip and leaving the old element, and gets its enter in an
// Update after the routine has caught up.
void GamepadMenuManager::UpdateTooltip(engine::GameObject* focused) {
    if (focused == OldIndicatorParent.get()) {
        // The focus has settled: its hover behaviour runs, once, with its exit to come.
        engine::GameObject* target = HoverTarget(focused);
        // Without this comparison the enter event would be sent again on each frame the focus
        // rests.
        if (_entered.get() != target) {
            if (_entered) SendExit(_entered.get());
            _entered = target;
            SendEnter(target);
        }
        return;
    }
    if (ToolTipMan) ToolTipMan->HideToolTip();
    if (_entered) {
        SendExit(_entered.get());
        _entered = nullptr;
    }
}

void GamepadMenuManager::Update() {
    GamepadEnabled = GameSettings::EnableGamepadMenu;
    ForceFocusOnActive();
    PlaceIndicator();
    // Tried once, after ForceFocusOnActive, so a start button replaces the fallback chosen there.
    // The flag is set even when none of them was active.
    if (!firstUpdate) {
        for (auto& b : StartButtons) {
            if (b && b->gameObject()->activeInHierarchy()) {
                ForceFocus(b.get());
                break;
            }
        }
        firstUpdate = true;
    }
    // Escape always goes back; the pad's back button does in gamepad mode (it switches the
    // mode on first, below, so a pad player's first press counts too).
    const bool padBack = engine::Input::GetKeyDown("joystick button 1");
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        // UseBackButton does nothing in mouse mode, so the member is raised for this one call and
        // then put back; the shared setting is not touched.
        const bool was = GamepadEnabled;
        GamepadEnabled = true;
        UseBackButton();
        GamepadEnabled = was;
    }

    // Mouse mode: only a real movement counts; the first frame only learns where it is.
    const engine::Vector3 mouse = engine::Input::mousePosition();
    if (!_haveMouse) {
        OldMousePosition = mouse;
        _haveMouse = true;
    } else {
        const engine::Vector3 d = mouse - OldMousePosition;
        // The squared length is compared, so 1e-10 means a movement of 0.00001 units. The stored
        // position stays put below that, so tiny drifts add up until they count.
        if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) {
            OldMousePosition = mouse;
            SetGamepadControlState(false);
        }
    }
    // Checked after the mouse, so when both move in the same frame gamepad mode wins.
    const bool stick = std::fabs(engine::Input::GetAxis("Horizontal")) > 0.6f ||
                       std::fabs(engine::Input::GetAxis("Vertical")) > 0.6f;
    if (stick || padBack || engine::Input::GetKeyDown("joystick button 0")) {
        SetGamepadControlState(true);
    }
    // Must follow the mode switch above, because UseBackButton tests GamepadEnabled.
    if (padBack) UseBackButton();
}

// Waits in real time, so the pulse and the focus sound go on even when game time is paused.
engine::Routine GamepadMenuManager::HoverRoutine() {
    while (true) {
        engine::EventSystem* es = Events();
        if (GamepadEnabled && es) {
            const float t = engine::Time::realtimeSinceStartup() * 5.0f;
            // Folds time into a wave that rises from 0 to 1 and falls back every 0.4 seconds: at
            // 0.1 s m is 0.5 and p is 0.5, at 0.2 s p is 1, at 0.3 s m is 1.5 and p is 0.5 again.
            // The padding factor is 1 + 0.3p, so a base of 6 swings between 6 and 7.8.
            const float m = std::fmod(t, 2.0f);
            const float p = m <= 1.0f ? m : 2.0f - m;
            es->focusFrame.padding = _baseFramePadding * (1.0f + 0.015f * p * 20.0f);
            engine::GameObject* parent = es->currentSelectedGameObject();
            // With no earlier element to compare, the selection is adopted silently, so opening a
            // menu does not start with the sound.
            if (!OldIndicatorParent) OldIndicatorParent = parent;
            if (parent != OldIndicatorParent.get()) {
                if (OldIndicatorParent) {
                    OldIndicatorParent->transform()->set_localRotation(
                        engine::Quaternion::identity());
                }
                // This marks the focus as settled for UpdateTooltip. A cleared selection counts as
                // a move as well, and the one after it is then adopted without a sound.
                OldIndicatorParent = parent;
                AudioManager::PlaySound(SOUNDTYPE::UISelect, false, {}, 0.3f);
            }
        }
        co_await engine::WaitForSecondsRealtime{0.02f};
    }
}
