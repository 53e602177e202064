#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}  // namespace engine

// The shop's message line: says why a purchase was refused (or what a purchase brought) for a
// few seconds of real time, so a paused or slowed game still clears it.
class ShopMessageLine : public engine::Behaviour {
public:
    engine::Ref<engine::Text> MessageText;
    float ShowSeconds = 3.0f;
    engine::Color RefusedColor{1.0f, 0.45f, 0.35f, 1.0f};
    engine::Color InfoColor{0.96f, 0.92f, 0.82f, 1.0f};

    // Shows `text` (already translated); a newer message replaces the one shown.
    void Show(const std::string& text, bool refused);
    void Clear();
    // The message shown now; empty when none is.
    std::string Shown() const;

    void Start() override;

private:
    engine::Routine HideLater(int ticket);
    int ticket_ = 0;
};
