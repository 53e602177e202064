#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Text;
}

// Keeps ShadowText a drop shadow of SourceText: the same content always, and, with
// AutoUpdatePosition, the source's world position plus PositionOffset.
class TextShadow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> SourceText;
    engine::Ref<engine::Text> ShadowText;
    bool AutoUpdatePosition = false;
    engine::Vector3 PositionOffset;

    void Update() override;

private:
    void UpdateShadow();

    std::string _currentText;
    engine::Vector3 _currentPosition;
    bool _seen = false;
};
