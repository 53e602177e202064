#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

class Engine;

// A moment in the user's local time.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1 = January
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ticks = 0;             // 100-nanosecond units within the second, 0 to 9,999,999
    int utcOffsetMinutes = 0;  // local time minus UTC: +120 for 14:03 local at 12:03 UTC
    int dayOfWeek = 4;         // 0 = Sunday

    // The round-trip form: 2024-05-17T14:03:09.1234567+02:00
    std::string ToRoundTripString() const;
};

// The wall clock in local time, for logs, file stamps and calendar checks. Gameplay timing
// reads Time, never this. A test or a bug report fixes the date of one engine:
//
//   LocalClock::Fix(engine, "2026-12-24", error);  // or --date 2026-12-24
//   LocalClock::Now().month;                        // 12, whatever the real date
class LocalClock {
public:
    // The running engine's fixed clock when it has one, else the real time.
    static LocalDateTime Now();
    // From now on the engine's clock shows `moment`, advanced by the engine's real time since
    // this call (headless, 1/60 s a frame), so a seeded run reads the same dates every time.
    static void Fix(Engine& engine, std::chrono::system_clock::time_point moment);
    // The same from a local date "2026-12-24" (midnight) or date and time
    // "2026-12-24T18:30[:05]"; false, with the reason in `error`, for anything else.
    static bool Fix(Engine& engine, const std::string& localDateTime, std::string& error);
    // Back to the real time.
    static void Unfix(Engine& engine);
    static bool fixed(const Engine& engine);
    // A local date or date and time as Fix reads it.
    static std::optional<std::chrono::system_clock::time_point> ParseLocal(const std::string& text,
                                                                           std::string& error);
    // The same for any moment (tests, file times); follows the time zone rules (TZ) in force.
    static LocalDateTime At(std::chrono::system_clock::time_point moment);
};

}  // namespace engine
