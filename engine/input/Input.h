#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// What the player pressed, read by game code every frame. "Down" and "Up" are true only in the
// frame in which the change happened, and every read within a frame agrees. The state is fed by
// the SDL backend or by a scripted source (tests, bots, replays) and lives in the running
// engine's InputState service.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Keys by name: "space", "a", "[4]", "joystick button 7" (any pad), "joystick 1 button 0"
    // (the first pad in the list), "mouse 0". An unknown name reads false and is logged once.
    static bool GetKey(const std::string& name);
    static bool GetKeyDown(const std::string& name);
    static bool GetKeyUp(const std::string& name);
    // Any key, mouse button or pad button.
    static bool anyKey();
    static bool anyKeyDown();

    // Named buttons from the axis table ("Submit", "Cancel", "Fire1", "Jump", ...); a key name
    // ("joystick button 7") also works. An unknown name reads false and is logged once.
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    // Named axes in [-1, 1]: "Horizontal", "Vertical" (arrows, W/A/S/D and every pad's stick and
    // d-pad), "Horizontal1".."Horizontal4", "Vertical1".."Vertical4" (one pad), "Mouse X",
    // "Mouse Y", "Mouse ScrollWheel", and "joystick 1 axis 0" style names for raw pad axes.
    // GetAxis smooths keys (they take a moment to reach 1); GetAxisRaw gives -1, 0 or 1 for keys.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);
    // The smoothed key axes back to 0.
    static void ResetInputAxes();
    // Names of the connected pads, in list order.
    static std::vector<std::string> GetJoystickNames();

    // Pointer, in window pixels with the origin at the bottom left.
    static Vector3 mousePosition();
    // How far the pointer moved since the frame before.
    static Vector2 mousePositionDelta();
    // Buttons 0 (left), 1 (right), 2 (middle), 3 and 4.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();

    // Fingers on a touch screen.
    static int touchCount();
    // Touch `index` of this frame (0 to touchCount() - 1); a canceled empty touch otherwise.
    static Touch GetTouch(int index);
};

// The pointer's visibility over the window.
class Cursor {
public:
    static bool visible();
    static void set_visible(bool visible);
};

}  // namespace engine
