#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

// The progress bar lying on the floor below a station: a value between 0 and `maxValue`, a fill
// that stretches to it in the run's colour, and whether it shows.
class FloorProgressBar : public engine::Behaviour {
public:
    float maxValue = 1.0f;
    // The bar's back and its tinted fill (children of this object); either may be absent.
    engine::Ref<engine::SpriteRenderer> Back;
    engine::Ref<engine::SpriteRenderer> Fill;
    // Full length of the fill in world units.
    float Length = 0.8f;

    float value() const { return _value; }
    // Kept within 0 and maxValue.
    void set_value(float v);
    void SetFillColor(const engine::Color& c);
    engine::Color fillColor() const { return _fillColor; }
    bool shown() const;
    void SetShown(bool on);

    void LateUpdate() override;

private:
    float _value = 0.0f;
    engine::Color _fillColor = engine::Color::white();
};
