#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/presentation/UIActionBase.h"

namespace engine {
class RectTransform;
}

// Moves and resizes an element: TargetObject when set, otherwise every active element below
// the given one (itself included) named exactly ElementName. Each gets the local position
// NewLocalPosition and the rectangle size NewSize (in layout units; its scale is left alone).
class UIElementResize : public UIActionBase {
public:
    engine::Ref<engine::RectTransform> TargetObject;
    std::string ElementName;
    engine::Vector3 NewLocalPosition;
    engine::Vector2 NewSize;
    void Action(engine::Transform* parent) override;

private:
    void Resize(engine::RectTransform* rt) const;
};
