#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

void Component::DropHook(int hook) { Engine::Current().DropHook(this, hook); }

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject_->tag == t; }

bool Component::isActiveAndEnabled() const {
    return gameObject_ && gameObject_->activeInHierarchy() && IsEnabledSelf();
}

Coroutine Component::StartCoroutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" +
                          (gameObject_ ? gameObject_->name : std::string("?")) +
                          "' is inactive!");
        return Coroutine{};
    }
    return Coroutine{Engine::Current().routines().Start(this, std::move(routine))};
}

void Component::StopCoroutine(const Coroutine& c) { Engine::Current().routines().Stop(c.state()); }

void Component::StopAllCoroutines() { Engine::Current().routines().StopAllOf(this, false); }

namespace {
Routine DelayedCall(std::function<void()> fn, float seconds, float repeat) {
    co_await WaitForSeconds{seconds};
    while (true) {
        fn();
        if (repeat <= 0.0f) co_return;
        co_await WaitForSeconds{repeat};
    }
}
}  // namespace

void Component::Invoke(std::function<void()> fn, float seconds, std::string id) {
    Engine::Current().routines().Start(this, DelayedCall(std::move(fn), seconds, 0.0f), true,
                                       std::move(id));
}

void Component::InvokeRepeating(std::function<void()> fn, float seconds, float repeat,
                                std::string id) {
    Engine::Current().routines().Start(this, DelayedCall(std::move(fn), seconds, repeat), true,
                                       std::move(id));
}

void Component::CancelInvoke() {
    auto list = routines_;
    for (auto& s : list) {
        if (s->isInvoke) Engine::Current().routines().Stop(s);
    }
}

void Component::CancelInvoke(const std::string& id) {
    auto list = routines_;
    for (auto& s : list) {
        if (s->isInvoke && s->invokeId == id) Engine::Current().routines().Stop(s);
    }
}

bool Component::IsInvoking() const {
    for (auto& s : routines_) {
        if (s->isInvoke && !s->done) return true;
    }
    return false;
}

bool Component::IsInvoking(const std::string& id) const {
    for (auto& s : routines_) {
        if (s->isInvoke && !s->done && s->invokeId == id) return true;
    }
    return false;
}

void Behaviour::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!gameObject()) return;
    Engine& e = Engine::Current();
    if (e.building()) {
        e.DeferLifecycle(gameObject());  // synced when the build ends
    } else {
        e.SyncComponent(this);
    }
}

}  // namespace engine
