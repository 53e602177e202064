#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Display.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;
class DrawList;
class RectTransform;

// Where a graphic is drawn this frame: the opacity of its groups and the clip of its masks.
struct UIDrawContext {
    float alpha = 1.0f;
    bool clipped = false;
    Rect clip;  // logical pixels
    int sortingOrder = 0;
};

// Maps a point of an element's local rectangle to the logical frame.
struct LocalToLogical {
    Vector3 origin, ax, ay;
    explicit LocalToLogical(const RectTransform& rt);
    Vector2 operator()(float x, float y) const {
        return {origin.x + ax.x * x + ay.x * y,
                static_cast<float>(Display::kLogicalHeight) - (origin.y + ax.y * x + ay.y * y)};
    }
};

// Something the user interface draws in its element's rectangle: an image or a text. Widgets
// tint it by their state (a colour faded in over a short time, on real time so paused menus
// still react).
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Fades the widget tint to `target` over `duration` seconds.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    Color tint() const;
    // color x tint x the groups' opacity.
    Color FinalColor(const UIDrawContext& ctx) const;

    void Awake() override;
    // Adds this graphic's triangles and draw record.
    virtual void Populate(DrawList& out, const UIDrawContext& ctx) = 0;
    // Whether a logical point hits it (its rectangle by default).
    virtual bool HitTest(Vector2 logical) const;
    // The size it wants in a layout (-1: none).
    virtual Vector2 preferredSize() const { return {-1.0f, -1.0f}; }

private:
    mutable RectTransform* rect_ = nullptr;
    Color tintFrom_ = Color::white();
    Color tintTo_ = Color::white();
    double fadeStart_ = 0.0;
    float fadeDuration_ = 0.0f;
    bool fadeUnscaled_ = true;
};

}  // namespace engine
