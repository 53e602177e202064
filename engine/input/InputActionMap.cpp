/*
 * Holds the actions of one map and looks them up by name or id. The map owns its actions and gives
 * each a pointer back to itself, through which an action can reach the bindings stored here.
 * Enabling and disabling simply visit each action in the order it was added, and no separate
 * on/off flag is kept.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/input/InputActionAsset.h"

namespace engine {

namespace {
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

InputActionMap::InputActionMap(InputActionAsset* asset, std::string name)
    : asset_(asset), name_(std::move(name)) {}

InputAction& InputActionMap::AddAction(std::string name, InputActionType type) {
    // Duplicate names are not checked here; FromJson does that before calling. The action's
    // address stays fixed when actions_ grows.
    actions_.push_back(std::make_unique<InputAction>(this, std::move(name), type));
    return *actions_.back();
}

std::vector<InputAction*> InputActionMap::actions() const {
    std::vector<InputAction*> out;
    for (const auto& a : actions_) out.push_back(a.get());
    return out;
}

InputAction* InputActionMap::FindAction(const std::string& nameOrId, bool throwIfNotFound) const {
    for (const auto& a : actions_) {
        if (SameText(a->name(), nameOrId) || (!a->id.empty() && a->id == nameOrId)) return a.get();
    }
    if (throwIfNotFound) Debug::LogError("Cannot find action '" + nameOrId + "' in map '" + name_ + "'");
    return nullptr;
}

void InputActionMap::Enable() {
    for (const auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
    for (const auto& a : actions_) a->Disable();
}

bool InputActionMap::enabled() const {
    // Derived from the actions on each call, so it stays right when one is switched on its own.
    return std::any_of(actions_.begin(), actions_.end(), [](const auto& a) { return a->enabled(); });
}

}  // namespace engine
