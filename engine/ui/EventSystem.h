#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/FocusFrame.h"

namespace engine {

class GameObject;

// Turns the player's input into user-interface events, once a frame (in its Update):
// - the pointer: enter and exit as it moves over elements (the topmost element under it, and
//   its parents), down, up, click (down and up on the same element), drag and scroll;
// - the selection: the one selected object (SetSelectedGameObject) gets select and deselect,
//   submit ("Submit" button), cancel ("Cancel") and move events from the "Horizontal" and
//   "Vertical" axes, with key repeat (a first step at once, more after `repeatDelay`, then
//   `inputActionsPerSecond`). A focused text field keeps the keyboard to itself.
class EventSystem : public Behaviour {
public:
    Ref<GameObject> firstSelectedGameObject;
    bool sendNavigationEvents = true;
    float pixelDragThreshold = 10.0f;  // logical pixels before a press becomes a drag
    float repeatDelay = 0.5f;
    float inputActionsPerSecond = 10.0f;
    float moveDeadZone = 0.6f;
    // The frame around the selected widget.
    FocusFrame focusFrame;

    // The running engine's event system (the first enabled one), or nullptr.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);
    bool alreadySelecting() const { return selecting_; }
    // Whether the pointer is over an element that takes it.
    bool IsPointerOverGameObject() const { return hovered_.size() > 0 && hovered_.front(); }
    GameObject* pointerOverObject() const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    // One round of event processing (Update calls it).
    void Process();

private:
    void ProcessPointer();
    void ProcessNavigation();
    void Hover(GameObject* over);
    void Press(GameObject* over);
    void Release(GameObject* over);

    Ref<GameObject> selected_;
    bool selecting_ = false;
    PointerEventData pointer_;
    std::vector<Ref<GameObject>> hovered_;  // what the pointer is over, innermost first
    bool havePointer_ = false;
    Ref<GameObject> lastClicked_;
    double lastClickTime_ = -1.0;
    Vector2 lastMove_;
    double lastMoveTime_ = -1.0;
    int consecutiveMoves_ = 0;
};

}  // namespace engine
