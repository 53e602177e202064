#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Engine;
class Host;
}  // namespace engine

struct InputWiringOptions {
    std::string record;  // --record FILE
    std::string replay;  // --replay FILE
    bool framesGiven = false;  // --frames was given (a replay then does not choose the length)
    std::string scene;   // the scene the run starts in
};

// The input sources of one run: the window's devices (with a window), or a replayed recording
// (headless or in a window), and a recorder when asked. Destroying it finishes the recording.
class InputWiring {
public:
    virtual ~InputWiring() = default;
};

// Chooses and starts the sources for `host` (an SdlHost gets SDL input). A replay also sets the
// run's seed (re-seeding the random generator) and, unless --frames was given, its number of
// frames. Nothing on failure, with a one-line reason in `error`.
std::unique_ptr<InputWiring> StartInput(engine::Engine& engine, engine::Host& host,
                                        const InputWiringOptions& options, std::uint32_t& seed,
                                        long long& maxFrames, std::string& error);
