/*
 * Creates one action system per engine on first use and has it update the enabled actions at each
 * frame start.
 */
#include "engine/input/InputActionSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputAction.h"

namespace engine {

InputActionSystem& InputActionSystem::Of(Engine& engine) {
    if (InputActionSystem* s = engine.Service<InputActionSystem>()) return *s;
    InputActionSystem* s = engine.SetService(std::make_shared<InputActionSystem>());
    s->engine_ = &engine;
    engine.AddSystem(FramePhase::FrameStart, FrameOrder::InputActions, [s] { s->Update(); });
    return *s;
}

void InputActionSystem::Update() {
    // Callbacks may enable, disable or destroy actions while the list is walked.
    const std::vector<InputAction*> copy = *enabled_;
    for (InputAction* a : copy) {
        // The live list is searched again for each action, so one removed by an earlier callback
        // is skipped; one added meanwhile waits for the next Update.
        if (std::find(enabled_->begin(), enabled_->end(), a) != enabled_->end()) a->Update(*engine_);
    }
}

}  // namespace engine
