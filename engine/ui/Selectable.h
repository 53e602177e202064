#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Navigation.h"

namespace engine {

class Graphic;
class RectTransform;

// A widget the player can point at, press and select: the base of buttons, toggles, sliders,
// scrollbars, drop-downs and text fields. It tints its target graphic by state (normal,
// highlighted under the pointer, pressed, selected, disabled) and moves the selection on the
// keyboard's and pads' pushes according to its navigation.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    struct SpriteState {
        std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    };

    Navigation navigation;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void set_interactable(bool on);
    // Interactable, and no canvas group above forbids it.
    virtual bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return selected_; }

    // Makes this the event system's selected object.
    void Select();
    Selectable* FindSelectableOnLeft();
    Selectable* FindSelectableOnRight();
    Selectable* FindSelectableOnUp();
    Selectable* FindSelectableOnDown();
    // The best widget in a direction (canvas space, y up), or nullptr.
    Selectable* FindSelectable(Vector3 direction);
    // Every active, enabled widget of the running engine.
    static std::vector<Selectable*> allSelectables();

    RectTransform* rectTransform() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Re-tints when its state changed (the user interface calls this every frame).
    void UpdateVisualState(bool instant = false);

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnMove(AxisEventData& e) override;

protected:
    void Navigate(AxisEventData& e, Selectable* target);
    // A press or submit shows the pressed tint for a moment.
    void FlashPressed();

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
    bool haveState_ = false;
    SelectionState shown_ = SelectionState::Normal;
    std::shared_ptr<Sprite> baseSprite_;
    bool baseSpriteKnown_ = false;
    double flashUntil_ = -1.0;
    bool graphicLooked_ = false;
};

}  // namespace engine
