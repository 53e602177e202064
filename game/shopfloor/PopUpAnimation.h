#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

// The little swell of an item or station that is used: ten steps of +0.02 scale and ten of
// -0.02, one short wait apart (each lasts a frame), then the scale is exactly 1 again. Start it
// on the object's own component so it stops with the object.
engine::Routine PopUpAnimation(engine::Ref<engine::Transform> target);
