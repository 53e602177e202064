#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

// A switch of the demo build: in demo mode the button on its own object stops reacting (when
// disableButon is set), some objects are shown and others hidden. Outside demo mode it changes
// nothing.
class DemoButtonController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> enabledDemoObjects;
    std::vector<engine::Ref<engine::GameObject>> disabledDemoObjects;
    bool disableButon = true;

    void Start() override;
};
