/*
 * Turns polled mouse, button and axis input into calls on the event interfaces. Each frame the
 * current system brings layout up to date, finds the topmost graphic under the pointer, updates
 * hover, then handles press, drag, release and scroll, and lastly sends navigation events to the
 * selected object. One PointerEventData, pointer_, lives across frames and carries the press
 * target, drag target and click state from Press to Release. Handlers run in the middle of these
 * steps and may change the selection or disable the system, so several values are read again after
 * a call.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UISystem.h"

namespace engine {

EventSystem* EventSystem::current() {
    UISystem* ui = UISystem::TryCurrent();
    return ui ? ui->eventSystem() : nullptr;
}

void EventSystem::OnEnable() { UISystem::Current().Register(this); }

void EventSystem::OnDisable() {
    // The UISystem may already be gone when this runs, hence the null check.
    if (UISystem* ui = UISystem::TryCurrent()) ui->Unregister(this);
    // Let go of what the pointer held.
    for (auto& h : hovered_) {
        if (h) ExecuteEvents::Execute<IPointerExitHandler>(h, [&](IPointerExitHandler* x) { x->OnPointerExit(pointer_); });
    }
    // With the list empty, Hover treats whatever lies under the pointer as new after a later
    // enable and sends enter events again.
    hovered_.clear();
    pointer_.pointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
    pointer_.dragging = false;
}

void EventSystem::Start() {
    // A selection made before Start is kept.
    if (firstSelectedGameObject && !selected_) SetSelectedGameObject(firstSelectedGameObject);
}

void EventSystem::Update() {
    // Several systems can be enabled at once; only the current one processes, so a press is not
    // handled twice.
    if (current() == this) Process();
}

GameObject* EventSystem::pointerOverObject() const {
    return hovered_.empty() ? nullptr : hovered_.front().get();
}

// Swaps the selection and notifies both sides; null just clears it. Calls made from inside
// OnSelect or OnDeselect are refused with a warning, since selecting_ is set while those handlers
// run.
void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selecting_) {
        Debug::LogWarning("Attempting to select '" + (go ? go->name : std::string("nothing")) +
                          "' while already selecting an object");
        return;
    }
    if (go == selected_.get()) return;
    selecting_ = true;
    BaseEventData e;
    e.eventSystem = this;
    GameObject* old = selected_.get();
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler* h) { h->OnDeselect(e); });
    // Assigned between the two events, so the old object still counts as selected during its
    // OnDeselect and the new one already does during its OnSelect.
    selected_ = go;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler* h) { h->OnSelect(e); });
    selecting_ = false;
}

void EventSystem::Process() {
    // Layout comes first so that the raycast tests this frame's rectangles.
    UISystem::Current().UpdateLayout();
    ProcessPointer();
    ProcessNavigation();
}

// ---------------------------------------------------------------- the pointer

void EventSystem::ProcessPointer() {
    Vector3 m = Input::mousePosition();
    Vector2 screen{m.x, m.y};
    Vector2 logical = Display::ScreenToLogical(screen);
    pointer_.eventSystem = this;
    // The first frame has no earlier position, so its delta is zero instead of a jump from the
    // origin.
    pointer_.delta = havePointer_ ? logical - pointer_.logicalPosition : Vector2{};
    pointer_.position = screen;
    pointer_.logicalPosition = logical;
    pointer_.used = false;
    havePointer_ = true;

    std::vector<Graphic*> hits = UISystem::Current().Raycast(logical);
    GameObject* over = hits.empty() ? nullptr : hits.front()->gameObject();
    // Hover runs before Press, so an element gets its enter event before its down event.
    Hover(over);

    if (Input::GetMouseButtonDown(0)) Press(over);
    // Dragging.
    if (pointer_.pointerDrag && Input::GetMouseButton(0)) {
        GameObject* drag = pointer_.pointerDrag;
        if (!pointer_.dragging) {
            // Distance from the press point in logical pixels. Pressed at (100, 100) and now at
            // (106, 108), the pointer has moved 10, which just reaches the default threshold.
            float moved = (logical - pointer_.pressPosition).magnitude();
            if (!pointer_.useDragThreshold || moved >= pixelDragThreshold) {
                pointer_.dragging = true;
                ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(pointer_); });
                // A drag that starts on something else than the press cancels the click.
                if (pointer_.pointerPress && pointer_.pointerPress != pointer_.pointerDrag) {
                    GameObject* press = pointer_.pointerPress;
                    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(pointer_); });
                    pointer_.eligibleForClick = false;
                    pointer_.pointerPress = nullptr;
                }
            }
        }
        // pointerDrag is tested again because OnBeginDrag may have led to it being cleared, as
        // disabling this system does. A pointer at rest sends no drag event.
        if (pointer_.dragging && pointer_.pointerDrag && pointer_.delta.sqrMagnitude() > 0.0f) {
            ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler* h) { h->OnDrag(pointer_); });
        }
    }
    if (Input::GetMouseButtonUp(0)) Release(over);

    Vector2 scroll = Input::mouseScrollDelta();
    if (over && scroll.sqrMagnitude() > 0.0f) {
        pointer_.scrollDelta = scroll;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler* h) { h->OnScroll(pointer_); });
        // Reset because pointer_ is reused; later events would otherwise still carry this scroll.
        pointer_.scrollDelta = {};
    }
}

// Compares the old and new chains of element plus parents and notifies only the difference. Moving
// from button A to button B in the same panel exits A and enters B, while the panel hears nothing.
void EventSystem::Hover(GameObject* over) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = over; g; g = g->ParentObject()) chain.emplace_back(g);
    auto contains = [](const std::vector<Ref<GameObject>>& v, GameObject* g) {
        return std::any_of(v.begin(), v.end(), [g](const Ref<GameObject>& r) { return r.get() == g; });
    };
    pointer_.pointerEnter = over;
    std::vector<Ref<GameObject>> old = hovered_;
    // Stored before any handler runs, and the loops walk local copies, so a handler that leads to
    // hovered_ being cleared does not disturb the iteration.
    hovered_ = chain;
    for (const Ref<GameObject>& g : old) {
        if (g && !contains(chain, g.get())) {
            ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler* h) { h->OnPointerExit(pointer_); });
        }
    }
    for (const Ref<GameObject>& g : chain) {
        if (g && !contains(old, g.get())) {
            ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler* h) { h->OnPointerEnter(pointer_); });
        }
    }
}

// Begins a press: settles the selection, then chooses the press and drag targets, which may be
// different objects, such as a button inside a draggable list. Both stay in pointer_ until
// Release.
void EventSystem::Press(GameObject* over) {
    pointer_.pressPosition = pointer_.logicalPosition;
    pointer_.eligibleForClick = true;
    pointer_.dragging = false;
    pointer_.useDragThreshold = true;
    pointer_.button = PointerEventData::InputButton::Left;
    // Pressing anywhere but the selected object takes the selection away (a widget pressed
    // selects itself).
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get()) {
        SetSelectedGameObject(nullptr);
    }
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler* h) { h->OnPointerDown(pointer_); });
    // An object that handles clicks but not downs still becomes the press target, as Release needs
    // one to send a click.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    double now = Time::realtimeSinceStartupAsDouble();
    // The gap is measured from the previous press on the same object. Presses at 1.0, 1.2 and 1.4
    // seconds count 1, 2 and 3; one at 1.8 starts again at 1.
    if (press && lastClicked_.get() == press && now - lastClickTime_ < 0.3) {
        ++pointer_.clickCount;
    } else {
        pointer_.clickCount = 1;
    }
    lastClickTime_ = now;
    lastClicked_ = press;
    pointer_.pointerPress = press;
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    pointer_.pointerDrag = drag;
    if (drag) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(pointer_); });
    }
}

// Ends the press in a fixed order: up, click, then end of drag. The targets are cleared last
// because the handlers read them through pointer_.
void EventSystem::Release(GameObject* over) {
    GameObject* press = pointer_.pointerPress;
    if (press) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(pointer_); });
        GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // The click handler found under the pointer now must be the pressed object, so sliding off
        // before letting go gives an up without a click.
        if (pointer_.eligibleForClick && click == press) {
            ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler* h) { h->OnPointerClick(pointer_); });
        }
    }
    if (pointer_.dragging && pointer_.pointerDrag) {
        GameObject* drag = pointer_.pointerDrag;
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler* h) { h->OnEndDrag(pointer_); });
    }
    pointer_.pointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
}

// ---------------------------------------------------------------- keys and pads

void EventSystem::ProcessNavigation() {
    if (!sendNavigationEvents) return;
    GameObject* sel = selected_.get();
    BaseEventData e;
    e.eventSystem = this;
    // A text field that was typing this frame keeps the keys, even the one that closed it.
    auto* field = sel ? sel->GetComponent<InputField>() : nullptr;
    bool typing = field && field->isFocused();
    if (sel) ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, [&](IUpdateSelectedHandler* h) { h->OnUpdateSelected(e); });
    if (typing) return;
    // Read again, since OnUpdateSelected may have changed the selection.
    sel = selected_.get();
    if (sel && Input::GetButtonDown("Submit")) {
        ExecuteEvents::Execute<ISubmitHandler>(sel, [&](ISubmitHandler* h) { h->OnSubmit(e); });
        return;
    }
    if (sel && Input::GetButtonDown("Cancel")) {
        ExecuteEvents::Execute<ICancelHandler>(sel, [&](ICancelHandler* h) { h->OnCancel(e); });
        return;
    }
    Vector2 raw{Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")};
    // Each axis is tested alone: with the default 0.6, a push of (0.5, 0.5) is ignored. Zeroing
    // lastMove_ makes the next push count as new.
    if (std::fabs(raw.x) < moveDeadZone && std::fabs(raw.y) < moveDeadZone) {
        consecutiveMoves_ = 0;
        lastMove_ = {};
        return;
    }
    double now = Time::unscaledTime();
    // Positive when the two pushes are less than 90 degrees apart; going from right to up gives 0
    // and so counts as a new push.
    bool sameWay = Vector2::Dot(raw, lastMove_) > 0.0f;
    bool allow = !sameWay;  // a new push moves at once
    if (!allow) {
        // With the defaults a held direction steps at 0, 0.5, 0.6 and 0.7 seconds. The floor of 1
        // keeps a zero rate from dividing by zero.
        double wait = consecutiveMoves_ == 1 ? repeatDelay : 1.0 / std::max(1.0f, inputActionsPerSecond);
        allow = now >= lastMoveTime_ + wait;
    }
    if (!allow) return;
    AxisEventData a;
    a.eventSystem = this;
    a.moveVector = raw;
    // The stronger axis wins, and an exact diagonal goes to the horizontal one.
    if (std::fabs(raw.x) >= std::fabs(raw.y)) {
        a.moveDir = raw.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    } else {
        a.moveDir = raw.y > 0 ? MoveDirection::Up : MoveDirection::Down;
    }
    if (!sameWay) consecutiveMoves_ = 0;
    ++consecutiveMoves_;
    lastMoveTime_ = now;
    lastMove_ = raw;
    if (!sel) {
        // Nothing selected yet: the first push selects the starting object.
        if (firstSelectedGameObject && firstSelectedGameObject->activeInHierarchy()) {
            SetSelectedGameObject(firstSelectedGameObject);
        }
        return;
    }
    ExecuteEvents::Execute<IMoveHandler>(sel, [&](IMoveHandler* h) { h->OnMove(a); });
}

}  // namespace engine
