#include "engine/core/ComponentType.h"

#include <cxxabi.h>

#include "engine/core/Component.h"

namespace engine::detail {

ComponentType::ComponentType(const std::type_info& type) {
    const std::type_info* t = &type;
    while (t) {
        chain_.push_back(t);
        if (*t == typeid(Component)) {
            simple_ = true;
            return;
        }
        // A single public non-virtual base at offset 0 is described by __si_class_type_info;
        // anything else (several bases, a virtual one) by another kind: dynamic_cast answers.
        const auto* single = dynamic_cast<const abi::__si_class_type_info*>(t);
        t = single ? single->__base_type : nullptr;
    }
}

}  // namespace engine::detail
