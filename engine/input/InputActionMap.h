#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace engine {

class InputActionAsset;

// A named group of actions and their bindings, switched on and off together.
class InputActionMap {
public:
    InputActionMap(InputActionAsset* asset, std::string name);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    std::string id;
    InputActionAsset* asset() const { return asset_; }

    InputAction& AddAction(std::string name, InputActionType type);
    void AddBinding(InputBinding binding) { bindings_.push_back(std::move(binding)); }
    std::vector<InputAction*> actions() const;
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    // By name (any letter case) or id; nullptr when absent, logged as an error when
    // `throwIfNotFound` (nothing is thrown).
    InputAction* FindAction(const std::string& nameOrId, bool throwIfNotFound = false) const;

    void Enable();
    void Disable();
    // True when any of its actions is enabled.
    bool enabled() const;

    // Limits for the bindings: only pads in `devices` count (keys and mouse then do not), and
    // only bindings that the mask matches. Unset here, the asset's apply.
    std::optional<std::vector<Gamepad>> devices;
    std::optional<InputBinding> bindingMask;

private:
    InputActionAsset* asset_;
    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> bindings_;
};

}  // namespace engine
