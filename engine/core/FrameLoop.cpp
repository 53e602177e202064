/*
 * Paces the engine against a host's clock and gathers timing figures. Each pass pumps events,
 * picks a delta, runs and presents one frame, then sleeps only when real time drives the run and
 * presenting doesn't already wait. A closed window stops the run before another frame starts,
 * while a quit raised during a frame still lets that frame count.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Host.h"

namespace engine {

std::string FrameStats::Describe() const {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "frames=%lld simulated=%.2fs wall=%.3fs work_mean=%.3fms work_max=%.3fms "
                  "fps=%.1f",
                  frames, simulatedSeconds, wallSeconds, meanWorkMs, maxWorkMs,
                  wallSeconds > 0 ? static_cast<double>(frames) / wallSeconds : 0.0);
    return buf;
}

FrameStats RunFrameLoop(Engine& engine, Host& host, const FrameLoopOptions& options) {
    FrameStats stats;
    auto stepNow = [&options] {
        int rate = options.frameRate ? options.frameRate() : options.targetFrameRate;
        return 1.0 / std::max(1, rate);
    };
    double step = stepNow();
    const double start = host.Now();
    double last = start;
    double nextDeadline = start + step;
    double workTotal = 0.0;
    while (options.maxFrames < 0 || stats.frames < options.maxFrames) {
        if (!host.PumpEvents() || engine.quitRequested()) break;
        step = stepNow();
        double frameStart = host.Now();
        double delta = options.realtime ? frameStart - last : step;
        if (stats.frames == 0 && options.realtime) delta = step;  // no huge first frame
        last = frameStart;
        engine.Frame(delta);
        host.Present();
        // Presenting is included, so a host that waits for the display there adds its wait to the
        // work figures.
        double work = host.Now() - frameStart;
        workTotal += work;
        stats.maxWorkMs = std::max(stats.maxWorkMs, work * 1000.0);
        stats.simulatedSeconds += delta;
        ++stats.frames;
        if (options.realtime && !host.presentWaits()) {
            host.SleepUntil(nextDeadline);
            // A late frame moves the schedule up to now, so lost time is dropped rather than made
            // up in a burst: with a 0.1 s step, waking at 1.35 for deadline 1.0 gives 1.35, not
            // 1.1.
            nextDeadline = std::max(nextDeadline + step, host.Now());
        }
        if (engine.quitRequested()) break;
    }
    stats.wallSeconds = host.Now() - start;
    stats.meanWorkMs = stats.frames > 0 ? workTotal * 1000.0 / static_cast<double>(stats.frames) : 0;
    return stats;
}

}  // namespace engine
