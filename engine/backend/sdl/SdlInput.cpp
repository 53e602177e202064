/*
 * Feeds the engine's input from the host's SDL events. HandleEvent turns keys, mouse, touch and
 * focus into InputFeed events and leaves the rest to the gamepads, if there are any. Positions
 * pass through one of two conversions, into output pixels with the origin at the bottom left. A
 * system at the end of each frame shows or hides the cursor to match the input state.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/backend/sdl/SdlHost.h"
#include "engine/backend/sdl/SdlInputKeys.h"
#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputState.h"

namespace engine {

SdlInput::SdlInput(Engine& engine, SdlHost& host, SdlInputOptions options)
    : engine_(engine), host_(host), options_(std::move(options)) {
    InputFeed::Of(engine);
    if (options_.liveInput && options_.gamepads) {
        pads_ = std::make_unique<SdlGamepads>(engine, options_.pads);
        // A null pads_ is how the rest of the class knows there are no gamepads; a failed start is
        // treated like gamepads switched off.
        if (!pads_->ok()) pads_.reset();
    }
    // This callback and the system below capture `this`, so the destructor has to take both back.
    handler_ = host.AddEventHandler([this](const SDL_Event& ev) { HandleEvent(ev); });
    system_ = engine.AddSystem(FramePhase::FrameEnd, FrameOrder::Cursor, [this] {
        int show = InputState::Of(engine_).cursorVisible() ? 1 : 0;
        // SDL is called only when the wish changes.
        if (show == cursorShown_) return;
        SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
        cursorShown_ = show;
    });
}

SdlInput::~SdlInput() {
    host_.RemoveEventHandler(handler_);
    engine_.RemoveSystem(system_);
    pads_.reset();
    // Cursor visibility belongs to SDL, not to this object, so a hidden cursor would outlast it.
    if (cursorShown_ == 0) SDL_ShowCursor(SDL_ENABLE);
}

// Mouse events come in window units, which differ from output pixels on high-DPI screens. With a
// 1280x720 window and a 2560x1440 output, (100, 50) becomes x = 200 and y = 1439 - 100 = 1339.
// Without a window or renderer the scale stays 1.
Vector2 SdlInput::FromWindow(float x, float y) const {
    SDL_Renderer* r = host_.renderer();
    int lw = 0, lh = 0;
    if (r) SDL_RenderGetLogicalSize(r, &lw, &lh);
    if (lw > 0 && lh > 0) return {x, static_cast<float>(lh - 1) - y};  // SDL scaled it already
    int ww = 0, wh = 0;
    if (host_.window()) SDL_GetWindowSize(host_.window(), &ww, &wh);
    int ow = ww, oh = wh;
    if (r) SDL_GetRendererOutputSize(r, &ow, &oh);
    float sx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1.0f;
    return {x * sx, static_cast<float>(oh - 1) - y * sy};
}

// Touch comes as fractions of the window. The size is the logical one if set, else the output's,
// else the window's. At 1280x720, (0.5, 0.25) becomes x = 640 and y = 719 - 180 = 539.
Vector2 SdlInput::FromNormalized(float x, float y) const {
    SDL_Renderer* r = host_.renderer();
    int w = 0, h = 0;
    if (r) SDL_RenderGetLogicalSize(r, &w, &h);
    if ((w <= 0 || h <= 0) && r) SDL_GetRendererOutputSize(r, &w, &h);
    if ((w <= 0 || h <= 0) && host_.window()) SDL_GetWindowSize(host_.window(), &w, &h);
    return {x * static_cast<float>(w), static_cast<float>(h - 1) - y * static_cast<float>(h)};
}

// SDL's finger ids can be any 64-bit value, so fingers get small numbers that are reused: with 0
// and 1 down, lifting 0 lets the next finger be 0 while the other stays 1. Only a touch down may
// create one; otherwise an unknown finger gives -1.
int SdlInput::FingerNumber(std::int64_t sdlFinger, bool create) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    int n = 0;  // the smallest number no finger on the screen has
    auto taken = [this](int k) {
        for (const auto& [id, number] : fingers_) {
            if (number == k) return true;
        }
        return false;
    };
    while (taken(n)) ++n;
    fingers_[sdlFinger] = n;
    return n;
}

void SdlInput::HandleEvent(const SDL_Event& ev) {
    // Without live input the handler stays registered but every event is dropped.
    if (!options_.liveInput) return;
    InputFeed& feed = InputFeed::Of(engine_);
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key repeats its down event; the feed gets only the first.
            if (ev.key.repeat) return;
            // Goes by the key's symbol, so it follows the keyboard layout and not the key's place.
            KeyCode k = KeyCodeFromSdl(ev.key.keysym.sym);
            if (k != KeyCode::None) feed.Deliver(InputEvent::KeyChange(k, ev.type == SDL_KEYDOWN));
            return;
        }
        case SDL_MOUSEMOTION:
            feed.Deliver(InputEvent::MouseMoveTo(FromWindow(static_cast<float>(ev.motion.x),
                                                            static_cast<float>(ev.motion.y))));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL counts left, middle, right; here right is 1 and middle is 2. Other buttons give
            // -1 and are dropped.
            int b = ev.button.button == SDL_BUTTON_LEFT     ? 0
                    : ev.button.button == SDL_BUTTON_RIGHT  ? 1
                    : ev.button.button == SDL_BUTTON_MIDDLE ? 2
                    : ev.button.button == SDL_BUTTON_X1     ? 3
                    : ev.button.button == SDL_BUTTON_X2     ? 4
                                                            : -1;
            if (b < 0) return;
            // The position goes first, so the click lands where it happened even if no motion
            // event came before it.
            feed.Deliver(InputEvent::MouseMoveTo(FromWindow(static_cast<float>(ev.button.x),
                                                            static_cast<float>(ev.button.y))));
            feed.Deliver(InputEvent::MouseButtonChange(b, ev.type == SDL_MOUSEBUTTONDOWN));
            return;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports reversed signs; this undoes it.
            float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            feed.Deliver(InputEvent::ScrollBy({ev.wheel.preciseX * flip, ev.wheel.preciseY * flip}));
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int n = FingerNumber(ev.tfinger.fingerId, ev.type == SDL_FINGERDOWN);
            if (n < 0) return;
            auto type = ev.type == SDL_FINGERDOWN   ? InputEvent::Type::TouchDown
                        : ev.type == SDL_FINGERUP   ? InputEvent::Type::TouchUp
                                                    : InputEvent::Type::TouchMove;
            feed.Deliver(InputEvent::Touch(type, n, FromNormalized(ev.tfinger.x, ev.tfinger.y)));
            // The number is freed only after the lift has been delivered with it.
            if (ev.type == SDL_FINGERUP) fingers_.erase(ev.tfinger.fingerId);
            return;
        }
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                feed.Deliver(InputEvent::FocusChange(false));
                // A finger that stays down through the focus change is unknown from here on, and
                // its moves and lift are ignored until it touches again.
                fingers_.clear();
                if (pads_) pads_->OnFocusLost();
            } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                feed.Deliver(InputEvent::FocusChange(true));
                // After the focus report, so buttons still held arrive as presses in a focused
                // window.
                if (pads_) pads_->Resync();
            }
            return;
        default:
            // Controller and joystick events all end up here, plugging in and out included.
            if (pads_) pads_->HandleEvent(ev);
            return;
    }
}

}  // namespace engine
