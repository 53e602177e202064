/*
 * Plays a controller from inside SDL: Plug attaches and opens a virtual joystick, and the setters
 * write raw button and axis values to it. Those values come back out through SDL's event and
 * polling path, where SdlGamepads reads them like a real pad's. The conversions here therefore
 * mirror the ones there: button numbers, the y flip and the trigger range. The setters do nothing
 * while the pad is unplugged.
 */
#include "engine/backend/sdl/SdlGamepadsVirtual.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The header keeps the handle as void* so that it needs no SDL types.
SDL_Joystick* J(void* p) { return static_cast<SDL_Joystick*>(p); }

// The reverse of FromSdl in SdlGamepads.cpp. -1 means no such button, and SetRawButton ignores it.
int ToSdlButton(GamepadButton b) {
    switch (b) {
        case GamepadButton::South: return SDL_CONTROLLER_BUTTON_A;
        case GamepadButton::East: return SDL_CONTROLLER_BUTTON_B;
        case GamepadButton::West: return SDL_CONTROLLER_BUTTON_X;
        case GamepadButton::North: return SDL_CONTROLLER_BUTTON_Y;
        case GamepadButton::Back: return SDL_CONTROLLER_BUTTON_BACK;
        case GamepadButton::Guide: return SDL_CONTROLLER_BUTTON_GUIDE;
        case GamepadButton::Start: return SDL_CONTROLLER_BUTTON_START;
        case GamepadButton::LeftStick: return SDL_CONTROLLER_BUTTON_LEFTSTICK;
        case GamepadButton::RightStick: return SDL_CONTROLLER_BUTTON_RIGHTSTICK;
        case GamepadButton::LeftShoulder: return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
        case GamepadButton::RightShoulder: return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
        case GamepadButton::DpadUp: return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case GamepadButton::DpadDown: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case GamepadButton::DpadLeft: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case GamepadButton::DpadRight: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        default: return -1;
    }
}
}  // namespace

SdlVirtualGamepad::SdlVirtualGamepad(std::string name) : name_(std::move(name)) {}

SdlVirtualGamepad::~SdlVirtualGamepad() {
    // The joystick has to be closed and detached while its subsystem still runs.
    Unplug();
    if (ownsJoystickSubsystem_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

// Plugging a plugged pad changes nothing. The subsystem is started once and kept through Unplug
// and failed attempts until the destructor, so a later Plug can try again without adding a second
// reference.
bool SdlVirtualGamepad::Plug() {
    if (joystick_) return true;
    if (!ownsJoystickSubsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
            error_ = std::string("no joystick support: ") + SDL_GetError();
            return false;
        }
        ownsJoystickSubsystem_ = true;
    }
    SDL_VirtualJoystickDesc d;
    // Fields not set below, the callbacks among them, must be zero.
    SDL_zero(d);
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    // D-pad right is number 14, so this makes 15 buttons, 0 to 14.
    d.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    d.name = name_.c_str();
    // A vendor of its own and a product drawn from the name give it an id that mapping lines
    // can name (SDL shares one mapping, and its name, among pads with the same id).
    Uint16 product = 1;
    // Wraps at 65536, and the same name gives the same number: "AB" goes 1 * 31 + 65 = 96, then 96
    // * 31 + 66 = 3042. The unsigned char keeps bytes above 127 from counting as negative.
    for (char c : name_) product = static_cast<Uint16>(product * 31u + static_cast<unsigned char>(c));
    d.vendor_id = 0xF12A;
    d.product_id = product;
    int index = SDL_JoystickAttachVirtualEx(&d);
    if (index < 0) {
        error_ = std::string("couldn't attach a virtual joystick: ") + SDL_GetError();
        return false;
    }
    SDL_Joystick* j = SDL_JoystickOpen(index);
    if (!j) {
        error_ = std::string("couldn't open the virtual joystick: ") + SDL_GetError();
        // Otherwise the attached device would stay in SDL's list with nothing here to remove it.
        SDL_JoystickDetachVirtual(index);
        return false;
    }
    joystick_ = j;
    // Unplug finds the device by this id, because the index can shift when other devices come or
    // go.
    instance_ = SDL_JoystickInstanceID(j);
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(j), guid, sizeof guid);
    guid_ = guid;
    // Triggers rest at the bottom of their range.
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    // An axis at 0 is mid-range, which a full-range trigger mapping reads as half pulled.
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    return true;
}

// Closes the handle, then looks up the current index to detach. guid() keeps its last value.
void SdlVirtualGamepad::Unplug() {
    if (!joystick_) return;
    SDL_JoystickClose(J(joystick_));
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == instance_) {
            SDL_JoystickDetachVirtual(i);
            // Detaching changes the list being walked, so the search ends here.
            break;
        }
    }
    instance_ = -1;
}

void SdlVirtualGamepad::SetButton(GamepadButton button, bool down) { SetRawButton(ToSdlButton(button), down); }

void SdlVirtualGamepad::SetRawButton(int index, bool down) {
    // SDL takes virtual values over at its next joystick update, so a press shows only after
    // events have been pumped.
    if (joystick_ && index >= 0) SDL_JoystickSetVirtualButton(J(joystick_), index, down ? 1 : 0);
}

void SdlVirtualGamepad::SetAxis(GamepadAxis axis, float value) {
    if (!joystick_) return;
    int sdlAxis = -1;
    float v = std::clamp(value, -1.0f, 1.0f);
    switch (axis) {
        case GamepadAxis::LeftStickX: sdlAxis = SDL_CONTROLLER_AXIS_LEFTX; break;
        // SDL's y points down; RawAxis in SdlGamepads.cpp turns it back.
        case GamepadAxis::LeftStickY: sdlAxis = SDL_CONTROLLER_AXIS_LEFTY; v = -v; break;
        case GamepadAxis::RightStickX: sdlAxis = SDL_CONTROLLER_AXIS_RIGHTX; break;
        case GamepadAxis::RightStickY: sdlAxis = SDL_CONTROLLER_AXIS_RIGHTY; v = -v; break;
        // Spreads 0 to 1 over the full raw range: 0 becomes -1, 0.5 becomes 0 and 1 stays 1.
        case GamepadAxis::LeftTrigger: sdlAxis = SDL_CONTROLLER_AXIS_TRIGGERLEFT; v = v * 2.0f - 1.0f; break;
        case GamepadAxis::RightTrigger: sdlAxis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT; v = v * 2.0f - 1.0f; break;
        default: return;
    }
    // Rounded, not cut: 0.5 gives 16383.5 and so 16384.
    auto raw = static_cast<Sint16>(std::lround(v * 32767.0f));
    SDL_JoystickSetVirtualAxis(J(joystick_), sdlAxis, raw);
}

}  // namespace engine
