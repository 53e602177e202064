#pragma once

#include <vector>

#include "engine/render/Screen.h"

namespace engine {

class SdlHost;

// Screen's window: size, full screen (the desktop's resolution) and back, vsync.
class SdlScreenDriver : public ScreenDriver {
public:
    explicit SdlScreenDriver(SdlHost& host) : host_(host) {}
    void Apply(int width, int height, bool fullscreen) override;
    std::vector<Resolution> Available() const override;
    int width() const override;
    int height() const override;
    bool fullscreen() const override;
    void SetVSync(bool on) override;
    bool vsync() const override;

private:
    SdlHost& host_;
};

}  // namespace engine
