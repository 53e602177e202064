/*
 * Tracks how a widget is being used, shows that on its graphic, and finds the neighbour a
 * direction press should lead to. Pointer and selection events set flags and then ask for a visual
 * update, which derives one state from the flags and acts when it differs from the one shown.
 * Canvas groups on the object and its ancestors take part in that state and are looked up anew at
 * each query. Enabling registers the widget with the UI system, whose list is what the neighbour
 * search runs over.
 */
#include "engine/ui/Selectable.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

RectTransform* Selectable::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Selectable::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    // A graphic assigned beforehand is kept; the widget's own one is the default.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UISystem::Current().Register(this);
    // Forgetting the shown state makes the update below apply the look even if the state is the
    // same as before.
    haveState_ = false;
    UpdateVisualState(true);
}

void Selectable::OnDisable() {
    if (UISystem* ui = UISystem::TryCurrent()) ui->Unregister(this);
    // Cleared so that a widget enabled again does not start out highlighted or pressed.
    pointerInside_ = false;
    pointerDown_ = false;
    haveState_ = false;
    // Back to the plain look, at once.
    if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint) {
        // Set directly, because UpdateVisualState does nothing for an inactive widget.
        g->CrossFadeColor(colors.normalColor * colors.colorMultiplier, 0.0f, true, true);
    }
}

void Selectable::set_interactable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;  // a widget switched off keeps the selection; menus refocus as they like
    UpdateVisualState();
}

// Climbs from this object to the root, and one enabled group that is not interactable switches the
// widget off. A group that ignores its parents ends the climb, but its own interactable flag is
// tested first.
bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    UISystem* ui = UISystem::TryCurrent();
    for (GameObject* g = gameObject(); g; g = g->ParentObject()) {
        // Uses the group lists held by the UI system when there is one, and asks the object itself
        // otherwise.
        for (CanvasGroup* cg : ui ? ui->nodes().Of(g).groups : g->GetComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            if (!cg->interactable) return false;
            if (cg->ignoreParentGroups) return true;
        }
    }
    return true;
}

// The order of the tests is the priority: disabled hides everything, a press hides the selection,
// and the selection hides the pointer's highlight. A running flash counts as a press.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ || Time::realtimeSinceStartupAsDouble() < flashUntil_) {
        return SelectionState::Pressed;
    }
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateVisualState(bool instant) {
    if (!isActiveAndEnabled()) return;
    SelectionState s = currentSelectionState();
    // Makes repeated calls cheap and keeps a running fade from starting over.
    if (haveState_ && s == shown_) return;
    haveState_ = true;
    shown_ = s;
    if (!targetGraphic && !graphicLooked_) {
        // Remembers the search, so a widget without a graphic does not repeat it at each state
        // change.
        graphicLooked_ = true;
        targetGraphic = GetComponent<Graphic>();
    }
    if (transition == Transition::ColorTint) {
        Graphic* g = targetGraphic.get();
        if (!g) return;
        Color c = s == SelectionState::Highlighted ? colors.highlightedColor
                  : s == SelectionState::Pressed   ? colors.pressedColor
                  : s == SelectionState::Selected  ? colors.selectedColor
                  : s == SelectionState::Disabled  ? colors.disabledColor
                                                   : colors.normalColor;
        g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true,
                          true);
    } else if (transition == Transition::SpriteSwap) {
        auto* img = dynamic_cast<Image*>(targetGraphic.get());
        if (!img) return;
        if (!baseSpriteKnown_) {
            // Read once, before the first swap; later the image may already show a state's sprite.
            baseSprite_ = img->sprite;
            baseSpriteKnown_ = true;
        }
        std::shared_ptr<Sprite> sp = s == SelectionState::Highlighted
                                         ? spriteState.highlightedSprite
                                     : s == SelectionState::Pressed  ? spriteState.pressedSprite
                                     : s == SelectionState::Selected ? spriteState.selectedSprite
                                     : s == SelectionState::Disabled ? spriteState.disabledSprite
                                                                     : nullptr;
        // A state without its own sprite shows the base one, which also undoes the previous swap.
        img->sprite = sp ? sp : baseSprite_;
    }
}

void Selectable::FlashPressed() {
    // Lasts for the fade time but at least 0.05 seconds, so a fade time of 0 still gives a visible
    // press. Nothing here ends it: the look returns when UpdateVisualState next runs after that
    // time.
    flashUntil_ = Time::realtimeSinceStartupAsDouble() + std::max(0.05f, colors.fadeDuration);
    UpdateVisualState();
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // Does nothing while a selection is already under way, so a handler reacting to one cannot
    // start another inside it.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

// Returns a copy with the active widgets, including those that are not interactable;
// FindSelectable filters these itself.
std::vector<Selectable*> Selectable::allSelectables() {
    std::vector<Selectable*> out;
    if (UISystem* ui = UISystem::TryCurrent()) {
        for (Selectable* s : ui->selectables()) {
            if (s->isActiveAndEnabled()) out.push_back(s);
        }
    }
    return out;
}

namespace {
// Stretches the direction until its larger part is 1, which lands on the rectangle's border. For a
// 200 by 100 rectangle centred on 0, direction (1, 0.5) gives (100, 25). A direction of almost
// zero gives the centre.
Vector3 PointOnRectEdge(const Rect& r, Vector3 dir) {
    float m = std::max(std::fabs(dir.x), std::fabs(dir.y));
    if (m <= 1e-6f) return {r.center().x, r.center().y, 0};
    dir = dir / m;
    return {r.center().x + r.width * dir.x * 0.5f, r.center().y + r.height * dir.y * 0.5f, 0};
}
}  // namespace

// Scores each candidate by the way from this widget's edge to the candidate's centre and returns
// the best one ahead. Null means that nothing qualified.
Selectable* Selectable::FindSelectable(Vector3 dir) {
    dir = dir.normalized();
    const Transform* t = transform();
    // The edge point is chosen in local space, so the direction is turned back by the widget's
    // rotation first.
    Vector3 localDir = Quaternion::Inverse(t->rotation()) * dir;
    RectTransform* rt = rectTransform();
    Vector3 from = rt ? t->TransformPoint(PointOnRectEdge(rt->rect(), localDir)) : t->position();
    float best = -std::numeric_limits<float>::infinity();
    float furthest = -std::numeric_limits<float>::infinity();
    Selectable* pick = nullptr;
    Selectable* wrapPick = nullptr;  // with wrap-around: the furthest the other way, in line
    for (Selectable* s : allSelectables()) {
        if (s == this || !s->IsInteractable() || s->navigation.mode == Navigation::Mode::None) {
            continue;
        }
        RectTransform* srt = s->rectTransform();
        Vector3 centre = srt ? s->transform()->TransformPoint(
                                   {srt->rect().center().x, srt->rect().center().y, 0})
                             : s->transform()->position();
        Vector3 v = centre - from;
        v.z = 0;
        float dot = Vector3::Dot(dir, v);
        // Behind or exactly sideways: no candidate for a normal move. With wrap-around, those
        // behind are kept as a fallback.
        if (dot <= 0.0f) {
            if (navigation.wrapAround && dot < 0.0f) {
                float across = (v - dir * dot).magnitude();
                // Favours the far end in the same row or column by counting sideways distance
                // twice: 300 behind and 50 across scores 200, and loses to 250 straight behind.
                float score = -dot - 2.0f * across;
                if (score > furthest) {
                    furthest = score;
                    wrapPick = s;
                }
            }
            continue;
        }
        // Equals the cosine of the angle divided by the distance, so near and well-aligned widgets
        // win. With the direction to the right, (100, 0) scores 100 / 10000 = 0.01 and (50, 50)
        // scores 50 / 5000, the same; on a tie the first one found stays.
        float score = dot / std::max(1e-6f, v.sqrMagnitude());
        if (score > best) {
            best = score;
            pick = s;
        }
    }
    return pick ? pick : wrapPick;
}

Selectable* Selectable::FindSelectableOnLeft() {
    // Explicit mode takes the assigned neighbour as it is, even null, and does not search.
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.get();
    if (navigation.mode == Navigation::Mode::Horizontal ||
        navigation.mode == Navigation::Mode::Automatic) {
        // Turned with the widget, so left is its own left; FindSelectable expects a world
        // direction.
        return FindSelectable(transform()->rotation() * Vector3::left());
    }
    return nullptr;
}
Selectable* Selectable::FindSelectableOnRight() {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.get();
    if (navigation.mode == Navigation::Mode::Horizontal ||
        navigation.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform()->rotation() * Vector3::right());
    }
    return nullptr;
}
Selectable* Selectable::FindSelectableOnUp() {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.get();
    // Up and down search in Vertical and Automatic mode; Horizontal and None give null, so the
    // selection stays.
    if (navigation.mode == Navigation::Mode::Vertical ||
        navigation.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform()->rotation() * Vector3::up());
    }
    return nullptr;
}
Selectable* Selectable::FindSelectableOnDown() {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.get();
    if (navigation.mode == Navigation::Mode::Vertical ||
        navigation.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform()->rotation() * Vector3::down());
    }
    return nullptr;
}

void Selectable::Navigate(AxisEventData& e, Selectable* target) {
    // A missing or inactive target leaves the selection alone, which matters for explicit
    // neighbours, as those were not filtered by a search.
    if (target && target->isActiveAndEnabled() && e.eventSystem) {
        e.eventSystem->SetSelectedGameObject(target->gameObject());
    }
}

void Selectable::OnMove(AxisEventData& e) {
    switch (e.moveDir) {
        case MoveDirection::Left:
            Navigate(e, FindSelectableOnLeft());
            break;
        case MoveDirection::Right:
            Navigate(e, FindSelectableOnRight());
            break;
        case MoveDirection::Up:
            Navigate(e, FindSelectableOnUp());
            break;
        case MoveDirection::Down:
            Navigate(e, FindSelectableOnDown());
            break;
        case MoveDirection::None:
            break;
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    UpdateVisualState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    UpdateVisualState();
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable() && navigation.mode != Navigation::Mode::None && e.eventSystem) {
        e.eventSystem->SetSelectedGameObject(gameObject());
    }
    // Set even when the widget is not interactable; currentSelectionState tests for Disabled
    // before it looks at the press.
    pointerDown_ = true;
    UpdateVisualState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Cleared wherever the pointer is by now; the look then falls back to selected, highlighted or
    // normal.
    pointerDown_ = false;
    UpdateVisualState();
}

void Selectable::OnSelect(BaseEventData&) {
    selected_ = true;
    UpdateVisualState();
}

void Selectable::OnDeselect(BaseEventData&) {
    selected_ = false;
    UpdateVisualState();
}

}  // namespace engine
