#include "engine/core/Object.h"

#include "engine/core/detail/EngineInternals.h"

namespace engine {

namespace {
int NextInstanceId() {
    static int next = 0;  // ids only need to be unique within the process
    return ++next;
}
}  // namespace

Object::Object() : life_(std::make_shared<detail::Liveness>()), instanceId_(NextInstanceId()) {}

Object::~Object() { life_->alive = false; }

void* Object::operator new(std::size_t size) {
    return detail::EngineInternals::AllocateSmall(size);
}
void Object::operator delete(void* p, std::size_t size) {
    detail::EngineInternals::FreeSmall(p, size);
}
// Over-aligned types keep to the global heap.
void* Object::operator new(std::size_t size, std::align_val_t align) {
    return ::operator new(size, align);
}
void Object::operator delete(void* p, std::size_t size, std::align_val_t align) {
    ::operator delete(p, size, align);
}

}  // namespace engine
