#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FramePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/UpdateList.h"
#include "engine/core/detail/SlabPool.h"

namespace engine {

namespace detail {
struct EngineInternals;
}

using SceneBuilder = std::function<void(Scene& scene)>;

// The running world: every game object, the scenes, time, routines and the systems that hook
// into the frame. One engine is current at a time (the one most recently constructed and not
// yet destroyed); the static helpers (Time, SceneManager, Find...) read it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // One whole frame, `realDelta` real seconds after the previous one.
    void Frame(double realDelta);

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    // Counts every change of any transform's local pose or parent: systems that mirror poses
    // (physics) compare it to skip work when nothing moved.
    unsigned long long transformChanges() const { return transformChanges_; }
    // Counts every change of the objects' shape: objects made or released, components added
    // or removed.
    unsigned long long shapeChanges() const { return shapeChanges_; }

    // FindObjectsOfType's last answer for one class, kept until the next shape change (or,
    // when it skips inactive objects, until such a component's object changes activation).
    struct FoundObjects {
        unsigned long long shape = ~0ull;
        bool (*isA)(Component*) = nullptr;  // whether a component is of the class
        std::vector<void*> found;           // T* of the class asked for
    };
    FoundObjects& FoundCache(const std::type_info& type, bool includeInactive) {
        return found_[includeInactive ? 1 : 0][&type];
    }

    // Systems: callbacks run at a phase of every frame, in the order FrameOrder gives.
    int AddSystem(FramePhase phase, FrameOrder order, std::function<void()> fn);
    void RemoveSystem(int id);

    // Services: one shared instance per type (the physics world, the input state, ...).
    // (Keyed by the address of the class's type information: one per class in this program.)
    template <class S>
    S* Service() const {
        auto it = services_.find(&typeid(S));
        return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
    }
    template <class S>
    S* SetService(std::shared_ptr<S> s) {
        S* raw = s.get();
        services_[&typeid(S)] = std::move(s);
        return raw;
    }

    // Objects.
    GameObject* CreateGameObject(std::string name, Transform* parent);
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, const Vector3& position,
                            const Quaternion& rotation, Transform* parent = nullptr);
    void Destroy(Object* obj, float delaySeconds = 0.0f);
    void DontDestroyOnLoad(GameObject* go);
    // Every live object, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> RootsOf(const Scene* scene) const;

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    int SceneCount() const { return static_cast<int>(sceneBuilders_.size()); }
    std::string SceneNameAt(int buildIndex) const;
    // Loads at the end of this frame; false if no such scene.
    bool RequestLoadScene(const std::string& name);
    bool RequestLoadScene(int buildIndex);
    // Replaces the current scene now (used at start-up and by tests between frames).
    bool LoadSceneNow(const std::string& name);
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    int AddSceneLoadedListener(std::function<void(Scene&)> fn);
    void RemoveSceneLoadedListener(int id);

    // Quit requests (from the game or the window); the frame loop reads them.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // While a scope is open, new objects and components wait with Awake/OnEnable until the
    // outermost scope closes, so builders can fill fields first.
    class BuildScope {
    public:
        explicit BuildScope(Engine& e);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };

private:
    // The lifecycle plumbing, for GameObject, Component and the routines only.
    friend struct detail::EngineInternals;
    void OnComponentAdded(Component* c);
    void SyncLifecycle(GameObject* go);
    void SyncComponent(Component* c);
    bool building() const { return buildDepth_ > 0; }
    // Inside a build: the object's lifecycle is brought up to date when the build ends.
    void DeferLifecycle(GameObject* go) { pendingActivation_.push_back(go); }

    void ActivationChanged(GameObject* go);
    void RunSystems(FramePhase phase);
    void RunPendingStarts();
    void ProcessDelayedDestroys();
    void ProcessDestroys();
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void ReleaseDeadObjects();
    void DoLoadScene(const std::string& name);
    void CallOnDestroy(Component* c);

    struct System {
        int id;
        FramePhase phase;
        FrameOrder order;
        std::function<void()> fn;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        double at;
    };

    detail::SlabPool slabs_;  // first: every object and routine frame goes back to it
    Engine* previous_ = nullptr;
    TimeState time_;
    RoutineScheduler routines_;
    std::vector<System> systems_;
    int nextSystemId_ = 1;
    std::unordered_map<const std::type_info*, std::shared_ptr<void>> services_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    UpdateList updates_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<DelayedDestroy> delayedDestroy_;
    std::vector<GameObject*> pendingActivation_;
    int buildDepth_ = 0;
    bool hasDeadObjects_ = false;

    std::vector<std::pair<std::string, SceneBuilder>> sceneBuilders_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::string pendingScene_;
    bool sceneLoadPending_ = false;
    int nextSceneHandle_ = 1;
    std::vector<std::pair<int, std::function<void(Scene&)>>> sceneLoadedListeners_;
    int nextListenerId_ = 1;
    bool quitRequested_ = false;
    unsigned long long transformChanges_ = 0;
    unsigned long long shapeChanges_ = 0;
    std::unordered_map<const std::type_info*, FoundObjects> found_[2];
};

// The usual free helpers over the current engine.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
void Destroy(Object* obj, float delaySeconds = 0.0f);
void DontDestroyOnLoad(GameObject* go);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& go : Engine::Current().objects()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

// Every T on the (active) objects, in creation order. The scan over all objects is kept and
// reused until an object or component comes or goes or an activation changes, so asking every
// frame costs little on a quiet floor.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    Engine& e = Engine::Current();
    Engine::FoundObjects& cache = e.FoundCache(typeid(T), includeInactive);
    if (!cache.isA) {
        cache.isA = [](Component* c) { return detail::ComponentCast::To<T>(c) != nullptr; };
    }
    if (cache.shape != e.shapeChanges()) {
        cache.shape = e.shapeChanges();
        cache.found.clear();
        for (const auto& go : e.objects()) {
            if (!includeInactive && !go->activeInHierarchy()) continue;
            for (const auto& c : go->components()) {
                if (T* t = detail::ComponentCast::To<T>(c.get())) cache.found.push_back(t);
            }
        }
    }
    std::vector<T*> out;
    out.reserve(cache.found.size());
    for (void* p : cache.found) out.push_back(static_cast<T*>(p));
    return out;
}

}  // namespace engine
