/*
 * Builds a set of action maps from a JSON description and answers lookups across them. FromJson
 * parses the text, creates each map, then adds that map's actions before its bindings, because
 * bindings are checked against the actions already there. The asset owns its maps, so the pointers
 * handed out by lookups and lists last no longer than it does. Searches walk the maps in the order
 * they were added and take the first match, while enabling and disabling are passed on to each
 * map.
 */
#include "engine/input/InputActionAsset.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/input/InputJson.h"

namespace engine {

namespace {
bool SameText(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal would otherwise read past the end of a
    // shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is defined only for unsigned char values and EOF, so a negative char
               // has to be cast first.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Type names match in exact letter case, and a missing type counts as Value. On false, out is left
// as it was, so the caller must not read it.
bool ParseType(const std::string& s, InputActionType& out) {
    if (s == "Value" || s.empty()) out = InputActionType::Value;
    else if (s == "Button") out = InputActionType::Button;
    else if (s == "PassThrough") out = InputActionType::PassThrough;
    else return false;
    return true;
}
}  // namespace

InputActionAsset::InputActionAsset(std::string name) : name_(std::move(name)) {}

InputActionAsset::~InputActionAsset() = default;

InputActionMap& InputActionAsset::AddActionMap(std::string name) {
    // Each map has its own allocation, so the returned reference stays valid when maps_ grows.
    maps_.push_back(std::make_unique<InputActionMap>(this, std::move(name)));
    return *maps_.back();
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json, std::string* error) {
    std::string why;
    // Returning its result from FromJson also drops the half-built asset and its maps, so a caller
    // gets a complete set or nothing.
    auto fail = [&](const std::string& reason) -> std::unique_ptr<InputActionAsset> {
        Debug::LogError("Input actions: " + reason);
        if (error) *error = reason;
        return nullptr;
    };
    auto root = ParseJson(json, why);
    if (!root) return fail(why);
    if (!root->isObject()) return fail("the description is not a JSON object");
    auto asset = std::make_unique<InputActionAsset>(root->String("name"));
    // A missing list is accepted and leaves the asset without maps; a value of another kind fails.
    if (const JsonValue* maps = root->Get("maps")) {
        if (!maps->isArray()) return fail("\"maps\" is not a list");
        for (const JsonValue& m : maps->items) {
            if (!m.isObject()) return fail("a map is not an object");
            InputActionMap& map = asset->AddActionMap(m.String("name"));
            map.id = m.String("id");
            if (const JsonValue* actions = m.Get("actions")) {
                if (!actions->isArray()) return fail("the actions of map '" + map.name() + "' are not a list");
                for (const JsonValue& a : actions->items) {
                    std::string name = a.String("name");
                    if (!a.isObject() || name.empty()) return fail("map '" + map.name() + "' has an action without a name");
                    // FindAction ignores letter case, so "Jump" and "jump" collide within one map.
                    // Two different maps may each have a "Jump".
                    if (map.FindAction(name)) return fail("map '" + map.name() + "' has two actions named '" + name + "'");
                    InputActionType type;
                    if (!ParseType(a.String("type"), type)) {
                        return fail("action '" + name + "' has the unknown type '" + a.String("type") + "'");
                    }
                    InputAction& action = map.AddAction(name, type);
                    action.id = a.String("id");
                    action.expectedControlType = a.String("expectedControlType");
                    action.processors = a.String("processors");
                    action.interactions = a.String("interactions");
                    action.initialStateCheck = a.Bool("initialStateCheck");
                }
            }
            if (const JsonValue* bindings = m.Get("bindings")) {
                if (!bindings->isArray()) return fail("the bindings of map '" + map.name() + "' are not a list");
                for (const JsonValue& b : bindings->items) {
                    if (!b.isObject()) return fail("a binding of map '" + map.name() + "' is not an object");
                    InputBinding binding;
                    binding.name = b.String("name");
                    binding.id = b.String("id");
                    binding.path = b.String("path");
                    binding.interactions = b.String("interactions");
                    binding.processors = b.String("processors");
                    binding.groups = b.String("groups");
                    binding.action = b.String("action");
                    binding.isComposite = b.Bool("isComposite");
                    binding.isPartOfComposite = b.Bool("isPartOfComposite");
                    // An unknown action earns only a warning, and the binding is still added
                    // below. Parts of a composite are exempt from the check.
                    if (!binding.isPartOfComposite && !map.FindAction(binding.action)) {
                        Debug::LogWarning("Input actions: a binding of map '" + map.name() +
                                          "' names the unknown action '" + binding.action + "'");
                    }
                    map.AddBinding(std::move(binding));
                }
            }
        }
    }
    if (const JsonValue* schemes = root->Get("controlSchemes")) {
        if (!schemes->isArray()) return fail("\"controlSchemes\" is not a list");
        for (const JsonValue& s : schemes->items) {
            InputControlScheme scheme;
            scheme.name = s.String("name");
            scheme.bindingGroup = s.String("bindingGroup");
            // Unlike the lists above, a devices value of another kind is skipped without failing
            // the load.
            if (const JsonValue* devices = s.Get("devices"); devices && devices->isArray()) {
                for (const JsonValue& d : devices->items) {
                    scheme.devices.push_back({d.String("devicePath"), d.Bool("isOptional"), d.Bool("isOR")});
                }
            }
            asset->controlSchemes.push_back(std::move(scheme));
        }
    }
    return asset;
}

std::vector<InputActionMap*> InputActionAsset::actionMaps() const {
    std::vector<InputActionMap*> out;
    for (const auto& m : maps_) out.push_back(m.get());
    return out;
}

InputActionMap* InputActionAsset::FindActionMap(const std::string& nameOrId, bool throwIfNotFound) const {
    for (const auto& m : maps_) {
        // Names match in any letter case, ids exactly. The empty test keeps a map without an id
        // from matching an empty search text through its id.
        if (SameText(m->name(), nameOrId) || (!m->id.empty() && m->id == nameOrId)) return m.get();
    }
    if (throwIfNotFound) Debug::LogError("Cannot find action map '" + nameOrId + "' in '" + name_ + "'");
    return nullptr;
}

InputAction* InputActionAsset::FindAction(const std::string& nameOrId, bool throwIfNotFound) const {
    InputAction* found = nullptr;
    // Only the first slash splits: "Player/UI/Open" looks for the action "UI/Open" in the map
    // "Player". A text with a slash is not tried as a plain action name.
    size_t slash = nameOrId.find('/');
    if (slash != std::string::npos) {
        // The inner lookups keep their default of not logging, so a miss is reported once, below,
        // with the full text.
        if (InputActionMap* m = FindActionMap(nameOrId.substr(0, slash))) {
            found = m->FindAction(nameOrId.substr(slash + 1));
        }
    } else {
        for (const auto& m : maps_) {
            if ((found = m->FindAction(nameOrId))) break;
        }
    }
    if (!found && throwIfNotFound) Debug::LogError("Cannot find action '" + nameOrId + "' in '" + name_ + "'");
    return found;
}

int InputActionAsset::FindBinding(const InputBinding& mask, InputAction** action) const {
    for (InputAction* a : actions()) {
        auto b = a->bindings();
        for (size_t i = 0; i < b.size(); ++i) {
            if (mask.Matches(b[i])) {
                if (action) *action = a;
                // The index counts within this action's own list: if a map lists bindings for
                // Move, Jump and Move, the third is index 1 of Move.
                return static_cast<int>(i);
            }
        }
    }
    if (action) *action = nullptr;
    return -1;
}

bool InputActionAsset::Contains(const InputAction* action) const {
    // Only addresses are compared, so the pointer is not dereferenced, and null gives false.
    auto all = actions();
    return action && std::find(all.begin(), all.end(), action) != all.end();
}

std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> out;
    for (const auto& m : maps_) {
        for (InputAction* a : m->actions()) out.push_back(a);
    }
    return out;
}

std::vector<InputBinding> InputActionAsset::bindings() const {
    std::vector<InputBinding> out;
    for (const auto& m : maps_) out.insert(out.end(), m->bindings().begin(), m->bindings().end());
    return out;
}

void InputActionAsset::Enable() {
    for (const auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& m : maps_) m->Disable();
}

bool InputActionAsset::enabled() const {
    // One enabled action in one map is enough; an asset without maps reads false.
    return std::any_of(maps_.begin(), maps_.end(), [](const auto& m) { return m->enabled(); });
}

}  // namespace engine
