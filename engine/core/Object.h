#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

namespace detail {
// What the engine keeps of an object outside the frame's hot loops. It lives beside the object
// (in its own slab, in creation order) so that a component's own fields share the first cache
// line with its vtable pointer.
struct ObjectRecord {
    ObjectRecord();
    virtual ~ObjectRecord();
    ObjectRecord(const ObjectRecord&) = delete;
    ObjectRecord& operator=(const ObjectRecord&) = delete;
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

    std::string name;
    std::shared_ptr<Liveness> life;
    int instanceId;
    bool pendingDestroy = false;
};
}  // namespace detail

// Base of everything the engine owns and can destroy: game objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Kept in the object's record; reads and writes like a plain field.
    std::string& name;

    int GetInstanceID() const { return record_->instanceId; }
    // True from the frame's end that destroys it (handles read null from then on).
    bool IsDestroyed() const { return !record_->life->alive; }
    // Marked for destruction at the end of this frame.
    bool IsPendingDestroy() const { return record_->pendingDestroy; }

    const std::shared_ptr<detail::Liveness>& Liveness() const { return record_->life; }

    // Objects and components come from the current engine's slabs, in creation order.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t align);
    static void operator delete(void* p, std::size_t size, std::align_val_t align);

protected:
    friend class Engine;
    friend class GameObject;
    // Takes ownership of the record (a subclass's own kind of record).
    explicit Object(detail::ObjectRecord* record);
    void MarkDead() { record_->life->alive = false; }
    detail::ObjectRecord* record_;
};

}  // namespace engine
