#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class WorldProgressBar;
}

// A station's progress: a value between 0 and `maxValue`, the run's colour and whether it
// shows, drawn by the engine's world-space bar hanging over the station. The bar shows while
// this object is active.
class FloorProgressBar : public engine::Behaviour {
public:
    float maxValue = 1.0f;
    // The drawing; may be absent (the value still counts).
    engine::Ref<engine::WorldProgressBar> View;

    float value() const { return _value; }
    // Kept within 0 and maxValue.
    void set_value(float v);
    void SetFillColor(const engine::Color& c);
    engine::Color fillColor() const { return _fillColor; }
    bool shown() const;
    void SetShown(bool on);

    void LateUpdate() override;

private:
    void Refresh();

    float _value = 0.0f;
    engine::Color _fillColor = engine::Color::white();
};
