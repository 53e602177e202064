#pragma once

#include <memory>
#include <string>

#include "engine/backend/Backend.h"

namespace engine {

class Engine;
class HeadlessMixer;
class HeadlessRenderDevice;

// The backend without a window or a sound device, for tests, bots and --headless: no events,
// the headless renderer (unwatched: the frames run their layout but carry no triangles; tests
// that look at pictures install a watched one), the headless mixer (it keeps what played),
// and input from a replay or from sources the caller adds (ScriptedInput, BotInput).
class HeadlessBackend : public Backend {
public:
    const char* name() const override { return "headless"; }
    HeadlessMixer& mixer() { return *mixer_; }

private:
    friend std::unique_ptr<HeadlessBackend> MakeHeadlessBackend(Engine&, const BackendOptions&,
                                                                std::string&);
    HeadlessMixer* mixer_ = nullptr;
};

// Installs the headless backend on `engine`; null with a one-line reason in `error` (a replay
// that does not load, a recording that cannot be written).
std::unique_ptr<HeadlessBackend> MakeHeadlessBackend(Engine& engine, const BackendOptions& options,
                                                     std::string& error);

}  // namespace engine
