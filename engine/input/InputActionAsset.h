#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"

namespace engine {

// A set of action maps, normally built from a JSON description:
//
//   { "name": "Controls",
//     "maps": [ { "name": "Player",
//                 "actions": [ { "name": "Move", "type": "Value" } ],
//                 "bindings": [ { "path": "<Gamepad>/leftStick", "action": "Move" } ] } ],
//     "controlSchemes": [] }
//
// Actions also carry "id", "expectedControlType", "processors", "interactions" and
// "initialStateCheck"; bindings "name", "id", "interactions", "processors", "groups",
// "isComposite" and "isPartOfComposite". Missing texts read empty and missing flags false.
class InputActionAsset {
public:
    explicit InputActionAsset(std::string name = {});
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    // Nothing (and the reason, logged and in `error`) when the text is not a valid description.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json, std::string* error = nullptr);

    const std::string& name() const { return name_; }
    InputActionMap& AddActionMap(std::string name);
    std::vector<InputActionMap*> actionMaps() const;
    std::vector<InputControlScheme> controlSchemes;

    // By name (any letter case) or id; nullptr when absent, logged as an error when
    // `throwIfNotFound` (nothing is thrown).
    InputActionMap* FindActionMap(const std::string& nameOrId, bool throwIfNotFound = false) const;
    // "Map/Action", or an action's name or id in any map.
    InputAction* FindAction(const std::string& nameOrId, bool throwIfNotFound = false) const;
    // The index, within its action's bindings, of the first binding the mask matches, and that
    // action; -1 and nullptr when none does.
    int FindBinding(const InputBinding& mask, InputAction** action) const;
    bool Contains(const InputAction* action) const;
    std::vector<InputAction*> actions() const;
    std::vector<InputBinding> bindings() const;

    void Enable();
    void Disable();
    bool enabled() const;

    // Limits for every map that sets none of its own (see InputActionMap).
    std::optional<std::vector<Gamepad>> devices;
    std::optional<InputBinding> bindingMask;

private:
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace engine
