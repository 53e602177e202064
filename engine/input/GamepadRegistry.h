#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Gamepad.h"

namespace engine {

class Engine;

enum class GamepadChange {
    Added,        // a pad not seen before in this run
    Removed,      // unplugged; the device moves to the disconnected list
    Reconnected,  // a pad from the disconnected list came back (same handle, same id)
};

const char* GamepadChangeName(GamepadChange c);

// The running engine's gamepads: the ordered list of connected devices, the devices that were
// unplugged, and listeners told about every change. Sources (the SDL controllers, a scripted
// source, a replay) connect pads and set their buttons and axes between frames; at the start
// of each frame the registry applies the changes in order, takes a snapshot of every pad, gives
// the joystick key codes and axes to the InputState and then tells the listeners. Game code
// therefore sees one consistent state for the whole frame.
class GamepadRegistry {
public:
    using Listener = std::function<void(const Gamepad&, GamepadChange)>;

    static GamepadRegistry& Of(Engine& engine);
    static GamepadRegistry& Current();
    ~GamepadRegistry();

    // ---- what game code reads
    // Connected pads, in the order they were connected (a reconnected pad goes to the end).
    const std::vector<Gamepad>& devices() const { return devices_; }
    // Pads that were unplugged and have not come back.
    const std::vector<Gamepad>& disconnected() const { return disconnected_; }
    // The device with this id, connected or not; a default handle when there is none.
    Gamepad Find(int id) const;
    // The pad used last.
    Gamepad current() const { return current_; }
    int AddChangeListener(Listener listener);
    void RemoveChangeListener(int id);

    // ---- what sources call (between frames; seen from the next frame start)
    // Connects a pad and returns its device id. A pad whose product key matches an unplugged
    // one (same name too) comes back as that device.
    int Connect(const std::string& name, const std::string& product = {});
    // Unplugs a pad; unknown or already unplugged ids are ignored.
    void Disconnect(int id);
    void SetButton(int id, GamepadButton button, bool down);
    void SetAxis(int id, GamepadAxis axis, float value);
    // Every button released and every axis at rest (the window lost focus).
    void Neutralize(int id);
    void NeutralizeAll();
    // True while the source side counts the pad as plugged in.
    bool IsPlugged(int id) const;

    // Called at the start of each frame.
    void BeginFrame();

private:
    struct Slot {
        std::shared_ptr<detail::GamepadDevice> device;
        GamepadReading pending;
        std::array<bool, kGamepadButtons> pressedSinceFrame{};
        bool plugged = false;  // as the source sees it
    };
    struct Change {
        int id;
        bool connect;
    };
    Slot* SlotOf(int id);
    const Slot* SlotOf(int id) const;

    Engine* engine_ = nullptr;
    std::vector<Slot> slots_;  // every device of the run; id = place + 1
    std::vector<Change> changes_;
    std::vector<Gamepad> devices_;
    std::vector<Gamepad> disconnected_;
    Gamepad current_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
