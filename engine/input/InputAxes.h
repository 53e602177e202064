#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

class InputState;

enum class InputAxisType {
    KeyOrMouseButton,  // a pair of buttons, smoothed by gravity and sensitivity
    MouseMovement,     // axis 0: x movement, 1: y movement, 2: wheel
    JoystickAxis,      // a pad axis (see InputState::JoystickAxis for the numbers)
};

// One entry of the named axes and buttons. Several entries may share a name; the axis then
// reads the entry with the largest magnitude and the button is held when any entry's positive
// button is.
struct InputAxis {
    std::string name;
    KeyCode negativeButton = KeyCode::None;
    KeyCode positiveButton = KeyCode::None;
    KeyCode altNegativeButton = KeyCode::None;
    KeyCode altPositiveButton = KeyCode::None;
    float gravity = 3.0f;      // units per second back to 0 when nothing is held
    float dead = 0.001f;       // magnitudes below this read 0
    float sensitivity = 3.0f;  // units per second towards the target (keys); a factor otherwise
    bool snap = true;          // pressing the opposite direction jumps to 0 first
    bool invert = false;
    InputAxisType type = InputAxisType::KeyOrMouseButton;
    int axis = 0;
    int joyNum = 0;  // 0: every joystick, 1 to 8: that one
};

// The table of named axes and buttons and their smoothed values.
class InputAxes {
public:
    InputAxes();

    // "Horizontal", "Vertical" (arrows and W, A, S, D; every pad's left stick and d-pad),
    // "Horizontal1".."Horizontal4" and "Vertical1".."Vertical4" (stick and d-pad of that pad),
    // "Fire1".."Fire3", "Jump", "Submit", "Cancel", "Mouse X", "Mouse Y", "Mouse ScrollWheel".
    static std::vector<InputAxis> Defaults();

    const std::vector<InputAxis>& entries() const { return entries_; }
    void Set(std::vector<InputAxis> entries);
    void Add(InputAxis entry);
    bool Has(const std::string& name) const { return byName_.count(name) > 0; }

    // Moves the smoothed values by `dt` seconds; called once per frame after the snapshot.
    void Update(const InputState& state, float dt);
    // All smoothed values back to 0.
    void Reset();

    // The axis value, or nothing when no entry has the name.
    std::optional<float> Value(const std::string& name, bool raw, const InputState& state) const;
    enum class Edge { Held, Down, Up };
    std::optional<bool> Button(const std::string& name, Edge edge, const InputState& state) const;

private:
    float EntryValue(size_t i, bool raw, const InputState& state) const;
    void Index();

    std::vector<InputAxis> entries_;
    std::vector<float> smoothed_;
    std::unordered_map<std::string, std::vector<size_t>> byName_;
};

}  // namespace engine
