#pragma once

#include "engine/core/Component.h"

namespace Tarnwick::Platform {

// Marks an object meant only for desktop play: removed at creation on every other build (a
// console store or a device platform other than Windows), kept on the desktop.
class PCOnlyItem : public engine::Behaviour {
public:
    static bool IsDesktopBuild();
    void Awake() override;
};

}  // namespace Tarnwick::Platform
