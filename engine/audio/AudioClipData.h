#pragma once

#include <memory>

namespace engine {

// A clip as one sound device holds it (decoded samples, an open stream). Each device derives its
// own; `owner` ties it to the device that made it, so a clip can be loaded again when it is played
// on another device (a new engine, or a mixer that fell back to silence).
struct AudioClipData {
    virtual ~AudioClipData() = default;
    std::weak_ptr<const int> owner;
};

}  // namespace engine
