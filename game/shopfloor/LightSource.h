#pragma once

#include "engine/core/Component.h"

// A light-giving object: while it exists the main camera's bloom glows a tenth stronger.
class LightSource : public engine::Behaviour {
public:
    static constexpr float BloomStep = 0.1f;

    void Start() override;
    void OnDestroy() override;

private:
    bool _added = false;
};
