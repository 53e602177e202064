#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

// Base of everything the engine owns and can destroy: game objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    int GetInstanceID() const { return instanceId_; }
    // True from the frame's end that destroys it (handles read null from then on).
    bool IsDestroyed() const { return !life_->alive; }
    // Marked for destruction at the end of this frame.
    bool IsPendingDestroy() const { return pendingDestroy_; }

    const std::shared_ptr<detail::Liveness>& Liveness() const { return life_; }

    // Objects and components come from the current engine's slabs, in creation order.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t align);
    static void operator delete(void* p, std::size_t size, std::align_val_t align);

protected:
    friend class Engine;
    friend class GameObject;
    void MarkDead() { life_->alive = false; }
    bool pendingDestroy_ = false;

private:
    std::shared_ptr<detail::Liveness> life_;
    int instanceId_;
};

}  // namespace engine
