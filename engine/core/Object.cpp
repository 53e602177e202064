/*
 * Manages the storage and identity behind every engine object: each has a separate record holding
 * its name, id and shared liveness flag. Objects and records both draw on the engine's small-block
 * allocator, and the sized deletes hand back the size it needs.
 */
#include "engine/core/Object.h"

#include "engine/core/detail/EngineInternals.h"

namespace engine {

namespace {
int NextInstanceId() {
    static int next = 0;  // ids only need to be unique within the process
    return ++next;
}
}  // namespace

namespace detail {
ObjectRecord::ObjectRecord() : life(std::make_shared<Liveness>()), instanceId(NextInstanceId()) {}
ObjectRecord::~ObjectRecord() = default;
void* ObjectRecord::operator new(std::size_t size) {
    return EngineInternals::AllocateSmall(size);
}
void ObjectRecord::operator delete(void* p, std::size_t size) {
    EngineInternals::FreeSmall(p, size);
}
}  // namespace detail

Object::Object() : Object(new detail::ObjectRecord) {}
// Binds name through the parameter because name is declared, and so initialised, before record_.
Object::Object(detail::ObjectRecord* record) : name(record->name), record_(record) {}

Object::~Object() {
    // The flag is shared and can outlive the record, so it is cleared before the record goes.
    record_->life->alive = false;
    delete record_;
}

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
