#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;
class Engine;

// A thing in a scene: a name, a tag, a layer, an activation flag and a list of components,
// the first of which is always its Transform. Created through GameObject::Create or
// Instantiate; owned by the engine; removed with Destroy.
class GameObject : public Object {
public:
    ~GameObject() override;

    // A new empty object in the active scene (under `parent` if given).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        SetType(raw, detail::ComponentType::Of<T>());
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (T* t = detail::ComponentCast::To<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (T* t = detail::ComponentCast::To<T>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This object first, then its children depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    int ChildCount() const;
    GameObject* ChildAt(int index) const;
    GameObject* ParentObject() const;

    // The first active object with this name, or a path "Parent/Child" from a root.
    static GameObject* Find(const std::string& path, bool includeInactive = false);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class Engine;
    friend class Transform;
    friend class SceneManager;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    static void SetType(Component* c, const detail::ComponentType& type);
    void OnParentChanged();
    void RecomputeActive();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (T* t = detail::ComponentCast::To<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (int i = 0, n = ChildCount(); i < n; ++i) {
        ChildAt(i)->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->ParentObject()) {
        if (T* c = g->GetComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace engine

#include "engine/core/Transform.h"
