#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything below its element to the element's rectangle (what a scroll view's viewport
// uses); the pointer does not reach clipped parts either.
class RectMask2D : public Behaviour {};

}  // namespace engine
