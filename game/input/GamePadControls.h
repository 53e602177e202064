#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"

// Receives the events of the "Action" map's two actions.
class IActionActions {
public:
    virtual ~IActionActions() = default;
    virtual void OnMove(const engine::InputActionContext& context) = 0;
    virtual void OnAction(const engine::InputActionContext& context) = 0;
};

// The gamepad action set: one map "Action" with the actions "Move" (left stick) and "Action"
// (south button), built from its embedded description. The game reads pads through the
// gamepad registry; this set is switched on and off with it.
class GamePadControls {
public:
    // The embedded description.
    static const char* Json();

    GamePadControls();
    ~GamePadControls();
    GamePadControls(const GamePadControls&) = delete;
    GamePadControls& operator=(const GamePadControls&) = delete;

    std::unique_ptr<engine::InputActionAsset> asset;

    void Dispose();
    std::optional<engine::InputBinding> bindingMask() const;
    void set_bindingMask(std::optional<engine::InputBinding> mask);
    std::optional<std::vector<engine::Gamepad>> devices() const;
    void set_devices(std::optional<std::vector<engine::Gamepad>> devices);
    std::vector<engine::InputControlScheme> controlSchemes() const;
    bool Contains(const engine::InputAction* action) const;
    std::vector<engine::InputAction*> actions() const;
    void Enable();
    void Disable();
    std::vector<engine::InputBinding> bindings() const;
    engine::InputAction* FindAction(const std::string& actionNameOrId,
                                    bool throwIfNotFound = false) const;
    // The index of the first binding the mask matches (and its action), -1 when none.
    int FindBinding(const engine::InputBinding& bindingMask, engine::InputAction** action) const;

    // A light view of the map "Action".
    class ActionActions {
    public:
        explicit ActionActions(GamePadControls* wrapper) : wrapper_(wrapper) {}
        engine::InputAction* Move() const { return wrapper_->m_Action_Move; }
        engine::InputAction* Action() const { return wrapper_->m_Action_Action; }
        engine::InputActionMap* Get() const { return wrapper_->m_Action; }
        void Enable() {
            if (Get()) Get()->Enable();
        }
        void Disable() {
            if (Get()) Get()->Disable();
        }
        bool enabled() const { return Get() && Get()->enabled(); }
        operator engine::InputActionMap*() const { return Get(); }  // NOLINT
        // Unhooks the previous receiver and hooks `instance` (if any) to the started,
        // performed and cancelled events of "Move", then of "Action".
        void SetCallbacks(IActionActions* instance);

    private:
        GamePadControls* wrapper_;
    };
    ActionActions Action() { return ActionActions(this); }

private:
    engine::InputActionMap* m_Action = nullptr;
    engine::InputAction* m_Action_Move = nullptr;
    engine::InputAction* m_Action_Action = nullptr;
    IActionActions* m_ActionActionsCallbackInterface = nullptr;
    std::vector<int> callbackIds_;  // six ids, in the order they were hooked
};
