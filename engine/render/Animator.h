#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/AnimatorController.h"

namespace engine {

class ISpriteTarget;

// Plays an AnimatorController on its object: shows the current state's frames on the object's
// SpriteRenderer or UI Image, takes transitions when their conditions hold, and reports the
// clips' events. Runs on game time (time scale 0 halts it) unless `useUnscaledTime`.
class Animator : public Behaviour {
public:
    float speed = 1.0f;
    bool useUnscaledTime = false;

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // A new controller starts over in its default state with its default parameters.
    void set_runtimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    // Jumps to a state now, at a point of its clip (0 = its start).
    void Play(const std::string& stateName, float normalizedTime = 0.0f);

    const std::string& currentStateName() const { return state_; }
    bool IsInState(const std::string& stateName) const { return state_ == stateName; }
    // How far through the current state: 1 per pass of its clip (keeps counting when it loops).
    float normalizedTime() const;
    int currentFrame() const { return frame_; }

    void OnEnable() override;
    void Update() override;
    // Advances by `seconds` (Update does this with the frame's time).
    void Step(float seconds);

private:
    enum class Kind { Missing, Float, Int, Bool, Trigger };
    Kind KindOf(const std::string& name, const char* wanted) const;
    void ResetParameters();
    void Enter(const std::string& stateName, float normalizedTime);
    bool TryTransitions();
    bool Holds(const AnimatorTransition& t) const;
    void ShowFrame(bool force);
    void FireEvents(float from, float to);

    std::shared_ptr<AnimatorController> controller_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> bools_;  // bools and triggers
    mutable std::set<std::string> warned_;
    std::string state_;
    const AnimatorState* current_ = nullptr;
    float stateTime_ = 0.0f;  // seconds in the state, at its speed
    int frame_ = -1;
    bool initialised_ = false;
};

}  // namespace engine
