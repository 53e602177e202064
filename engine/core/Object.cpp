#include "engine/core/Object.h"

namespace engine {

namespace {
int NextInstanceId() {
    static int next = 0;  // ids only need to be unique within the process
    return ++next;
}
}  // namespace

Object::Object() : life_(std::make_shared<detail::Liveness>()), instanceId_(NextInstanceId()) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
