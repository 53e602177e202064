#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlPath.h"

namespace engine {

class Engine;
class InputActionMap;
class InputAction;

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// What a callback is told: the action, the phase it entered, and the value that made it.
struct InputActionContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    Gamepad device;          // the pad behind the value (a default handle for keys)
    Vector2 value;           // a vector control's value; (v, 0) for a button or axis
    float scalar = 0.0f;     // a button's or axis's value; a vector's length
    float magnitude = 0.0f;  // how far the control is actuated

    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
    // float: the magnitude of a stick, the value of a button or axis; Vector2: the vector.
    template <class T>
    T ReadValue() const;
};
template <>
inline float InputActionContext::ReadValue<float>() const { return scalar; }
template <>
inline Vector2 InputActionContext::ReadValue<Vector2>() const { return value; }

// Callbacks of one action phase. Add returns an id for Remove.
class InputActionCallbacks {
public:
    using Callback = std::function<void(const InputActionContext&)>;
    int Add(Callback fn);
    void Remove(int id);
    size_t size() const { return callbacks_.size(); }
    void Invoke(const InputActionContext& context);

private:
    std::vector<std::pair<int, Callback>> callbacks_;
    int next_ = 1;
};

// One action of an action set: it reads every control its bindings name and follows the one
// actuated most. Enabled actions are updated at the start of each frame (after the input
// snapshot) and tell their callbacks when they start, perform and cancel:
//   Button: started when actuated, performed when actuation reaches 0.5, canceled when it
//           falls below 0.375 (or back to 0 before performing).
//   Value: started and performed on actuation, performed on every change, canceled at rest.
//   PassThrough: performed on every change.
class InputAction {
public:
    InputAction(InputActionMap* map, std::string name, InputActionType type);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    std::string id;
    std::string expectedControlType;
    std::string processors;
    std::string interactions;
    bool initialStateCheck = false;  // an actuated control counts at enabling (Value always does)
    InputActionType type() const { return type_; }
    InputActionMap* actionMap() const { return map_; }
    // The bindings of this action, in the order its map lists them.
    std::vector<InputBinding> bindings() const;

    void Enable();
    void Disable();
    bool enabled() const { return phase_ != InputActionPhase::Disabled; }
    InputActionPhase phase() const { return phase_; }

    InputActionCallbacks started;
    InputActionCallbacks performed;
    InputActionCallbacks canceled;

    template <class T>
    T ReadValue() const;
    Gamepad activeDevice() const { return device_; }
    bool IsPressed() const { return pressed_; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;

    // Reads the controls and moves the phase; the engine's action system calls it once a frame.
    void Update(Engine& engine);

private:
    // Tells the callbacks; false when they destroyed or disabled the action.
    bool Fire(InputActionCallbacks& callbacks, InputActionPhase phase);
    bool BindsTo(const InputBinding& b) const;
    // The strongest control among the bindings, as this frame's input shows it.
    InputControlReading Read(Engine& engine) const;

    InputActionMap* map_;
    std::string name_;
    InputActionType type_;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    Vector2 value_;
    float scalar_ = 0.0f;
    float magnitude_ = 0.0f;
    Gamepad device_;
    bool pressed_ = false;
    bool waitForRest_ = false;  // enabled while actuated without the initial state check
    long long frame_ = 0;
    long long pressedFrame_ = -1;
    long long releasedFrame_ = -1;
    long long performedFrame_ = -1;
    Engine* engine_ = nullptr;
    std::weak_ptr<std::vector<InputAction*>> registeredIn_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <>
inline float InputAction::ReadValue<float>() const { return scalar_; }
template <>
inline Vector2 InputAction::ReadValue<Vector2>() const { return value_; }

}  // namespace engine
