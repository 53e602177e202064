/*
 * Implements what components share: update hooks, access to their game object, coroutines and
 * delayed calls. Coroutines and delayed calls both go to the current engine's routine scheduler,
 * tied to this component; a delayed call is simply a small coroutine that waits and then calls a
 * function. Cancelling and querying search the component's own record for routines marked as
 * invokes.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/detail/EngineInternals.h"

namespace engine {

Component::Component() : Object(new detail::ComponentRecord) {}
Component::~Component() = default;

using detail::EngineInternals;

// The empty defaults take the component off that hook's list.
void Component::Update() {
    // Being called at all shows that the class has no override. An override that calls this base
    // version takes itself off the list too.
    EngineInternals::DropHook(Engine::Current(), this, UpdateHook::Update);
}
void Component::FixedUpdate() {
    EngineInternals::DropHook(Engine::Current(), this, UpdateHook::FixedUpdate);
}
void Component::LateUpdate() {
    EngineInternals::DropHook(Engine::Current(), this, UpdateHook::LateUpdate);
}

// This and the tag functions use gameObject_ unchecked, so the component must already be attached.
Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject_->tag == t; }

bool Component::isActiveAndEnabled() const {
    return gameObject_ && gameObject_->activeInHierarchy() && IsEnabledSelf();
}

Coroutine Component::StartCoroutine(Routine routine) {
    // An inactive or missing object yields an empty Coroutine and a warning rather than an error.
    // Invoke and InvokeRepeating have no such check.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" +
                          (gameObject_ ? gameObject_->name : std::string("?")) +
                          "' is inactive!");
        return Coroutine{};
    }
    return Coroutine{EngineInternals::Routines(Engine::Current()).Start(this, std::move(routine))};
}

void Component::StopCoroutine(const Coroutine& c) {
    EngineInternals::Routines(Engine::Current()).Stop(c.state());
}

void Component::StopAllCoroutines() {
    EngineInternals::Routines(Engine::Current()).StopAllOf(this, false);
}

namespace {
// The parameters are taken by value so that they live in the coroutine's frame across its waits; a
// reference could outlive the caller's object.
Routine DelayedCall(std::function<void()> fn, float seconds, float repeat) {
    co_await WaitForSeconds{seconds};
    while (true) {
        fn();
        // A repeat of 0 or less means a single call, which is what Invoke passes. With seconds = 2
        // and repeat = 0.5 the calls come after about 2, 2.5 and 3 seconds.
        if (repeat <= 0.0f) co_return;
        co_await WaitForSeconds{repeat};
    }
}
}  // namespace

void Component::Invoke(std::function<void()> fn, float seconds, std::string id) {
    EngineInternals::Routines(Engine::Current())
        .Start(this, DelayedCall(std::move(fn), seconds, 0.0f), true, std::move(id));
}

void Component::InvokeRepeating(std::function<void()> fn, float seconds, float repeat,
                                std::string id) {
    EngineInternals::Routines(Engine::Current())
        .Start(this, DelayedCall(std::move(fn), seconds, repeat), true, std::move(id));
}

void Component::CancelInvoke() {
    // Walks a copy, so that stopping a routine can change the record's list without disturbing the
    // loop.
    auto list = record().routines;
    for (auto& s : list) {
        if (s->isInvoke) EngineInternals::Routines(Engine::Current()).Stop(s);
    }
}

void Component::CancelInvoke(const std::string& id) {
    auto list = record().routines;
    for (auto& s : list) {
        if (s->isInvoke && s->invokeId == id) EngineInternals::Routines(Engine::Current()).Stop(s);
    }
}

bool Component::IsInvoking() const {
    for (auto& s : record().routines) {
        // A finished routine may still be in the list, so `done` is checked as well.
        if (s->isInvoke && !s->done) return true;
    }
    return false;
}

bool Component::IsInvoking(const std::string& id) const {
    for (auto& s : record().routines) {
        if (s->isInvoke && !s->done && s->invokeId == id) return true;
    }
    return false;
}

void Behaviour::set_enabled(bool value) {
    // Setting the same value again must not notify the engine of a change.
    if (enabled_ == value) return;
    enabled_ = value;
    // Before the component is attached only the flag is stored, and the engine isn't told.
    if (!gameObject()) return;
    EngineInternals::ComponentChanged(Engine::Current(), this);
}

}  // namespace engine
