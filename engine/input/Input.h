#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"

namespace engine {

// What the player pressed, read by game code every frame. "Down" and "Up" are true only in the
// frame in which the change happened. The state is fed by the SDL backend or by a scripted
// source (tests, bots, replays) and lives in the running engine's InputState service.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Named buttons: "joystick button 7" (any pad), "joystick 1 button 0" (pad 1, counted from
    // 1), and the names defined in the input settings ("Submit", "Cancel", ...).
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    // Named axes in [-1, 1]: "Horizontal", "Vertical" (keys and the first pad's stick), and
    // per-pad "joystick 1 axis 0" style names. GetAxisRaw gives -1, 0 or 1 for keys.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);

    // Pointer, in window pixels with the origin at the bottom left.
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();
};

// The pointer's visibility.
class Cursor {
public:
    static bool visible();
    static void set_visible(bool visible);
};

}  // namespace engine
