#pragma once

namespace engine {

// Frame and game time of the running engine. Game code reads time only from here.
class Time {
public:
    // Seconds the last frame took in game time (scaled); the fixed step inside FixedUpdate.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void set_fixedDeltaTime(float seconds);
    // Game time since start: advances with the time scale.
    static float time();
    static double timeAsDouble();
    static float fixedTime();
    static float unscaledTime();
    // Real seconds since start, whatever the time scale.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeScale();
    static void set_timeScale(float scale);
    static float maximumDeltaTime();
    static void set_maximumDeltaTime(float seconds);
    static long long frameCount();
    static bool inFixedTimeStep();
};

// The engine's own record behind Time.
struct TimeState {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedDeltaTime = 0.02;
    double time = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double timeScale = 1.0;
    double maximumDeltaTime = 1.0 / 3.0;
    double accumulator = 0.0;
    long long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
