/*
 * Builds an input asset from embedded JSON text, caches raw pointers to its map and two actions,
 * and forwards asset-wide calls to it. The cached pointers refer into the asset, so Dispose clears
 * them together with it; from then on the forwarding methods answer with empty values. One
 * receiver at a time is hooked to the actions through the nested view, while the ids needed to
 * unhook it are kept in the wrapper.
 */
#include "game/input/GamePadControls.h"

#include "engine/core/Debug.h"

using namespace engine;

// Bindings refer to their action by name, so renaming an action means changing its entry, its
// binding's "action" value and the lookup in the constructor together.
const char* GamePadControls::Json() {
    return R"({
    "name": "GamePadControls",
    "maps": [
        {
            "name": "Action",
            "id": "6f1d2c3e-5b0a-4d8e-9a71-3c2b1e0f4a55",
            "actions": [
                {
                    "name": "Move",
                    "type": "Button",
                    "id": "2a8e4f60-7c1b-4b39-8d2e-5f6a0b9c1d73",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Action",
                    "type": "Button",
                    "id": "9c3b7d21-4e6f-4a08-b5c2-1d7e8f3a6b90",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "e4b6a2d8-1f3c-4e57-9b0a-7c5d3e2f1a86",
                    "path": "<Gamepad>/leftStick",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "5d7f9b13-2a4c-4f6e-8d0b-3e1a5c7f9b24",
                    "path": "<Gamepad>/buttonSouth",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Action",
                    "isComposite": false,
                    "isPartOfComposite": false
                }
            ]
        }
    ],
    "controlSchemes": []
})";
}

// If the text yields no asset, an empty one takes its place and the three cached pointers stay
// null, which is why later code tests them separately from the asset.
GamePadControls::GamePadControls() {
    asset = InputActionAsset::FromJson(Json());
    if (!asset) {
        asset = std::make_unique<InputActionAsset>("GamePadControls");
        return;
    }
    m_Action = asset->FindActionMap("Action", true);
    if (m_Action) {
        m_Action_Move = m_Action->FindAction("Move", true);
        m_Action_Action = m_Action->FindAction("Action", true);
    }
}

GamePadControls::~GamePadControls() {
    Dispose();
}

// The callbacks come off first, while the actions still exist, and the cached pointers are cleared
// before the asset goes. The destructor may run this again after an explicit call: by then no
// receiver or ids are left, so nothing more changes.
void GamePadControls::Dispose() {
    Action().SetCallbacks(nullptr);
    m_Action = nullptr;
    m_Action_Move = nullptr;
    m_Action_Action = nullptr;
    asset.reset();
}

std::optional<InputBinding> GamePadControls::bindingMask() const {
    return asset ? asset->bindingMask : std::nullopt;
}
// Without an asset the mask is dropped, not kept for later.
void GamePadControls::set_bindingMask(std::optional<InputBinding> mask) {
    if (asset) asset->bindingMask = std::move(mask);
}
std::optional<std::vector<Gamepad>> GamePadControls::devices() const {
    return asset ? asset->devices : std::nullopt;
}
void GamePadControls::set_devices(std::optional<std::vector<Gamepad>> devices) {
    if (asset) asset->devices = std::move(devices);
}
std::vector<InputControlScheme> GamePadControls::controlSchemes() const {
    return asset ? asset->controlSchemes : std::vector<InputControlScheme>{};
}
bool GamePadControls::Contains(const InputAction* action) const {
    return asset && asset->Contains(action);
}
std::vector<InputAction*> GamePadControls::actions() const {
    return asset ? asset->actions() : std::vector<InputAction*>{};
}
void GamePadControls::Enable() {
    if (asset) asset->Enable();
}
void GamePadControls::Disable() {
    if (asset) asset->Disable();
}
std::vector<InputBinding> GamePadControls::bindings() const {
    return asset ? asset->bindings() : std::vector<InputBinding>{};
}
// The flag reaches the asset alone: once that is disposed, the result is nullptr even if throwing
// was asked for.
InputAction* GamePadControls::FindAction(const std::string& actionNameOrId,
                                         bool throwIfNotFound) const {
    return asset ? asset->FindAction(actionNameOrId, throwIfNotFound) : nullptr;
}
int GamePadControls::FindBinding(const InputBinding& mask, InputAction** action) const {
    if (!asset) {
        // The caller's pointer is overwritten here too, so it cannot keep an action from an
        // earlier search.
        if (action) *action = nullptr;
        return -1;
    }
    return asset->FindBinding(mask, action);
}

// Action() returns a new view on each call, so the receiver and ids are stored in the wrapper;
// that lets one view unhook what another hooked.
void GamePadControls::ActionActions::SetCallbacks(IActionActions* instance) {
    GamePadControls& w = *wrapper_;
    // The size test skips removal when a receiver was stored but its hooks were not made because
    // an action was missing.
    if (w.m_ActionActionsCallbackInterface != nullptr && w.callbackIds_.size() == 6 &&
        w.m_Action_Move && w.m_Action_Action) {
        const std::vector<int>& id = w.callbackIds_;
        w.m_Action_Move->started.Remove(id[0]);
        w.m_Action_Move->performed.Remove(id[1]);
        w.m_Action_Move->canceled.Remove(id[2]);
        w.m_Action_Action->started.Remove(id[3]);
        w.m_Action_Action->performed.Remove(id[4]);
        w.m_Action_Action->canceled.Remove(id[5]);
    }
    w.callbackIds_.clear();
    w.m_ActionActionsCallbackInterface = instance;
    if (instance == nullptr || !w.m_Action_Move || !w.m_Action_Action) return;
    // Both lambdas hold the raw receiver pointer, so the receiver must stay alive until another
    // SetCallbacks call replaces it or Dispose unhooks it.
    auto move = [instance](const InputActionContext& c) { instance->OnMove(c); };
    auto act = [instance](const InputActionContext& c) { instance->OnAction(c); };
    // Each Add gives its own id, even for the same lambda. A braced list is evaluated left to
    // right, so entries 0 to 2 belong to "Move" and 3 to 5 to "Action", as the removal above
    // expects.
    w.callbackIds_ = {w.m_Action_Move->started.Add(move),    w.m_Action_Move->performed.Add(move),
                      w.m_Action_Move->canceled.Add(move),   w.m_Action_Action->started.Add(act),
                      w.m_Action_Action->performed.Add(act), w.m_Action_Action->canceled.Add(act)};
}
