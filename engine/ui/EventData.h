#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class GameObject;
class EventSystem;

enum class MoveDirection { Left, Up, Right, Down, None };

// What every user-interface event carries.
struct BaseEventData {
    EventSystem* eventSystem = nullptr;
    bool used = false;
    void Use() { used = true; }
    GameObject* selectedObject() const;
};

// A pointer event. `position` is in screen points (window pixels, origin bottom-left, like
// Input::mousePosition); `logicalPosition` is the same point in the 1920 x 1080 frame (origin
// top-left), which is what RectTransform::ContainsLogicalPoint and friends take.
struct PointerEventData : BaseEventData {
    enum class InputButton { Left, Right, Middle };
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 logicalPosition;
    Vector2 delta;          // logical pixels since the last frame
    Vector2 pressPosition;  // logical position where the button went down
    Vector2 scrollDelta;
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;  // widgets that follow the pointer at once turn it off
    Ref<GameObject> pointerEnter;  // what the pointer is over
    Ref<GameObject> pointerPress;  // what took the press
    Ref<GameObject> pointerDrag;   // what is being dragged
};

// A navigation step from the keyboard's arrows or a pad's stick and d-pad.
struct AxisEventData : BaseEventData {
    MoveDirection moveDir = MoveDirection::None;
    Vector2 moveVector;
};

}  // namespace engine
