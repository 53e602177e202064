#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// Sizes its own element to what its contents want (a scroll view's content that grows with its
// list, a label that grows with its text).
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit; true when the size changed.
    bool Apply(RectTransform& rt);
};

}  // namespace engine
