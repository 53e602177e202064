#pragma once

#include "engine/input/KeyCode.h"

namespace engine {

// The engine key for an SDL key symbol (SDL_Keycode); None for keys the engine does not name.
KeyCode KeyCodeFromSdl(int sdlKeycode);

}  // namespace engine
