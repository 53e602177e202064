#include "game/presentation/getRectsetRect.h"

#include "engine/ui/RectTransform.h"

void getRectsetRect::Awake() {
    if (!getRT || !setRT) return;
    // An element pinned at one point is as large as its size; a stretched one's size is known
    // from its last layout.
    const bool pinned = getRT->anchorMin() == getRT->anchorMax();
    const engine::Vector2 size = pinned ? getRT->sizeDelta() : getRT->rect().size();
    setRT->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    setRT->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}
