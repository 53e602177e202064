#include "engine/core/ComponentType.h"

#include <cxxabi.h>

#include "engine/core/Component.h"

namespace engine::detail {

namespace {

bool IsComponent(const std::type_info* t) {
    return *t == typeid(Component);
}

// Whether the class is Component or derives from it.
bool Reaches(const std::type_info* t) {
    if (IsComponent(t)) return true;
    if (const auto* si = dynamic_cast<const abi::__si_class_type_info*>(t)) {
        return Reaches(si->__base_type);
    }
    if (const auto* vmi = dynamic_cast<const abi::__vmi_class_type_info*>(t)) {
        for (unsigned i = 0; i < vmi->__base_count; ++i) {
            if (Reaches(vmi->__base_info[i].__base_type)) return true;
        }
    }
    return false;
}

}  // namespace

// The chain follows, from the class down, the one base that leads to Component. A single base
// (__si_class_type_info) is public and non-virtual; with several (__vmi_class_type_info), the
// others must be interfaces that do not lead to Component, and the one that does must be
// public and non-virtual. Then the object holds one Component, every component class it is
// lies on the chain, and static_cast from that Component to any of them is exact.
ComponentType::ComponentType(const std::type_info& type) {
    const std::type_info* t = &type;
    while (t) {
        chain_.push_back(t);
        if (IsComponent(t)) {
            simple_ = true;
            return;
        }
        const std::type_info* next = nullptr;
        if (const auto* si = dynamic_cast<const abi::__si_class_type_info*>(t)) {
            next = si->__base_type;
        } else if (const auto* vmi = dynamic_cast<const abi::__vmi_class_type_info*>(t)) {
            for (unsigned i = 0; i < vmi->__base_count; ++i) {
                const abi::__base_class_type_info& base = vmi->__base_info[i];
                if (!Reaches(base.__base_type)) continue;
                const long flags = base.__offset_flags;
                if (next || (flags & abi::__base_class_type_info::__virtual_mask) ||
                    !(flags & abi::__base_class_type_info::__public_mask)) {
                    return;  // two ways to Component, or a virtual or hidden one: dynamic_cast
                }
                next = base.__base_type;
            }
        }
        t = next;
    }
}

}  // namespace engine::detail
