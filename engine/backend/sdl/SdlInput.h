#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/backend/sdl/SdlGamepads.h"
#include "engine/core/Vector2.h"

union SDL_Event;

namespace engine {

class Engine;
class SdlHost;

struct SdlInputOptions {
    // False while a replay drives the input: the window's own keys, mouse, touches and pads
    // are ignored and only the pointer's visibility is applied.
    bool liveInput = true;
    bool gamepads = true;
    SdlGamepadOptions pads;
};

// The desktop backend's input: turns the window's keyboard, mouse, touch and focus events and
// the game controllers (SdlGamepads) into InputFeed events, and shows or hides the pointer over
// the window as Cursor.visible says at the end of every frame. Positions are window pixels with
// the origin at the bottom left (the renderer's logical size when one is set). It must not
// outlive its host or its engine.
class SdlInput {
public:
    SdlInput(Engine& engine, SdlHost& host, SdlInputOptions options = {});
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Null without live input or when SDL has no controller support.
    SdlGamepads* gamepads() const { return pads_.get(); }

    void HandleEvent(const SDL_Event& event);

private:
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromNormalized(float x, float y) const;
    int FingerNumber(std::int64_t sdlFinger, bool create);

    Engine& engine_;
    SdlHost& host_;
    SdlInputOptions options_;
    std::unique_ptr<SdlGamepads> pads_;
    std::map<std::int64_t, int> fingers_;  // SDL finger id -> our small finger number
    int handler_ = 0;
    int system_ = 0;
    int cursorShown_ = -1;  // -1 before the first frame applied it
};

}  // namespace engine
