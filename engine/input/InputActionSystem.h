#pragma once

#include <memory>
#include <vector>

namespace engine {

class Engine;
class InputAction;

// Updates the engine's enabled actions at the start of each frame, after the input snapshot.
class InputActionSystem {
public:
    static InputActionSystem& Of(Engine& engine);

    // The list enabled actions put themselves on (actions hold it weakly, so an action may
    // outlive its engine).
    const std::shared_ptr<std::vector<InputAction*>>& enabledActions() const { return enabled_; }
    void Update();

private:
    Engine* engine_ = nullptr;
    std::shared_ptr<std::vector<InputAction*>> enabled_ = std::make_shared<std::vector<InputAction*>>();
};

}  // namespace engine
