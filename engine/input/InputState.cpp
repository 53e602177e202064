#include "engine/input/InputState.h"

#include <memory>

#include "engine/core/Engine.h"

namespace engine {

InputState& InputState::Of(Engine& engine) {
    if (InputState* s = engine.Service<InputState>()) return *s;
    InputState* s = engine.SetService(std::make_shared<InputState>());
    engine.AddSystem(FramePhase::FrameStart, -100, [s] { s->BeginFrame(); });
    return *s;
}

InputState& InputState::Current() { return Of(Engine::Current()); }

void InputState::SetKey(KeyCode key, bool down) {
    pending_[Index(key)] = down;
    if (down) pressedSinceFrame_[Index(key)] = true;
}

void InputState::SetMouseButton(int button, bool down) {
    if (button < 0 || button > 2) return;
    SetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button), down);
}

void InputState::SetMousePosition(Vector3 position) { mouse_ = position; }

void InputState::AddScroll(Vector2 delta) { scrollPending_ += delta; }

void InputState::ReleaseAll() {
    pending_.fill(false);
    pressedSinceFrame_.fill(false);
}

void InputState::BeginFrame() {
    previous_ = held_;
    for (size_t i = 0; i < kKeys; ++i) {
        // A tap that began and ended between two frames still reads as one frame held.
        held_[i] = pending_[i] || (pressedSinceFrame_[i] && !previous_[i]);
    }
    pressedSinceFrame_.fill(false);
    scrollFrame_ = scrollPending_;
    scrollPending_ = {};
}

bool InputState::AnyKey() const {
    for (size_t i = 1; i < kKeys; ++i) {
        if (held_[i]) return true;
    }
    return false;
}

bool InputState::AnyKeyDown() const {
    for (size_t i = 1; i < kKeys; ++i) {
        if (held_[i] && !previous_[i]) return true;
    }
    return false;
}

}  // namespace engine
