#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"

namespace engine {

class Canvas;
class Image;
class Transform;

// A progress bar hanging over an object on the floor (a station's brewing, a customer's
// patience): a world-space canvas with a back and a fill that grows from the left with `value`
// (0..1). It is a child of the object, so it goes and hides with it.
//
//     auto* bar = WorldProgressBar::Create(station->transform());
//     bar->SetValue(progress);            // every frame, or when it changes
//     bar->SetTint(Color::green());  bar->Show(false);
class WorldProgressBar : public Behaviour {
public:
    // Logical pixels between the back's edge and the fill.
    static constexpr float kPadding = 2.0f;

    // A bar of `size` logical pixels centred `offset` world units from `target` (+z is up the
    // screen), shown, empty, in plain colours until SetSprites.
    static WorldProgressBar* Create(Transform* target, Vector3 offset = {0.0f, 0.0f, 0.8f},
                                    Vector2 size = {72.0f, 12.0f});

    float value() const { return value_; }
    void SetValue(float value);  // clamped to 0..1
    void SetTint(const Color& fill);
    void SetBackColor(const Color& back);
    // Pictures for the back and the fill (sliced when they carry border insets).
    void SetSprites(std::shared_ptr<Sprite> back, std::shared_ptr<Sprite> fill);
    void Show(bool visible);
    bool visible() const;

    Canvas* canvas() const { return canvas_.get(); }
    Image* back() const { return back_.get(); }
    Image* fill() const { return fill_.get(); }

private:
    Ref<Canvas> canvas_;
    Ref<Image> back_;
    Ref<Image> fill_;
    float value_ = 0.0f;
};

}  // namespace engine
