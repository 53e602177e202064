#pragma once

#include <chrono>
#include <string>

namespace engine {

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
// reads Time, never this.
class LocalClock {
public:
    static LocalDateTime Now();
    // The same for any moment (tests, file times); follows the time zone rules (TZ) in force.
    static LocalDateTime At(std::chrono::system_clock::time_point moment);
};

}  // namespace engine
