#pragma once

#include "engine/core/Component.h"

namespace engine {

// Settings shared by an element and everything below it: opacity, whether its widgets react,
// and whether it catches the pointer. Groups multiply down the hierarchy unless one ignores its
// parents.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
