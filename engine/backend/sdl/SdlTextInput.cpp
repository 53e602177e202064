/*
 * Links SDL's keyboard events to the engine's TextInput in both directions. An event handler on
 * the host pushes typed text and editing keys in, while a driver function given to TextInput
 * switches SDL's text entry on and off. The target may be destroyed before this object, so a weak
 * lifetime token is checked before it is touched.
 */
#include "engine/backend/sdl/SdlTextInput.h"

#include <SDL.h>

#include "engine/backend/sdl/SdlHost.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/TextInput.h"

namespace engine {

SdlTextInput::SdlTextInput(SdlHost& host, TextInput& target)
    : host_(host), target_(&target), alive_(target.lifetime()) {
    // SDL starts with text entry on; only a focused field wants it.
    SDL_StopTextInput();
    TextInput* t = target_;
    std::weak_ptr<const int> alive = alive_;
    // Captures the target and its token rather than `this`, so the handler doesn't depend on this
    // object's members.
    handler_ = host_.AddEventHandler([t, alive](const SDL_Event& ev) {
        if (alive.expired()) return;
        if (ev.type == SDL_TEXTINPUT) {
            t->PushText(ev.text.text);
        } else if (ev.type == SDL_KEYDOWN) {
            // Only editing keys are handled here. Characters arrive as SDL_TEXTINPUT, which
            // already accounts for keyboard layout and input methods.
            switch (ev.key.keysym.sym) {
                case SDLK_BACKSPACE: t->PushEdit(TextInput::Edit::Backspace); break;
                case SDLK_DELETE: t->PushEdit(TextInput::Edit::Delete); break;
                case SDLK_LEFT: t->PushEdit(TextInput::Edit::Left); break;
                case SDLK_RIGHT: t->PushEdit(TextInput::Edit::Right); break;
                case SDLK_HOME: t->PushEdit(TextInput::Edit::Home); break;
                case SDLK_END: t->PushEdit(TextInput::Edit::End); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    // Holding Enter submits once, while the other editing keys repeat.
                    if (!ev.key.repeat) t->PushEdit(TextInput::Edit::Submit);
                    break;
                default: break;
            }
        }
    });
    t->SetDriver([](bool active, const Rect& area) {
        if (active) {
            Rect vp = Display::Letterbox(Screen::width(), Screen::height());
            float sx = vp.width / Display::kLogicalWidth, sy = vp.height / Display::kLogicalHeight;
            // Converts the field from logical to window coordinates: with vp.x = 100 and sx = 0.5,
            // area.x = 40 lands at 120. SDL uses the rectangle to place input method windows.
            SDL_Rect r{static_cast<int>(vp.x + area.x * sx), static_cast<int>(vp.y + area.y * sy),
                       static_cast<int>(area.width * sx), static_cast<int>(area.height * sy)};
            SDL_SetTextInputRect(&r);
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    });
}

SdlTextInput::~SdlTextInput() {
    // The host must still exist at this point, so this object has to be destroyed before it.
    host_.RemoveEventHandler(handler_);
    if (!alive_.expired()) target_->SetDriver(nullptr);
    SDL_StopTextInput();
}

}  // namespace engine
