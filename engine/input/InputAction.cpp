/*
 * Turns the bindings of an action map into a value, press edges and a phase for each action, and
 * tells callbacks about the phases. Enable puts the action in the engine's list of enabled actions
 * and Disable takes it out. In between, each Update calls Read, which picks the strongest matching
 * binding, then tracks pressed and released and moves the phase through Fire. Callbacks run inside
 * Fire and may disable the action, so its result is checked before the phase is moved on.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/GamepadRegistry.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionSystem.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputState.h"

namespace engine {

namespace {
constexpr float kPressPoint = 0.5f;
constexpr float kReleasePoint = 0.375f;

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

// ---------------------------------------------------------------- callbacks

int InputActionCallbacks::Add(Callback fn) {
    callbacks_.emplace_back(next_, std::move(fn));
    return next_++;
}

void InputActionCallbacks::Remove(int id) {
    std::erase_if(callbacks_, [id](const auto& c) { return c.first == id; });
}

void InputActionCallbacks::Invoke(const InputActionContext& context) {
    // Looping over a copy lets a callback add or remove entries; removed ones are skipped below,
    // and new ones wait for the next Invoke.
    auto copy = callbacks_;
    for (auto& [id, fn] : copy) {
        bool live = std::any_of(callbacks_.begin(), callbacks_.end(),
                                [id = id](const auto& c) { return c.first == id; });
        if (live) fn(context);
    }
}

// ---------------------------------------------------------------- the action

InputAction::InputAction(InputActionMap* map, std::string name, InputActionType type)
    : map_(map), name_(std::move(name)), type_(type) {}

InputAction::~InputAction() {
    *alive_ = false;
    if (auto list = registeredIn_.lock()) std::erase(*list, this);
}

bool InputAction::BindsTo(const InputBinding& b) const {
    return SameText(b.action, name_) || (!id.empty() && b.action == id);
}

std::vector<InputBinding> InputAction::bindings() const {
    std::vector<InputBinding> out;
    for (const InputBinding& b : map_->bindings()) {
        if (BindsTo(b)) out.push_back(b);
    }
    return out;
}

void InputAction::Enable() {
    if (enabled()) return;
    Engine* e = Engine::TryCurrent();
    if (!e) {
        Debug::LogError("Input action '" + name_ + "' can't be enabled without a running engine");
        return;
    }
    auto& list = InputActionSystem::Of(*e).enabledActions();
    list->push_back(this);
    // The link is weak, so the action does not keep the list alive; once it has expired, the
    // ThisFrame checks no longer read the raw engine_ pointer.
    registeredIn_ = list;
    engine_ = e;
    phase_ = InputActionPhase::Waiting;
    pressed_ = false;
    value_ = {};
    scalar_ = magnitude_ = 0.0f;
    device_ = {};
    // Held when the action is switched on: without the initial state check it counts once let go.
    waitForRest_ = !initialStateCheck && type_ != InputActionType::Value && Read(*e).magnitude > 0.0f;
}

void InputAction::Disable() {
    if (!enabled()) return;
    // A pass-through action rests in Performed after its first change and has no cancel of its
    // own, so it is left out.
    bool active = phase_ == InputActionPhase::Started ||
                  (phase_ == InputActionPhase::Performed && type_ != InputActionType::PassThrough);
    if (auto list = registeredIn_.lock()) std::erase(*list, this);
    registeredIn_.reset();
    // Set before the callback runs, so canceled handlers find the action already disabled, while
    // the context still carries the last value.
    phase_ = InputActionPhase::Disabled;
    if (active) {
        InputActionContext c{this, InputActionPhase::Canceled, device_, value_, scalar_, magnitude_};
        canceled.Invoke(c);
    }
    pressed_ = false;
}

bool InputAction::Fire(InputActionCallbacks& callbacks, InputActionPhase phase) {
    phase_ = phase;
    if (phase == InputActionPhase::Performed) performedFrame_ = frame_;
    InputActionContext c{this, phase, device_, value_, scalar_, magnitude_};
    // This copy of the flag outlives the action, and *alive is tested first because phase_ is gone
    // once the destructor has run.
    std::shared_ptr<bool> alive = alive_;
    callbacks.Invoke(c);
    return *alive && phase_ != InputActionPhase::Disabled;
}

bool InputAction::WasPressedThisFrame() const {
    return !registeredIn_.expired() && engine_ && pressedFrame_ == engine_->time().frameCount;
}
bool InputAction::WasReleasedThisFrame() const {
    return !registeredIn_.expired() && engine_ && releasedFrame_ == engine_->time().frameCount;
}
bool InputAction::WasPerformedThisFrame() const {
    return !registeredIn_.expired() && engine_ && performedFrame_ == engine_->time().frameCount;
}

InputControlReading InputAction::Read(Engine& engine) const {
    const InputState& state = InputState::Of(engine);
    const InputActionAsset* asset = map_->asset();
    // The map's own setting wins over the asset's; with no asset, the last branch just supplies
    // the map's empty one.
    const auto& devices = map_->devices ? map_->devices : (asset ? asset->devices : map_->devices);
    const auto& mask = map_->bindingMask ? map_->bindingMask : (asset ? asset->bindingMask : map_->bindingMask);

    std::vector<Gamepad> pads;
    if (devices) {
        for (const Gamepad& g : *devices) {
            if (g.connected()) pads.push_back(g);
        }
    } else if (GamepadRegistry* r = engine.Service<GamepadRegistry>()) {
        pads = r->devices();
    }
    // A device list, even an empty one, limits the action to its connected pads and shuts out
    // keyboard and mouse.
    const bool keysAndMouse = !devices.has_value();

    auto read = [&](const InputBinding& b, InputControlReading& out) {
        auto path = ParseControlPath(b.path);
        if (!path) {
            InputState::Of(engine).ReportOnce(
                "binding:" + b.path, "Input action '" + name_ + "': no control is known by the path '" + b.path + "'");
            return false;
        }
        out = ReadControl(*path, state, pads, keysAndMouse);
        return true;
    };

    InputControlReading best;
    const auto& all = map_->bindings();
    for (size_t i = 0; i < all.size(); ++i) {
        const InputBinding& b = all[i];
        // Parts are read with their composite, which takes the unbroken run of parts after it;
        // only the composite's own action is checked.
        if (b.isPartOfComposite || !BindsTo(b)) continue;
        InputControlReading r;
        if (b.isComposite) {
            // A 2D vector from up, down, left and right parts; the mask applies to the parts.
            float up = 0, down = 0, left = 0, right = 0, strongest = 0;
            for (size_t j = i + 1; j < all.size() && all[j].isPartOfComposite; ++j) {
                if (mask && !mask->Matches(all[j])) continue;
                InputControlReading part;
                if (!read(all[j], part)) continue;
                std::string n = all[j].name;
                for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                float v = part.magnitude;
                // Parts with the same name count by the strongest, so W and the up arrow bound to
                // up give 1 together, not 2.
                if (n == "up") up = std::max(up, v);
                else if (n == "down") down = std::max(down, v);
                else if (n == "left") left = std::max(left, v);
                else if (n == "right") right = std::max(right, v);
                else continue;
                if (v > strongest) {
                    strongest = v;
                    r.device = part.device;
                }
            }
            Vector2 v{right - left, up - down};
            // Up and right at 1 give (1, 1), cut to about (0.71, 0.71) so that a diagonal is no
            // stronger than a straight push. Shorter vectors keep their length.
            if (v.magnitude() > 1.0f) v = v.normalized();
            r.value = v;
            r.magnitude = r.scalar = v.magnitude();
        } else if ((mask && !mask->Matches(b)) || !read(b, r)) {
            continue;
        }
        // On a tie the earlier binding stays.
        if (r.magnitude > best.magnitude) best = r;
    }
    return best;
}

void InputAction::Update(Engine& engine) {
    frame_ = engine.time().frameCount;
    const InputControlReading best = Read(engine);
    const bool changed = best.value != value_ || best.scalar != scalar_;
    value_ = best.value;
    scalar_ = best.scalar;
    magnitude_ = best.magnitude;
    device_ = best.device;
    const float m = magnitude_;

    if (waitForRest_) {
        // The value is already stored, but presses and phases stay still until the control reads 0
        // once.
        if (m > 0.0f) return;
        waitForRest_ = false;
    }

    // Press edges are set before any Fire, so callbacks can already ask WasPressedThisFrame.
    if (!pressed_ && m >= kPressPoint) {
        pressed_ = true;
        pressedFrame_ = frame_;
    } else if (pressed_ && m < kReleasePoint) {
        pressed_ = false;
        releasedFrame_ = frame_;
    }

    using P = InputActionPhase;
    switch (type_) {
        case InputActionType::Value:
            if (phase_ == P::Waiting) {
                // A trigger reading 0, 0.3, 0.3, 0.6, 0 gives nothing, started and performed,
                // nothing, performed, canceled.
                if (m > 0.0f && Fire(started, P::Started)) Fire(performed, P::Performed);
            } else if (m == 0.0f) {
                if (Fire(canceled, P::Canceled)) phase_ = P::Waiting;
            } else if (changed) {
                Fire(performed, P::Performed);
            }
            break;
        case InputActionType::Button:
            if (phase_ == P::Waiting) {
                // Any movement starts a button but only 0.5 performs it: 0.2 starts, 0.6 performs,
                // 0.4 changes nothing, 0.3 cancels. A pull to 0.2 and back to 0 is canceled
                // without performing.
                if (m > 0.0f && Fire(started, P::Started) && m >= kPressPoint) Fire(performed, P::Performed);
            } else if (phase_ == P::Started) {
                if (m >= kPressPoint) {
                    Fire(performed, P::Performed);
                } else if (m == 0.0f && Fire(canceled, P::Canceled)) {
                    phase_ = P::Waiting;
                }
            } else if (phase_ == P::Performed && m < kReleasePoint) {
                if (Fire(canceled, P::Canceled)) phase_ = P::Waiting;
            }
            break;
        case InputActionType::PassThrough:
            // Each change is reported, the return to 0 included, with no started or canceled
            // around it.
            if (changed) Fire(performed, P::Performed);
            break;
    }
}

}  // namespace engine
