#pragma once

#include "engine/core/Component.h"

namespace engine {

// On the main camera: the frame is scaled to the window smoothly instead of by whole pixels.
// Switch with `enabled`.
class Antialiasing : public Behaviour {};

}  // namespace engine
