#pragma once

#include <functional>
#include <string>

namespace engine {

class Engine;
class Host;

struct FrameLoopOptions {
    long long maxFrames = -1;  // stop after this many frames; -1 runs until quit
    // false: every frame advances exactly 1/targetFrameRate seconds and nothing sleeps (the
    // fastest, repeatable pace for tests and bots); true: the real clock drives the frames.
    bool realtime = true;
    int targetFrameRate = 60;
    // When set, asked every frame for the frame rate (the game may change it while it runs).
    std::function<int()> frameRate;
};

struct FrameStats {
    long long frames = 0;
    double simulatedSeconds = 0.0;  // real time as the engine saw it
    double wallSeconds = 0.0;       // what the run took
    double meanWorkMs = 0.0;        // time spent inside a frame, on average
    double maxWorkMs = 0.0;
    std::string Describe() const;
};

// Runs frames until maxFrames, a quit request or the window closing.
FrameStats RunFrameLoop(Engine& engine, Host& host, const FrameLoopOptions& options);

}  // namespace engine
