#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Position, rotation and scale of a game object, and its place in the hierarchy.
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(const Quaternion& q);
    Vector3 localScale() const { return localScale_; }
    void set_localScale(const Vector3& s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localEulerAngles(const Vector3& e) { set_localRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void set_position(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(const Vector3& e) { set_rotation(Quaternion::Euler(e)); }
    // World scale, ignoring rotation-induced skew.
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const {
        return Quaternion::Inverse(rotation()) * world;
    }
    void Translate(const Vector3& delta) { set_position(position() + delta); }
    void Rotate(const Vector3& eulerDeg) {
        set_localRotation(localRotation_ * Quaternion::Euler(eulerDeg));
    }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
        set_position(p);
        set_rotation(q);
    }

    Transform* parent() const { return parent_; }
    // Re-parents this transform (nullptr: to the scene root). With worldPositionStays the world
    // pose is kept; otherwise the local pose is kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path of names separated by "/".
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Counts every change of the local pose or the parent; systems compare it to notice moves.
    unsigned long long version() const { return version_; }
    // A hash of this transform's and its parents' addresses and versions: it changes whenever
    // the world pose may have (caches of world positions compare it).
    unsigned long long chainStamp() const;

private:
    friend class GameObject;
    friend class Engine;
    void Touch();
    void DetachFromParent();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    unsigned long long version_ = 0;
};

}  // namespace engine
