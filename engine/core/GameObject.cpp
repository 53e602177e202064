/*
 * Keeps an object's component list, activation and scene in step with the transform hierarchy, and
 * looks objects up by name, path or tag. Changes to activation or parent first settle the flags of
 * the whole subtree, then tell the current engine once, so lifecycle work starts from final
 * values. Lookups scan the engine's objects in creation order, so the first match is the oldest.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/detail/EngineInternals.h"

namespace engine {

GameObject::GameObject(std::string n) { name = std::move(n); }
GameObject::~GameObject() = default;

int GameObject::ChildCount() const { return transform_->childCount(); }
GameObject* GameObject::ChildAt(int i) const { return transform_->GetChild(i)->gameObject(); }
GameObject* GameObject::ParentObject() const {
    Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().CreateGameObject(std::move(name), parent);
}

// Stores a pointer, not a copy, so the type must outlive the component. AddComponent calls this
// before Attach, so the engine is told of a component that already has its type.
void GameObject::SetType(Component* c, const detail::ComponentType& type) {
    c->type_ = &type;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->name = name;
    components_.push_back(std::move(c));
    // The first Transform attached becomes the object's own. It must be set before the engine is
    // notified, since the activation and parent code here uses it unchecked.
    if (!transform_) transform_ = dynamic_cast<Transform*>(raw);
    detail::EngineInternals::ComponentAdded(Engine::Current(), raw);
}

// Needs the parent's flag to be current already, and so works from the top down. Deactivating a
// parent leaves a child's activeSelf_ alone: it turns inactive in the hierarchy, and returns with
// the parent if its own flag is still true.
void GameObject::RecomputeActive() {
    Transform* p = transform_->parent();
    activeInHierarchy_ = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    for (Transform* child : transform_->children()) child->gameObject()->RecomputeActive();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RecomputeActive();
    detail::EngineInternals::ObjectChanged(Engine::Current(), this);
}

void GameObject::OnParentChanged() {
    // The root decides the scene; a child follows its new parent's.
    if (Transform* p = transform_->parent()) {
        // Walks the subtree with an explicit stack, as deeper descendants must change scene too.
        // An object that became a root skips this and keeps its scene.
        std::vector<Transform*> stack{transform_};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject()->scene_ = p->gameObject()->scene_;
            for (Transform* c : t->children()) stack.push_back(c);
        }
    }
    RecomputeActive();
    detail::EngineInternals::ObjectChanged(Engine::Current(), this);
}

namespace {
// For "/Canvas/Panel/Title" the leading slash goes, "Canvas" picks the root and "Panel/Title" is
// searched below it. A root that lacks the rest, or whose hit is inactive, doesn't end the search:
// a later root of the same name is tried.
GameObject* FindPathFrom(const std::vector<GameObject*>& roots, const std::string& path,
                         bool includeInactive) {
    std::string p = path;
    bool absolute = !p.empty() && p[0] == '/';
    if (absolute) p.erase(0, 1);
    size_t slash = p.find('/');
    std::string first = p.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->name != first) continue;
        GameObject* hit = root;
        if (slash != std::string::npos) {
            Transform* t = root->transform()->Find(p.substr(slash + 1));
            hit = t ? t->gameObject() : nullptr;
        }
        if (hit && (includeInactive || hit->activeInHierarchy())) return hit;
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(const std::string& path, bool includeInactive) {
    Engine& e = Engine::Current();
    // Any slash, even just a leading one, limits the first name to root objects; a plain name
    // matches at any depth.
    if (path.find('/') != std::string::npos) {
        std::vector<GameObject*> roots;
        for (const auto& go : e.objects()) {
            if (!go->transform()->parent()) roots.push_back(go.get());
        }
        return FindPathFrom(roots, path, includeInactive);
    }
    for (const auto& go : e.objects()) {
        if (go->name != path) continue;
        if (includeInactive || go->activeInHierarchy()) return go.get();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (const auto& go : Engine::Current().objects()) {
        if (go->activeInHierarchy() && go->tag == tag) return go.get();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (const auto& go : Engine::Current().objects()) {
        if (go->activeInHierarchy() && go->tag == tag) {
            out.push_back(go.get());
        }
    }
    return out;
}

}  // namespace engine
