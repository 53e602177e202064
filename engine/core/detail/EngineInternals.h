#pragma once

#include <cstddef>
#include <new>

#include "engine/core/Engine.h"
#include "engine/core/detail/SlabPool.h"

namespace engine::detail {

// The engine's lifecycle plumbing, for the engine's own classes (GameObject, Component, the
// routines) and nobody else: game code never includes this header.
struct EngineInternals {
    static RoutineScheduler& Routines(Engine& e) { return e.routines_; }
    static SlabPool& Slabs(Engine& e) { return e.slabs_; }
    // Small objects from the current engine's slabs (or a chunk of their own with no engine
    // running), larger ones from the heap; FreeSmall gets the size they were allocated with.
    static void* AllocateSmall(std::size_t size) {
        if (size > SlabPool::kMaxBlock) return ::operator new(size);
        Engine* e = Engine::TryCurrent();
        return e ? e->slabs_.Allocate(size) : SlabPool::AllocateAlone(size);
    }
    static void FreeSmall(void* p, std::size_t size) {
        if (size > SlabPool::kMaxBlock) {
            ::operator delete(p, size);
        } else {
            SlabPool::Free(p, size);
        }
    }
    static void ComponentAdded(Engine& e, Component* c) { e.OnComponentAdded(c); }
    // The object's activation changed: its components follow now, or when the build ends.
    static void ObjectChanged(Engine& e, GameObject* go) {
        e.ActivationChanged(go);
        if (e.building()) {
            e.DeferLifecycle(go);
        } else {
            e.SyncLifecycle(go);
        }
    }
    // The component's enabled flag changed.
    static void ComponentChanged(Engine& e, Component* c) {
        if (e.building()) {
            e.DeferLifecycle(c->gameObject());
        } else {
            e.SyncComponent(c);
        }
    }
    static void TransformTouched(Engine& e) { ++e.transformChanges_; }
    // The component's hook is the empty default: it leaves that hook's list.
    static void DropHook(Engine& e, Component* c, UpdateHook hook) { e.updates_.Drop(c, hook); }
};

}  // namespace engine::detail
