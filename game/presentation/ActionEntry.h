#pragma once

#include <string>

#include "engine/core/Ref.h"

class UIActionBase;

// A layout action and the element name it belongs to.
struct ActionEntry {
    std::string ElementParentName;
    engine::Ref<UIActionBase> ElementAction;
};
