#pragma once

namespace Tarnwick::Platform {

// Something that can cover the screen in black and take the cover away again.
class IScreenFader {
public:
    virtual ~IScreenFader() = default;
    // From black to the picture (fadeIn) or from the picture to black, over `time` seconds.
    virtual void StartFading(bool fadeIn, float time) = 0;
};

}  // namespace Tarnwick::Platform
