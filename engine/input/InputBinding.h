#pragma once

#include <string>
#include <vector>

namespace engine {

// One binding of an action set: a control path such as "<Gamepad>/leftStick",
// "<Gamepad>/buttonSouth", "<Gamepad>/dpad", "<Gamepad>/dpad/left", "<Keyboard>/w",
// "<Mouse>/leftButton", or a composite ("2DVector") whose parts (up, down, left, right) follow it.
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;  // binding groups, separated by ';'
    std::string action;  // the action's name or id
    bool isComposite = false;
    bool isPartOfComposite = false;

    // A binding mask matches a binding when each of its non-empty fields does: the path exactly,
    // the groups when the binding carries one of them.
    bool Matches(const InputBinding& binding) const;
    bool operator==(const InputBinding&) const = default;
};

// What a control scheme names: its binding group and the devices it wants.
struct InputControlScheme {
    struct Device {
        std::string devicePath;
        bool isOptional = false;
        bool isOR = false;
    };
    std::string name;
    std::string bindingGroup;
    std::vector<Device> devices;
};

}  // namespace engine
