#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class DumpWriter;

namespace detail {
// A component's lifecycle bookkeeping, kept in its record (see ObjectRecord).
struct ComponentRecord : ObjectRecord {
    bool awoken = false;
    bool onEnabled = false;  // OnEnable ran and OnDisable has not
    bool started = false;
    bool startQueued = false;
    int hookSlot[3] = {-1, -1, -1};  // places in the engine's update lists
    std::vector<std::shared_ptr<RoutineState>> routines;
};
}  // namespace detail

// A piece of behaviour or data attached to a game object. The engine calls the lifecycle hooks:
// Awake when the object first becomes active, OnEnable each time the component becomes active
// and enabled, Start once before its first Update, Update every frame, FixedUpdate every physics
// step, LateUpdate after every Update, OnDisable, OnDestroy; and the physics reports.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Components that cannot be switched off read true.
    virtual bool IsEnabledSelf() const { return true; }
    // Its object is active in the hierarchy and the component is enabled.
    bool isActiveAndEnabled() const;

    // Routines (coroutines) run on this component; they stop when its object is deactivated
    // or the component is destroyed. The first step runs inside StartCoroutine.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& c);
    void StopAllCoroutines();
    // Calls fn after `seconds` of game time; survives deactivation, cancelled on destroy.
    void Invoke(std::function<void()> fn, float seconds, std::string id = {});
    void InvokeRepeating(std::function<void()> fn, float seconds, float repeat,
                         std::string id = {});
    void CancelInvoke();
    void CancelInvoke(const std::string& id);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& id) const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults take the component off the engine's list for that hook.
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics reports, to the components of both objects.
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

    // Adds this component's own fields to a state dump (--dump); see SceneDump.
    virtual void DumpFields(DumpWriter& out) const {}

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineScheduler;
    friend class UpdateList;
    friend struct detail::ComponentCast;

    detail::ComponentRecord& record() const {
        return *static_cast<detail::ComponentRecord*>(record_);
    }

    GameObject* gameObject_ = nullptr;
    const detail::ComponentType* type_ = nullptr;  // set by AddComponent
};

// A component that can be switched on and off.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool IsEnabledSelf() const override { return enabled_; }

private:
    bool enabled_ = true;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* detail::ComponentCast::To(Component* c) {
    // static_cast is valid when T is a Component reached through single non-virtual bases,
    // which is what a simple chain that contains T guarantees.
    if constexpr (requires(Component * p) { static_cast<T*>(p); }) {
        if (const ComponentType* type = c->type_; type && type->simple()) {
            return type->IsA(typeid(T)) ? static_cast<T*>(c) : nullptr;
        }
    }
    return dynamic_cast<T*>(c);
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
