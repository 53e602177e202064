/*
 * Applies each event to the input state or the pad registry of one engine, then tells the
 * observers what was applied and in which frame it shows. The feed is created on first use and
 * kept as a service of the engine, so its sources share it.
 */
#include "engine/input/InputFeed.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/GamepadRegistry.h"
#include "engine/input/InputState.h"

namespace engine {

InputFeed& InputFeed::Of(Engine& engine) {
    if (InputFeed* f = engine.Service<InputFeed>()) return *f;
    InputFeed* f = engine.SetService(std::make_shared<InputFeed>());
    // Deliver and nextFrame dereference this, so a feed must be obtained through Of.
    f->engine_ = &engine;
    return *f;
}

InputFeed& InputFeed::Current() { return Of(Engine::Current()); }

long long InputFeed::nextFrame() const { return InputState::Of(*engine_).snapshotFrame() + 1; }

int InputFeed::Deliver(InputEvent e) {
    using T = InputEvent::Type;
    InputState& s = InputState::Of(*engine_);
    int result = 0;
    switch (e.type) {
        case T::Key: s.SetKey(e.key, e.down); break;
        case T::MouseButton: s.SetMouseButton(e.index, e.down); break;
        case T::MouseMove: s.SetMousePosition({e.position.x, e.position.y, 0.0f}); break;
        case T::Scroll: s.AddScroll(e.position); break;
        case T::Focus:
            s.SetFocus(e.down);
            if (!e.down) {
                // Pads held while the window goes away would otherwise stay held.
                if (GamepadRegistry* r = engine_->Service<GamepadRegistry>()) r->NeutralizeAll();
            }
            break;
        case T::TouchDown: s.TouchDown(e.index, e.position); break;
        case T::TouchMove: s.TouchMove(e.index, e.position); break;
        case T::TouchUp: s.TouchUp(e.index, e.position); break;
        case T::PadAdded:
            result = GamepadRegistry::Of(*engine_).Connect(e.name, e.product);
            // Later button and axis events name the pad by this id, so observers need it too.
            e.index = result;
            break;
        case T::PadRemoved: GamepadRegistry::Of(*engine_).Disconnect(e.index); break;
        case T::PadButton: GamepadRegistry::Of(*engine_).SetButton(e.index, e.button, e.down); break;
        case T::PadAxis: GamepadRegistry::Of(*engine_).SetAxis(e.index, e.axis, e.value); break;
    }
    if (!observers_.empty()) {
        long long frame = nextFrame();
        // Observers may add or remove observers while they run. One removed in this round is still
        // called; one added starts with the next event.
        auto copy = observers_;
        for (auto& [id, fn] : copy) fn(frame, e);
    }
    return result;
}

int InputFeed::AddObserver(Observer observer) {
    observers_.emplace_back(nextObserver_, std::move(observer));
    // Ids count up and are not reused, so a stale id removes nothing.
    return nextObserver_++;
}

void InputFeed::RemoveObserver(int id) {
    std::erase_if(observers_, [id](const auto& o) { return o.first == id; });
}

}  // namespace engine
