/*
 * Turns SDL controller events and polled controller state into InputFeed events. Events and
 * polling share the same button and axis functions, which compare each value with the pad's cache
 * of last reports and deliver only changes. The constructor sets its hints, starts the subsystem
 * and opens the pads already present; after that HandleEvent finds pads by instance id and opens
 * or closes them as they come and go. On focus loss the cache is set to neutral without telling
 * the feed, so the later Resync delivers whatever is still held.
 */
#include "engine/backend/sdl/SdlGamepads.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputFeed.h"

namespace engine {

namespace {

constexpr float kStickDeadZone = 0.1f;  // stick noise at rest stays out of the game and recordings

// GamepadButton::Count stands for "no counterpart". Button() drops it, so SDL buttons past the
// d-pad, such as paddles, never reach the feed.
GamepadButton FromSdl(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE: return GamepadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        default: return GamepadButton::Count;
    }
}

// SDL's range is lopsided, -32768 to 32767. Dividing by 32767 turns the lowest value into about
// -1.00003, which the clamp brings back to -1; 16384 gives about 0.5.
float Unit(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

// The error_code overload makes a missing or unreadable path come back as false instead of
// throwing.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

struct SdlGamepads::Impl {
    // One open controller. Copies share the SDL handle and nothing closes it automatically:
    // Close() and the destructor must do it.
    struct Pad {
        SDL_GameController* controller = nullptr;
        // Names this connection, unlike a device index, which shifts as devices come and go.
        // Plugging the same pad in again gives a new one.
        SDL_JoystickID instance = -1;
        int device = 0;  // the registry's id
        std::string name;
        std::array<bool, kGamepadButtons> buttons{};  // as last reported
        // As last delivered, after the dead zone and the y flip.
        std::array<float, kGamepadAxes> axes{};
        // SDL's latest values. An axis event carries one axis, and a stick needs both of its axes
        // to be judged.
        std::array<Sint16, SDL_CONTROLLER_AXIS_MAX> raw{};
    };

    Engine& engine;
    bool ok = false;
    bool setHints = false;
    std::string mappingFile;
    std::vector<Pad> pads;
    std::vector<SDL_JoystickID> ignored;  // joysticks without a mapping, logged once

    explicit Impl(Engine& e) : engine(e) {}

    // Null when no open pad has this id. The pointer holds only until Open or Close changes the
    // vector.
    Pad* Find(SDL_JoystickID instance) {
        for (Pad& p : pads) {
            if (p.instance == instance) return &p;
        }
        return nullptr;
    }

    // The one way button changes reach the feed. A press seen both by Read and by a queued event
    // is delivered once, since the second finds the cache already equal.
    void Button(Pad& p, GamepadButton b, bool down) {
        if (b == GamepadButton::Count) return;
        auto i = static_cast<size_t>(b);
        if (p.buttons[i] == down) return;
        p.buttons[i] = down;
        InputFeed::Of(engine).Deliver(InputEvent::PadButtonChange(p.device, b, down));
    }

    void Axis(Pad& p, GamepadAxis a, float v) {
        auto i = static_cast<size_t>(a);
        // Exact comparison is enough: equal raw input gives equal floats, and a stick resting
        // inside the dead zone keeps giving 0.
        if (p.axes[i] == v) return;
        p.axes[i] = v;
        InputFeed::Of(engine).Deliver(InputEvent::PadAxisChange(p.device, a, v));
    }

    // Reports the axes that a raw change touches.
    void RawAxis(Pad& p, int sdlAxis, Sint16 value) {
        if (sdlAxis < 0 || sdlAxis >= SDL_CONTROLLER_AXIS_MAX) return;
        p.raw[static_cast<size_t>(sdlAxis)] = value;
        // The dead zone is a circle, so both axes are judged and reported together. Raw x and y of
        // 0.06 each have length 0.085 and become 0; 0.08 each have length 0.113 and pass, though
        // each alone is under 0.1. When x alone moves back into the circle, y has to drop to 0
        // with it. Values outside are not rescaled, so a stick leaves rest with a step to about
        // 0.1.
        auto stick = [&](int ax, int ay, GamepadAxis gx, GamepadAxis gy) {
            float x = Unit(p.raw[static_cast<size_t>(ax)]);
            float y = -Unit(p.raw[static_cast<size_t>(ay)]);  // SDL's y points down
            if (std::sqrt(x * x + y * y) < kStickDeadZone) x = y = 0.0f;
            Axis(p, gx, x);
            Axis(p, gy, y);
        };
        switch (sdlAxis) {
            case SDL_CONTROLLER_AXIS_LEFTX:
            case SDL_CONTROLLER_AXIS_LEFTY:
                stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY, GamepadAxis::LeftStickX,
                      GamepadAxis::LeftStickY);
                break;
            case SDL_CONTROLLER_AXIS_RIGHTX:
            case SDL_CONTROLLER_AXIS_RIGHTY:
                stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY, GamepadAxis::RightStickX,
                      GamepadAxis::RightStickY);
                break;
            case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                // Triggers run from 0 to 1 and have no dead zone; the max cuts off negative
                // values.
                Axis(p, GamepadAxis::LeftTrigger, std::max(0.0f, Unit(value)));
                break;
            case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                Axis(p, GamepadAxis::RightTrigger, std::max(0.0f, Unit(value)));
                break;
            default: break;
        }
    }

    // Polls the whole pad through the same filters as events, so what is unchanged stays silent. A
    // stick is judged once for each of its axes and is settled after the second.
    void Read(Pad& p) {
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
            Button(p, FromSdl(b), SDL_GameControllerGetButton(p.controller, static_cast<SDL_GameControllerButton>(b)) != 0);
        }
        for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
            RawAxis(p, a, SDL_GameControllerGetAxis(p.controller, static_cast<SDL_GameControllerAxis>(a)));
        }
    }

    // Takes a device index, which is valid only for the moment; everything kept afterwards goes by
    // instance id.
    void Open(int deviceIndex) {
        if (!SDL_IsGameController(deviceIndex)) {
            SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
            // A joystick plugged in again has a new id, so it is logged once per connection.
            if (std::find(ignored.begin(), ignored.end(), id) != ignored.end()) return;
            ignored.push_back(id);
            const char* n = SDL_JoystickNameForIndex(deviceIndex);
            Debug::LogWarning(std::string("Joystick '") + (n ? n : "?") +
                              "' has no controller mapping; it is ignored");
            return;
        }
        SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
        if (!gc) {
            Debug::LogWarning(std::string("Couldn't open a gamepad: ") + SDL_GetError());
            return;
        }
        SDL_Joystick* j = SDL_GameControllerGetJoystick(gc);
        SDL_JoystickID instance = SDL_JoystickInstanceID(j);
        if (Find(instance)) {
            // SDL counts opens of the same device, so this gives back only the extra reference and
            // the pad already listed stays open.
            SDL_GameControllerClose(gc);  // reported twice (start-up scan and event): one pad
            return;
        }
        // 32 hex digits and the terminator.
        char guid[33] = {};
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(j), guid, sizeof guid);
        const char* n = SDL_GameControllerName(gc);
        Pad p;
        p.controller = gc;
        p.instance = instance;
        p.name = n ? n : "Gamepad";
        // The feed's answer is the id that all later events of this pad carry, so this comes
        // before any button or axis.
        p.device = InputFeed::Of(engine).Deliver(InputEvent::PadAdd(p.name, guid));
        pads.push_back(p);
        Debug::Log("Gamepad connected: " + p.name);
        // Reports what is already held while plugging in. It must work on the stored copy: filling
        // `p` instead would leave the cache in the vector neutral.
        Read(pads.back());
    }

    void Close(SDL_JoystickID instance) {
        auto it = std::find_if(pads.begin(), pads.end(), [&](const Pad& p) { return p.instance == instance; });
        if (it == pads.end()) return;
        // The feed gets no separate releases for held buttons here, only the removal.
        InputFeed::Of(engine).Deliver(InputEvent::PadRemove(it->device));
        Debug::Log("Gamepad disconnected: " + it->name);
        SDL_GameControllerClose(it->controller);
        pads.erase(it);
    }
};

SdlGamepads::SdlGamepads(Engine& engine, SdlGamepadOptions options) : impl_(std::make_unique<Impl>(engine)) {
    Impl& m = *impl_;
    const char* env = std::getenv("SDL_GAMECONTROLLERCONFIG_FILE");
    m.mappingFile = FindMappingFile(options.mappingSearchDirs);
    // SDL reads the database while the subsystem starts; the environment variable it reads itself.
    if (!m.mappingFile.empty() && !(env && *env)) {
        SDL_SetHint(SDL_HINT_GAMECONTROLLERCONFIG_FILE, m.mappingFile.c_str());
    }
    // Buttons by place, so "south" is the bottom face button on every pad.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (options.allowBackgroundEvents) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    m.setHints = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::LogWarning(std::string("No gamepads: ") + SDL_GetError());
        SDL_ResetHint(SDL_HINT_GAMECONTROLLERCONFIG_FILE);
        return;
    }
    // Hints hold for the whole process and this one matters only during the start, so it is taken
    // back on success and on failure.
    SDL_ResetHint(SDL_HINT_GAMECONTROLLERCONFIG_FILE);
    m.ok = true;
    Debug::Log("Controller mappings: " + std::to_string(SDL_GameControllerNumMappings()) +
               (m.mappingFile.empty() ? " (no gamecontrollerdb.txt found; SDL's own)"
                                      : " (with " + m.mappingFile + ")"));
    // Pads already present; their added reports arrive too and are recognised by instance id.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) m.Open(i);
}

// Closes the controllers before their subsystem goes. The feed gets no PadRemove from here.
SdlGamepads::~SdlGamepads() {
    Impl& m = *impl_;
    for (auto& p : m.pads) SDL_GameControllerClose(p.controller);
    m.pads.clear();
    // SDL counts subsystem starts, so a quit without a successful start would take another user's
    // reference.
    if (m.ok) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (m.setHints) {
        SDL_ResetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS);
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    }
}

bool SdlGamepads::ok() const { return impl_->ok; }
const std::string& SdlGamepads::mappingFile() const { return impl_->mappingFile; }
int SdlGamepads::openCount() const { return static_cast<int>(impl_->pads.size()); }

// True means the event's type belongs here, even if its pad is unknown. When the subsystem did not
// start, nothing is taken.
bool SdlGamepads::HandleEvent(const SDL_Event& ev) {
    Impl& m = *impl_;
    if (!m.ok) return false;
    switch (ev.type) {
        // `which` is a device index in the added event but an instance id in the removed one.
        case SDL_CONTROLLERDEVICEADDED: m.Open(ev.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: m.Close(ev.cdevice.which); return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Events still queued for a pad that was closed find nothing and are swallowed.
            if (auto* p = m.Find(ev.cbutton.which)) {
                m.Button(*p, FromSdl(ev.cbutton.button), ev.type == SDL_CONTROLLERBUTTONDOWN);
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (auto* p = m.Find(ev.caxis.which)) m.RawAxis(*p, ev.caxis.axis, ev.caxis.value);
            return true;
        case SDL_JOYDEVICEADDED:
            // Mapped controllers send this event too, but they are opened by their controller
            // event.
            if (!SDL_IsGameController(ev.jdevice.which)) m.Open(ev.jdevice.which);  // logs it
            return true;
        default: return false;
    }
}

void SdlGamepads::OnFocusLost() {
    // The feed's focus report has let go of every pad; what was reported is neutral now.
    for (auto& p : impl_->pads) {
        // Without this, a button held across the focus change would match the cache and Resync
        // would stay silent about it.
        p.buttons = {};
        p.axes = {};
    }
}

// A button let go while the window was away matches the neutral cache and sends nothing; one still
// held is delivered as a new press.
void SdlGamepads::Resync() {
    for (auto& p : impl_->pads) impl_->Read(p);
}

std::string SdlGamepads::FindMappingFile(const std::vector<std::string>& dirs) {
    // Returned without checking that the file exists.
    if (const char* env = std::getenv("SDL_GAMECONTROLLERCONFIG_FILE"); env && *env) return env;
    std::vector<std::string> places = dirs;
    // HOME counts only when XDG_DATA_HOME is unset or empty.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        places.push_back(std::string(xdg) + "/fizzmarket");
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        places.push_back(std::string(home) + "/.local/share/fizzmarket");
    }
    for (const char* p : {"/usr/local/share/gamecontrollerdb", "/usr/share/gamecontrollerdb",
                          "/usr/share/sdl-jstest", "/usr/share/games/gamecontrollerdb"}) {
        places.push_back(p);
    }
    // The first hit wins; databases are not merged, so the caller's folders override the later
    // places.
    for (const std::string& dir : places) {
        std::string file = dir + "/gamecontrollerdb.txt";
        if (IsFile(file)) return file;
    }
    return {};
}

}  // namespace engine
