/*
 * Checks the order in which one frame runs its systems: first by phase, then by FrameOrder within
 * the phase, then by joining order when both are equal. Each system logs its name, and the log is
 * compared whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

TEST(FrameOrder, SystemsRunByPhaseThenByTheirPlaceInTheTable) {
    Engine e;
    std::vector<std::string> log;
    auto add = [&](FramePhase phase, FrameOrder order, std::string name) {
        // The name is copied into each system, while the log is shared by reference; the returned
        // id is what RemoveSystem takes.
        return e.AddSystem(phase, order, [&log, name] { log.push_back(name); });
    };
    // Joined out of order on purpose; the two Render systems share a place.
    add(FramePhase::FrameEnd, FrameOrder::InputRecorder, "recorder");
    add(FramePhase::FrameStart, FrameOrder::AudioMixer, "mixer");
    add(FramePhase::Render, FrameOrder::Render, "render-a");
    const int gone = add(FramePhase::FrameStart, FrameOrder::InputState, "removed");
    add(FramePhase::FrameStart, FrameOrder::ScriptedInput, "script");
    add(FramePhase::FrameEnd, FrameOrder::Cursor, "cursor");
    add(FramePhase::Render, FrameOrder::Render, "render-b");
    add(FramePhase::FrameStart, FrameOrder::Gamepads, "pads");
    // Its name must be missing from the log.
    e.RemoveSystem(gone);
    e.Frame(0.0);  // no physics step in a zero-length frame
    EXPECT_EQ(log, (std::vector<std::string>{"script", "pads", "mixer", "render-a", "render-b",
                                             "cursor", "recorder"}));
}
