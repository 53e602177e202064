#pragma once

#include <string>

#include "engine/input/Gamepad.h"

namespace engine {

// A pad that exists only inside SDL (a virtual joystick): plugging, unplugging and pressing it
// goes through SDL's whole device path, so hot-plug can be tried without hardware and without a
// display (SDL_VIDEODRIVER=dummy). Its buttons and axes are numbered like SDL's controller
// buttons and axes, which SDL maps one to one unless a mapping database says otherwise. Pads
// with the same name share SDL's id for them.
class SdlVirtualGamepad {
public:
    explicit SdlVirtualGamepad(std::string name = "Virtual Pad");
    ~SdlVirtualGamepad();  // unplugs it
    SdlVirtualGamepad(const SdlVirtualGamepad&) = delete;
    SdlVirtualGamepad& operator=(const SdlVirtualGamepad&) = delete;

    // False (with the reason in error()) when SDL cannot make one.
    bool Plug();
    void Unplug();
    bool plugged() const { return joystick_ != nullptr; }
    const std::string& error() const { return error_; }
    // SDL's id of the device (its GUID as text) once plugged; what a mapping line starts with.
    const std::string& guid() const { return guid_; }

    // By place, through SDL's own button numbers.
    void SetButton(GamepadButton button, bool down);
    // Raw virtual button `index` (0 to 14).
    void SetRawButton(int index, bool down);
    // Sticks -1 to 1 with y up, triggers 0 to 1.
    void SetAxis(GamepadAxis axis, float value);

private:
    std::string name_;
    std::string error_;
    std::string guid_;
    void* joystick_ = nullptr;  // SDL_Joystick
    int instance_ = -1;
    bool ownsJoystickSubsystem_ = false;
};

}  // namespace engine
