#pragma once

#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {

class Engine;

struct SdlGamepadOptions {
    // Folders searched for "gamecontrollerdb.txt" (the community mapping database) before the
    // usual system places; $SDL_GAMECONTROLLERCONFIG_FILE, when set, wins over all of them.
    std::vector<std::string> mappingSearchDirs;
    // Pads keep working while the window has no focus (tests without a display need this).
    bool allowBackgroundEvents = false;
};

// The gamepads of the desktop backend, through SDL's game-controller API: it loads the mapping
// database before the subsystem starts, opens every controller present and every one plugged in
// later (once per instance id, whatever the number of reports), and hands their buttons and axes
// to the InputFeed by place (south, east, ...), sticks with y up and a small dead zone. A
// joystick SDL has no mapping for is logged and left alone.
class SdlGamepads {
public:
    SdlGamepads(Engine& engine, SdlGamepadOptions options = {});
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // False when SDL's controller subsystem could not start (the reason is logged).
    bool ok() const;
    // The mapping database that was loaded; empty when none was found.
    const std::string& mappingFile() const;
    int openCount() const;

    // Handles controller events; true for the events it takes.
    bool HandleEvent(const SDL_Event& event);
    // The window lost focus: the pads read neutral until it comes back.
    void OnFocusLost();
    // Reads every open pad again and reports what differs (the window came back).
    void Resync();

    // The database file to load: $SDL_GAMECONTROLLERCONFIG_FILE when set, else the first
    // "gamecontrollerdb.txt" in `dirs`, the user's data folder or the system places; empty when
    // there is none.
    static std::string FindMappingFile(const std::vector<std::string>& dirs);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
