#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class Engine;

// The one way input reaches the engine: every source (the SDL backend, a scripted source, a
// replay, a bot) hands its events to the feed, which applies them to the InputState and the
// GamepadRegistry and shows them to the observers (a recorder) together with the frame in which
// they are first seen.
class InputFeed {
public:
    using Observer = std::function<void(long long frame, const InputEvent&)>;

    static InputFeed& Of(Engine& engine);
    static InputFeed& Current();

    // Applies the event. For PadAdded it returns the device id the registry gave the pad (and
    // the observers see that id); 0 otherwise.
    int Deliver(InputEvent event);
    // The frame in which an event delivered now is first seen.
    long long nextFrame() const;

    int AddObserver(Observer observer);
    void RemoveObserver(int id);

private:
    Engine* engine_ = nullptr;
    std::vector<std::pair<int, Observer>> observers_;
    int nextObserver_ = 1;
};

}  // namespace engine
