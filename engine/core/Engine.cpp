/*
 * Drives the game loop and owns the game objects, from creation to release. Frame advances the
 * clock, then runs starts, fixed steps, updates, rendering, destruction and any scene load in a
 * fixed order. SyncComponent compares a component's record with the state of its object and calls
 * the hooks that are due; a BuildScope holds that back until a whole tree is built. Destroy only
 * queues: ProcessDestroys runs the final hooks, and ReleaseDeadObjects frees the game objects
 * afterwards.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

namespace {
Engine* g_current = nullptr;  // the engine the static helpers talk to

void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform()->children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

Engine::Engine()
    : previous_(g_current),
      routines_(time_),
      activeScene_(std::make_unique<Scene>("", -1, 0)),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1, -1)) {
    // previous_ has already saved the engine that was current, so engines can nest and the
    // destructor can put the outer one back.
    g_current = this;
}

Engine::~Engine() {
    // The hooks run below may use the static helpers, which must reach this engine even if another
    // has become current.
    g_current = this;
    // Shut down like a scene unload: OnDisable and OnDestroy run for everything.
    for (int pass = 0; pass < 4 && !objects_.empty(); ++pass) {
        // A null scene means the roots of all scenes, persistent ones included. Further passes
        // catch objects that the hooks create meanwhile; after four, the rest are freed without
        // hooks.
        for (GameObject* root : RootsOf(nullptr)) DestroyObjectNow(root);
        ReleaseDeadObjects();
    }
    objects_.clear();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) {
        Debug::LogError("No engine is running");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// ---------------------------------------------------------------- systems

int Engine::AddSystem(FramePhase phase, FrameOrder order, std::function<void()> fn) {
    int id = nextSystemId_++;
    systems_.push_back({id, phase, order, std::move(fn)});
    // The sort is stable, so systems with the same phase and order run in the order they were
    // added.
    std::stable_sort(systems_.begin(), systems_.end(), [](const System& a, const System& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    return id;
}

void Engine::RemoveSystem(int id) {
    std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void Engine::RunSystems(FramePhase phase) {
    // Runs copies, so a system may add or remove systems without disturbing this loop. One removed
    // meanwhile still runs this time.
    std::vector<std::function<void()>> run;
    for (const System& s : systems_) {
        if (s.phase == phase) run.push_back(s.fn);
    }
    for (auto& fn : run) fn();
}

// ---------------------------------------------------------------- the frame

void Engine::Frame(double realDelta) {
    TimeState& t = time_;
    realDelta = std::max(0.0, realDelta);
    t.frameCount++;
    t.realtime += realDelta;
    // Only realtime takes the full delta. With a cap of 0.25, a frame of 1.0 s adds 1.0 to
    // realtime but 0.25 to unscaledTime, and 0.125 to time at a timeScale of 0.5.
    double dt = std::min(realDelta, t.maximumDeltaTime);
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;

    RunSystems(FramePhase::FrameStart);
    RunPendingStarts();

    // Fixed steps from the accumulator; the delta cap above keeps a slow frame from spiralling.
    t.accumulator += t.deltaTime;
    // Enough steps for a capped delta plus one for the remainder carried over: a cap of 0.25 with
    // steps of 0.125 gives 2 + 1 = 3.
    const int maxSteps = static_cast<int>(std::ceil(t.maximumDeltaTime / t.fixedDeltaTime)) + 1;
    int steps = 0;
    // The small tolerance keeps rounding error from pushing a step that is due into the next
    // frame.
    while (t.accumulator + 1e-9 >= t.fixedDeltaTime && steps < maxSteps) {
        t.accumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        updates_.Run(UpdateHook::FixedUpdate);
        RunSystems(FramePhase::PhysicsStep);
        routines_.Tick(RoutineScheduler::Pass::AfterFixedStep, t.time, t.realtime, t.frameCount);
        t.inFixedStep = false;
        ++steps;
    }
    // A timeScale above 1 can outrun the limit. With the numbers above and a deltaTime of 1.0,
    // three steps leave 0.625; cutting that to 0.125 drops the backlog instead of carrying it on.
    if (steps == maxSteps) t.accumulator = std::min(t.accumulator, t.fixedDeltaTime);

    // Again, for components enabled during the fixed steps: they must have Start before their
    // first Update.
    RunPendingStarts();
    updates_.Run(UpdateHook::Update);
    routines_.Tick(RoutineScheduler::Pass::AfterUpdate, t.time, t.realtime, t.frameCount);
    // Comes before ProcessDestroys, so an object whose delay has run out goes in this same frame.
    ProcessDelayedDestroys();
    updates_.Run(UpdateHook::LateUpdate);
    RunSystems(FramePhase::Render);
    routines_.Tick(RoutineScheduler::Pass::EndOfFrame, t.time, t.realtime, t.frameCount);
    // Objects destroyed during the updates stay whole through LateUpdate and Render, and go only
    // here.
    ProcessDestroys();
    if (sceneLoadPending_) {
        // Cleared before loading, so a request made while the new scene is being built is kept for
        // the next frame.
        sceneLoadPending_ = false;
        DoLoadScene(pendingScene_);
    }
    ReleaseDeadObjects();
    RunSystems(FramePhase::FrameEnd);
}

void Engine::RunPendingStarts() {
    // Start may enable or create more components: loop until nothing new is queued.
    for (int guard = 0; guard < 16 && !pendingStart_.empty(); ++guard) {
        // Taken out first, because Start may append to pendingStart_ while this list is walked.
        // What is left after 16 rounds waits for the next call.
        auto list = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : list) {
            Component* c = ref.get();
            if (!c || c->record().started) continue;
            c->record().startQueued = false;
            if (!c->record().onEnabled) continue;  // queued again when it is next enabled
            // Set before Start runs: if Start switches the component off and on, SyncComponent
            // then does not queue it a second time.
            c->record().started = true;
            updates_.Refresh(c);
            c->Start();
        }
    }
}

// ---------------------------------------------------------------- lifecycle

void Engine::ActivationChanged(GameObject* go) {
    // The subtree's activation may have changed: answers that skip inactive objects and could
    // hold (or miss) one of its components are found again.
    std::vector<GameObject*> tree;
    for (auto& [type, cache] : found_[0]) {
        // This answer is already out of date and will be searched for again anyway. The subtree is
        // collected only once a current answer turns up.
        if (cache.shape != shapeChanges_) continue;
        if (tree.empty()) CollectSubtree(go, tree);
        for (GameObject* g : tree) {
            for (const auto& c : g->components_) {
                if (cache.isA(c.get())) {
                    // A value the change counter does not reach in practice, so the answer no
                    // longer counts as current.
                    cache.shape = ~0ull;
                    break;
                }
            }
            if (cache.shape != shapeChanges_) break;
        }
    }
}

void Engine::OnComponentAdded(Component* c) {
    GameObject* go = c->gameObject_;
    // Cached searches hold the count they were made at, so raising it outdates them all at once.
    ++shapeChanges_;
    if (c != go->transform()) updates_.Add(c);
    if (buildDepth_ > 0) {
        // While a tree is being built only the object is noted, once per added component. The
        // repeats do no harm, as SyncComponent calls only hooks that are still due.
        pendingActivation_.push_back(go);
    } else {
        SyncComponent(c);
    }
}

void Engine::SyncComponent(Component* c) {
    GameObject* go = c->gameObject_;
    if (c->IsDestroyed() || !go) return;
    const bool active = go->activeInHierarchy_ && !go->destroying_;
    if (active) {
        if (!c->record().awoken) {
            // The flags here are set before their hooks are called, so a hook that leads back into
            // this method does not run twice.
            c->record().awoken = true;
            c->Awake();
            if (!go->activeInHierarchy_ || go->destroying_) return;  // Awake deactivated it
        }
        // Read after Awake, so a component that disables itself there gets neither OnEnable nor a
        // queued Start.
        const bool wantOn = c->IsEnabledSelf();
        if (wantOn && !c->record().onEnabled) {
            c->record().onEnabled = true;
            updates_.Refresh(c);
            // Start is queued once in a component's life, however often it is switched off and on
            // before it runs.
            if (!c->record().started && !c->record().startQueued) {
                c->record().startQueued = true;
                pendingStart_.emplace_back(c);
            }
            c->OnEnable();
        } else if (!wantOn && c->record().onEnabled) {
            c->record().onEnabled = false;
            updates_.Refresh(c);
            c->OnDisable();
        }
    } else {
        if (c->record().onEnabled) {
            c->record().onEnabled = false;
            updates_.Refresh(c);
            c->OnDisable();
        }
        // Tested again because OnDisable may have reactivated the object, whose routines then go
        // on. The flag is false here and true on destruction: Invoke calls outlive deactivation
        // only.
        if (!go->activeInHierarchy_ || go->destroying_) routines_.StopAllOf(c, false);
    }
}

void Engine::SyncLifecycle(GameObject* go) {
    if (go->IsDestroyed()) return;
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < go->components_.size(); ++i) SyncComponent(go->components_[i].get());
    // A copy, since hooks may change the list of children. A child moved elsewhere meanwhile is
    // skipped by the parent test.
    auto kids = go->transform_->children();
    for (Transform* t : kids) {
        if (t->parent() == go->transform_) SyncLifecycle(t->gameObject());
    }
}

Engine::BuildScope::BuildScope(Engine& e) : engine_(e) { ++engine_.buildDepth_; }

Engine::BuildScope::~BuildScope() {
    // Scopes nest, and only the outermost one starts the hooks. By then the depth is 0, so
    // components the hooks add are synced at once.
    if (--engine_.buildDepth_ > 0) return;
    auto list = std::move(engine_.pendingActivation_);
    engine_.pendingActivation_.clear();
    for (GameObject* go : list) {
        if (!go->IsDestroyed()) engine_.SyncLifecycle(go);
    }
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateGameObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->scene_ = activeScene_.get();
    objects_.push_back(std::move(owned));
    ++shapeChanges_;
    {
        BuildScope scope(*this);  // Transform first, then parent, then callbacks
        go->AddComponent<Transform>();
        if (parent) go->transform_->SetParent(parent, false);
    }
    return go;
}

GameObject* Engine::Instantiate(const Prefab& prefab, Transform* parent) {
    // Held until return, so Awake first runs when the prefab is complete and under its parent. The
    // scope inside CreateGameObject is then a nested one and starts nothing.
    BuildScope scope(*this);
    GameObject* root = CreateGameObject(prefab.name() + "(Clone)", nullptr);
    prefab.Build(*root);
    if (parent) root->transform()->SetParent(parent, false);
    return root;
}

GameObject* Engine::Instantiate(const Prefab& prefab, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    BuildScope scope(*this);
    GameObject* root = CreateGameObject(prefab.name() + "(Clone)", nullptr);
    prefab.Build(*root);
    if (parent) root->transform()->SetParent(parent, false);
    // Placed after parenting but still inside the scope, so Awake already sees the final position
    // and rotation.
    root->transform()->set_position(position);
    root->transform()->set_rotation(rotation);
    return root;
}

void Engine::Destroy(Object* obj, float delaySeconds) {
    if (!obj || obj->IsDestroyed()) return;
    if (delaySeconds > 0.0f) {
        // Counted in scaled game time: a delay of 2 asked for at time 10 falls due at 12, and a
        // timeScale of 0 holds it up.
        delayedDestroy_.push_back({Ref<Object>(obj), time_.time + delaySeconds});
        return;
    }
    if (auto* t = dynamic_cast<Transform*>(obj)) {
        Debug::LogError("Can't destroy the Transform of '" + t->gameObject()->name +
                        "'; destroy the game object instead");
        return;
    }
    // An object enters the queue once, however often Destroy is called on it.
    if (obj->record_->pendingDestroy) return;
    obj->record_->pendingDestroy = true;
    pendingDestroy_.emplace_back(obj);
}

void Engine::ProcessDelayedDestroys() {
    if (delayedDestroy_.empty()) return;
    // The list is rebuilt as it is walked: targets not yet due go back in, those already gone are
    // dropped.
    auto list = std::move(delayedDestroy_);
    delayedDestroy_.clear();
    for (auto& d : list) {
        if (!d.target) continue;
        if (time_.time >= d.at) {
            Destroy(d.target.get());
        } else {
            delayedDestroy_.push_back(d);
        }
    }
}

void Engine::ProcessDestroys() {
    // OnDisable and OnDestroy may queue more objects, so rounds repeat until the queue is empty or
    // 64 have run.
    for (int guard = 0; guard < 64 && !pendingDestroy_.empty(); ++guard) {
        auto list = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : list) {
            Object* o = ref.get();
            // Already gone, for example a component whose game object came earlier in the list.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyObjectNow(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(c);
            }
        }
    }
}

void Engine::CallOnDestroy(Component* c) {
    // A component whose object was never active had no Awake, so it gets no OnDestroy either.
    if (c->record().awoken) c->OnDestroy();
}

void Engine::DestroyObjectNow(GameObject* go) {
    if (go->IsDestroyed() || go->destroying_) return;
    std::vector<GameObject*> tree;
    CollectSubtree(go, tree);
    // The whole tree is marked before any hook runs, so a hook can neither start destroying part
    // of it again nor switch its components back on.
    for (GameObject* g : tree) g->destroying_ = true;
    for (GameObject* g : tree) {
        // Counts by index because a hook may add components and move the array.
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->record().onEnabled) {
                c->record().onEnabled = false;
                updates_.Refresh(c);
                c->OnDisable();
            }
            routines_.StopAllOf(c, true);
        }
    }
    // OnDestroy starts only after OnDisable has gone through the whole tree, and nothing is marked
    // dead until all of it is done, so these hooks can still reach one another's objects.
    for (GameObject* g : tree) {
        for (size_t i = 0; i < g->components_.size(); ++i) CallOnDestroy(g->components_[i].get());
    }
    // Only the top needs detaching: it may have a surviving parent, while the rest of the tree
    // dies with it.
    go->transform_->DetachFromParent();
    for (GameObject* g : tree) {
        for (auto& c : g->components_) {
            updates_.Remove(c.get());
            c->MarkDead();
        }
        g->MarkDead();
    }
    // The memory stays until ReleaseDeadObjects, so raw pointers held by callers further up remain
    // valid until then.
    hasDeadObjects_ = true;
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject_;
    // If the object itself is being destroyed, DestroyObjectNow deals with its components.
    if (c->IsDestroyed() || !go || go->destroying_) return;
    if (c->record().onEnabled) {
        c->record().onEnabled = false;
        updates_.Refresh(c);
        c->OnDisable();
    }
    routines_.StopAllOf(c, true);
    CallOnDestroy(c);
    // Must come before the erase below, which frees the component the update lists point to.
    updates_.Remove(c);
    hasDeadObjects_ = true;
    auto& comps = go->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
    if (it != comps.end()) comps.erase(it);  // frees it: handles read null from here
    ++shapeChanges_;
}

void Engine::ReleaseDeadObjects() {
    updates_.Compact();
    if (!hasDeadObjects_) return;
    hasDeadObjects_ = false;
    ++shapeChanges_;
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& g) { return g->IsDestroyed(); });
}

void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    GameObject* root = go->transform()->root()->gameObject();
    std::vector<GameObject*> tree;
    CollectSubtree(root, tree);
    // DoLoadScene unloads by the scene of the root objects, so the tree is moved from its root
    // down, even when go is a child.
    for (GameObject* g : tree) g->scene_ = persistentScene_.get();
}

std::vector<GameObject*> Engine::RootsOf(const Scene* scene) const {
    std::vector<GameObject*> out;
    for (const auto& go : objects_) {
        if (go->IsDestroyed() || go->transform_->parent()) continue;
        if (!scene || go->scene_ == scene) out.push_back(go.get());
    }
    return out;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    for (auto& [n, b] : sceneBuilders_) {
        if (n == name) {
            // Replaced in place, so the scene keeps its build index.
            b = std::move(builder);
            return;
        }
    }
    sceneBuilders_.emplace_back(name, std::move(builder));
}

bool Engine::HasScene(const std::string& name) const {
    return std::any_of(sceneBuilders_.begin(), sceneBuilders_.end(),
                       [&](auto& p) { return p.first == name; });
}

std::string Engine::SceneNameAt(int index) const {
    if (index < 0 || index >= SceneCount()) return {};
    return sceneBuilders_[static_cast<size_t>(index)].first;
}

bool Engine::RequestLoadScene(const std::string& name) {
    if (!HasScene(name)) return false;
    // Only noted here and loaded near the end of Frame; a later request in the same frame replaces
    // this one.
    pendingScene_ = name;
    sceneLoadPending_ = true;
    return true;
}

bool Engine::RequestLoadScene(int buildIndex) {
    std::string name = SceneNameAt(buildIndex);
    return !name.empty() && RequestLoadScene(name);
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) return false;
    // Destructions already queued are finished in the old scene first. Its objects are freed
    // before this method returns, so pointers to them must not be used afterwards.
    ProcessDestroys();
    DoLoadScene(name);
    ReleaseDeadObjects();
    return true;
}

void Engine::DoLoadScene(const std::string& name) {
    auto it = std::find_if(sceneBuilders_.begin(), sceneBuilders_.end(),
                           [&](auto& p) { return p.first == name; });
    if (it == sceneBuilders_.end()) return;
    const int index = static_cast<int>(it - sceneBuilders_.begin());
    SceneBuilder builder = it->second;  // a copy: the builder may register scenes

    // Kept alive to the end of this method, because the objects being unloaded still point to it.
    std::unique_ptr<Scene> old = std::move(activeScene_);
    activeScene_ = std::make_unique<Scene>(name, index, nextSceneHandle_++);
    // Objects made while the old scene unloads land in the new one; the old one is emptied.
    for (int pass = 0; pass < 8; ++pass) {
        // Persistent objects belong to another scene and are not listed. Passes repeat because
        // hooks may leave new roots in the old scene.
        auto roots = RootsOf(old.get());
        if (roots.empty()) break;
        for (GameObject* r : roots) DestroyObjectNow(r);
        ProcessDestroys();
    }
    old->loaded_ = false;
    ReleaseDeadObjects();
    {
        BuildScope scope(*this);
        builder(*activeScene_);
    }
    // A copy, so a listener may remove itself or add others while being called.
    auto listeners = sceneLoadedListeners_;
    for (auto& [id, fn] : listeners) fn(*activeScene_);
}

int Engine::AddSceneLoadedListener(std::function<void(Scene&)> fn) {
    sceneLoadedListeners_.emplace_back(nextListenerId_, std::move(fn));
    return nextListenerId_++;
}

void Engine::RemoveSceneLoadedListener(int id) {
    std::erase_if(sceneLoadedListeners_, [id](auto& p) { return p.first == id; });
}

// ---------------------------------------------------------------- free helpers

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    // These helpers need a running engine: Current logs an error and aborts without one, while
    // TryCurrent returns null.
    return Engine::Current().Instantiate(prefab, parent);
}
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Engine::Current().Instantiate(prefab, position, rotation, parent);
}
void Destroy(Object* obj, float delaySeconds) { Engine::Current().Destroy(obj, delaySeconds); }
void DontDestroyOnLoad(GameObject* go) { Engine::Current().DontDestroyOnLoad(go); }

}  // namespace engine
