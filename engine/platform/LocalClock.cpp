#include "engine/platform/LocalClock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace engine {

std::string LocalDateTime::ToRoundTripString() const {
    const int offset = utcOffsetMinutes < 0 ? -utcOffsetMinutes : utcOffsetMinutes;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07d%c%02d:%02d", year, month,
                  day, hour, minute, second, ticks, utcOffsetMinutes < 0 ? '-' : '+', offset / 60,
                  offset % 60);
    return buf;
}

LocalDateTime LocalClock::Now() {
    return At(std::chrono::system_clock::now());
}

LocalDateTime LocalClock::At(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    // Whole seconds rounded down, so moments before 1970 keep a positive fraction.
    const auto sinceEpoch = duration_cast<nanoseconds>(moment.time_since_epoch());
    auto secs = duration_cast<seconds>(sinceEpoch);
    if (secs > sinceEpoch) secs -= seconds(1);
    const long long nanos = (sinceEpoch - secs).count();
    std::time_t t = static_cast<std::time_t>(secs.count());
    std::tm tm{};
    ::tzset();
    ::localtime_r(&t, &tm);
    LocalDateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;  // a leap second shows as :59
    d.ticks = static_cast<int>(nanos / 100);
    d.utcOffsetMinutes = static_cast<int>(tm.tm_gmtoff / 60);
    d.dayOfWeek = tm.tm_wday;
    return d;
}

}  // namespace engine
