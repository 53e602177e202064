#pragma once

#include <memory>

namespace engine {

namespace detail {
// Shared by an object and every handle to it; cleared when the object is destroyed.
struct Liveness {
    bool alive = true;
};
}  // namespace detail

// A handle to an engine object or component that reads null once the target is destroyed.
// Every cross-object reference in game code is a Ref, never a raw pointer kept across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null handle converts implicitly, like a pointer
    template <class U>
    Ref(U* target)  // NOLINT: implicit, so a Ref field can be assigned a pointer
    {
        if (target != nullptr) {
            ptr_ = target;
            life_ = target->Liveness();
        }
    }
    template <class U>
    Ref(const Ref<U>& other)  // NOLINT: upcast
        : ptr_(other.ptr_), life_(other.life_) {}

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT: reads like a pointer

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

    // Narrowing cast: a Ref<Derived> that reads null when the target is not a Derived.
    template <class U>
    Ref<U> As() const {
        Ref<U> r;
        if (T* p = get()) {
            if (U* u = dynamic_cast<U*>(p)) {
                r.ptr_ = u;
                r.life_ = life_;
            }
        }
        return r;
    }

private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Liveness> life_;
};

}  // namespace engine
