#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// A bar with a handle whose length is `size` (0..1 of the bar) at `value` (0..1; for a vertical
// bar 0 is the bottom). Dragging the handle moves it; clicking beside it pages by its size; the
// keyboard and pads step it along its direction. `numberOfSteps` > 1 snaps the value.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    int numberOfSteps = 0;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void set_value(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void set_size(float s);

    void UpdateVisuals();
    void OnEnable() override;
    void LateUpdate() override { UpdateVisuals(); }
    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnMove(AxisEventData& e) override;

private:
    void Set(float v, bool notify);
    RectTransform* track() const;
    float PointerAlong(const PointerEventData& e) const;  // 0..1 along the track
    bool horizontal() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    float value_ = 0.0f;
    float size_ = 0.2f;
    float grab_ = 0.0f;  // where on the handle the drag took hold, 0..1 of the track
    bool dragging_ = false;
};

}  // namespace engine
