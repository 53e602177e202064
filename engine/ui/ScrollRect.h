#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A scroll view: `content` moves inside `viewport` (give the viewport a RectMask2D to clip) by
// dragging, the mouse wheel, its scrollbars or code. The normalized position runs from 0 to 1 on
// each axis; vertically 1 is the top. Clamped movement stops at the content's edges; elastic
// lets it overshoot while dragged and springs back; inertia keeps it gliding after a flick.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this element's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 20.0f;  // canvas units per wheel notch
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    UIEvent<Vector2> onValueChanged;
    Vector2 velocity;

    Vector2 normalizedPosition();
    void set_normalizedPosition(Vector2 p);
    float horizontalNormalizedPosition();
    void set_horizontalNormalizedPosition(float v);
    float verticalNormalizedPosition();
    void set_verticalNormalizedPosition(float v);
    void StopMovement() { velocity = {}; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

private:
    RectTransform* view();
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 p);
    void SetNormalized(float v, int axis);
    float Normalized(int axis) const;
    void UpdateScrollbars();
    void Watch(Scrollbar* bar, int axis);

    Rect viewBounds_;
    Rect contentBounds_;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
    bool dragging_ = false;
    bool haveBounds_ = false;
    Vector2 lastNotified_{-1.0f, -1.0f};
    Ref<Scrollbar> watchedH_, watchedV_;
    int listenerH_ = 0, listenerV_ = 0;
    bool updatingBars_ = false;
};

}  // namespace engine
