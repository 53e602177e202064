/*
 * Stores each transform's pose relative to its parent and works out world values on demand by
 * following parent_ up to the root. The world setters convert their argument into the parent's
 * space and hand it to the local setters, which end in Touch so that systems comparing versions
 * notice the change. parent_ and the parent's children_ describe the same link from both ends, so
 * code that changes one has to change the other.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/detail/EngineInternals.h"

namespace engine {

// Only this transform's version moves; descendants keep theirs although their world pose changes
// too, which is why chainStamp also mixes in the ancestors. With no current engine the shared
// change counter is skipped.
void Transform::Touch() {
    ++version_;
    if (Engine* e = Engine::TryCurrent()) detail::EngineInternals::TransformTouched(*e);
}

void Transform::set_localPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
}
void Transform::set_localRotation(const Quaternion& q) {
    // Normalising on each write keeps repeated Rotate products from drifting away from unit
    // length.
    localRotation_ = q.normalized();
    Touch();
}
void Transform::set_localScale(const Vector3& s) {
    localScale_ = s;
    Touch();
}

// The local position is already expressed in the parent's space, so this transform's own rotation
// and scale play no part.
Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::set_position(const Vector3& p) {
    set_localPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::set_rotation(const Quaternion& q) {
    // World rotation is parent * local, so the local part is the inverse of the parent's rotation
    // times q, in that order.
    set_localRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // The order is scale, rotate, translate: with scale 2, no rotation and position (1, 0, 0), the
    // point (3, 0, 0) becomes (7, 0, 0) in the parent's space.
    Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes TransformPoint from the root downwards: the ancestors' part comes off first, then
    // this position, rotation and scale.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    // An axis scaled to zero has no inverse; it yields 0 instead of infinity.
    auto inv = [](float s) { return s != 0.0f ? 1.0f / s : 0.0f; };
    return {p.x * inv(localScale_.x), p.y * inv(localScale_.y), p.z * inv(localScale_.z)};
}

// Leaves the version alone; SetParent calls Touch once the new link is in place.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A loop in the parent chain would keep root and chainStamp from ending.
    if (newParent == this || (newParent && newParent->IsChildOf(this))) return;  // no cycles
    // The world pose depends on the old parent, so it has to be read before detaching.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        set_position(wp);
        set_rotation(wr);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 gives local scale 3; under a zero parent axis
        // the world value is kept as it is.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    // Covers the direct write to localScale_ and the case where only the parent changed.
    Touch();
    gameObject()->OnParentChanged();
}

unsigned long long Transform::chainStamp() const {
    unsigned long long h = 1469598103934665603ull;
    for (const Transform* t = this; t; t = t->parent_) {
        // Mixing in the address as well as the version makes a different parent show up even when
        // the version numbers match.
        h = (h ^ static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(t))) *
            1099511628211ull;
        h = (h ^ t->version_) * 1099511628211ull;
    }
    return h;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Each path part is matched against direct children only, and the first match is final: for "a/b",
// if the first "a" has no "b", a second "a" is not tried.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? slash : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        }
        if (!next || slash == std::string::npos) return const_cast<Transform*>(next);
        cur = next;
        start = slash + 1;
    }
    return nullptr;
}

// The walk starts at this transform, so it counts as its own child; SetParent relies on that.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const auto roots = gameObject()->scene()->GetRootGameObjects();
        for (size_t i = 0; i < roots.size(); ++i) {
            if (roots[i] == gameObject()) return static_cast<int>(i);
        }
        return 0;
    }
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal, so the index counts among the other siblings: moving A in [A, B,
    // C] to 2 gives [B, C, A]. SetAsLastSibling passes 3 here and also ends up at 2.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    Touch();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace engine
