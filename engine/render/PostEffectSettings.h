#pragma once

namespace engine {

// The image effects of a frame, gathered from the main camera's effect components.
struct PostEffectSettings {
    bool bloom = false;
    float bloomIntensity = 0.5f;
    float bloomThreshold = 0.6f;  // brightness (0..1) above which light glows
    bool contrast = false;
    float contrastIntensity = 0.3f;
    bool vignette = false;
    float vignetteIntensity = 0.45f;
    float chromaticAberration = 0.0f;  // colour fringe width in logical pixels at the corners
    bool antialiasing = false;         // smooth (bilinear) scaling to the window
    bool operator==(const PostEffectSettings&) const = default;
};

}  // namespace engine
