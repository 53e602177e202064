#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

namespace detail {

// A component class as GetComponent<T> tests it: the class and its chain of bases down to
// Component, read once per class from the compiler's type information. Testing "is this
// component a T" is then a few pointer comparisons instead of a dynamic_cast. Interfaces beside
// the chain are fine; a class that reaches Component twice, or through a virtual or non-public
// base, leaves the answer to dynamic_cast, as does a T that is not a component class.
class ComponentType {
public:
    explicit ComponentType(const std::type_info& type);
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    // One per class, built the first time the class is added to an object; never changed.
    template <class D>
    static const ComponentType& Of() {
        static const ComponentType type(typeid(D));
        return type;
    }

    // The chain is known: IsA answers for every class.
    bool simple() const { return simple_; }
    // The class is `base` or derives from it (the program is linked statically, so each class
    // has one type_info and pointers compare).
    bool IsA(const std::type_info& base) const {
        for (const std::type_info* t : chain_) {
            if (t == &base) return true;
        }
        return false;
    }

private:
    std::vector<const std::type_info*> chain_;  // the class first, Component last
    bool simple_ = false;
};

// The cast GetComponent<T> uses: the type test when it can answer, dynamic_cast otherwise.
struct ComponentCast {
    template <class T>
    static T* To(Component* c);
};

}  // namespace detail
}  // namespace engine
