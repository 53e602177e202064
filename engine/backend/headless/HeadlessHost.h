#pragma once

#include "engine/core/Host.h"

namespace engine {

// The backend without a window: no events (the player cannot close anything), nothing to show.
// Input comes from scripted sources that hook into the frame.
class HeadlessHost : public Host {
public:
    bool PumpEvents() override { return true; }
    void Present() override {}
    double Now() override;
    void SleepUntil(double seconds) override;
};

}  // namespace engine
