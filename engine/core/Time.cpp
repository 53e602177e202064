/*
 * Reads and adjusts the current engine's TimeState, converting its values to float for most
 * getters. The engine is looked up on every call, so nothing is cached here.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
TimeState& T() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() {
    const TimeState& t = T();
    // Inside a fixed step this gives the fixed step length, so the same movement code works in
    // both kinds of update.
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
// The floor keeps the step above zero: passing 0 stores 0.0001.
void Time::set_fixedDeltaTime(float s) { T().fixedDeltaTime = std::max(0.0001f, s); }
float Time::time() {
    const TimeState& t = T();
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
double Time::timeAsDouble() { return T().time; }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
double Time::realtimeSinceStartupAsDouble() { return T().realtime; }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
// Negative scales become 0, which halts game time rather than reversing it.
void Time::set_timeScale(float s) { T().timeScale = std::max(0.0f, s); }
float Time::maximumDeltaTime() { return static_cast<float>(T().maximumDeltaTime); }
void Time::set_maximumDeltaTime(float s) { T().maximumDeltaTime = std::max(0.001f, s); }
long long Time::frameCount() { return T().frameCount; }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

}  // namespace engine
