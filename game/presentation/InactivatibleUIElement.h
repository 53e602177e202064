#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Greys a group of texts and images out and back: disabled, they take the inactive colours;
// enabled again, the colours they had at creation.
class InactivatibleUIElement : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Text>> ContainedTextElements;
    std::vector<engine::Ref<engine::Image>> ContainedImageElements;
    engine::Color InactiveTextColor{0.5f, 0.5f, 0.5f, 0.5f};
    engine::Color InactiveImageColor{0.5f, 0.5f, 0.5f, 0.5f};

    bool IsDisabled() const { return _isDisabled; }
    void SetDisabled(bool disabled);

    void Awake() override;

private:
    bool _isDisabled = false;
    std::vector<engine::Color> _originalTextColors;
    std::vector<engine::Color> _originalImageColors;
};
