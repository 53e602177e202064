#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Selectable;

// How the keyboard and pads move the selection away from a widget: to the nearest widget in the
// pushed direction (automatic; horizontal or vertical only), to the neighbours named here
// (explicit), or not at all (none). With `wrapAround`, a push past the last widget in a direction
// goes round to the furthest one the other way.
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    bool wrapAround = false;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

}  // namespace engine
