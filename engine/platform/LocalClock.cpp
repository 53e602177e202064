/*
 * Converts moments of the system clock to local calendar fields and back, and lets an engine run
 * on a chosen date instead of the real one. Fix stores the chosen moment together with the
 * engine's realtime reading as a service; Now looks for that service in the current engine and
 * adds the realtime passed since. ParseLocal and At are the two conversions, and both refresh the
 * time zone rules before they convert.
 */
#include "engine/platform/LocalClock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

std::string LocalDateTime::ToRoundTripString() const {
    // The sign is printed on its own, so hours and minutes come from the absolute value: -210
    // gives 210 / 60 = 3 and 210 % 60 = 30, written -03:30.
    const int offset = utcOffsetMinutes < 0 ? -utcOffsetMinutes : utcOffsetMinutes;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07d%c%02d:%02d", year, month,
                  day, hour, minute, second, ticks, utcOffsetMinutes < 0 ? '-' : '+', offset / 60,
                  offset % 60);
    return buf;
}

namespace {

// The engine service behind a fixed clock.
struct FixedLocalClock {
    std::chrono::system_clock::time_point at;
    double realtimeAtFix = 0.0;
};

// Reads exactly `count` decimal digits starting at `from`; a sign, a space or too short a string
// fails. After a failure `out` may hold part of the number.
bool Digits(const std::string& s, size_t from, size_t count, int& out) {
    if (from + count > s.size()) return false;
    out = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

LocalDateTime LocalClock::Now() {
    if (Engine* e = Engine::TryCurrent()) {
        if (const FixedLocalClock* f = e->Service<FixedLocalClock>()) {
            // Fixed at realtime 10.0 and read at 13.0, the clock shows the stored moment plus 3 s.
            const double since = e->time().realtime - f->realtimeAtFix;
            // Whole microseconds: 180 frames of 1/60 s are three seconds, not a hair less.
            return At(f->at + std::chrono::round<std::chrono::microseconds>(
                                  std::chrono::duration<double>(since)));
        }
    }
    return At(std::chrono::system_clock::now());
}

void LocalClock::Fix(Engine& engine, std::chrono::system_clock::time_point moment) {
    auto f = std::make_shared<FixedLocalClock>();
    f->at = moment;
    f->realtimeAtFix = engine.time().realtime;
    engine.SetService(std::move(f));
}

bool LocalClock::Fix(Engine& engine, const std::string& text, std::string& error) {
    auto moment = ParseLocal(text, error);
    // A text that doesn't parse leaves the engine's clock as it was.
    if (!moment) return false;
    Fix(engine, *moment);
    return true;
}

void LocalClock::Unfix(Engine& engine) {
    // A null service stands for "not fixed": Now and fixed both test the pointer.
    engine.SetService(std::shared_ptr<FixedLocalClock>());
}

bool LocalClock::fixed(const Engine& engine) {
    return engine.Service<FixedLocalClock>() != nullptr;
}

std::optional<std::chrono::system_clock::time_point> LocalClock::ParseLocal(const std::string& s,
                                                                            std::string& error) {
    std::tm tm{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length is tested first, so the fixed positions read after it exist: 10 characters for a
    // date, 16 with minutes, 19 with seconds.
    bool ok = (s.size() == 10 || s.size() == 16 || s.size() == 19) && Digits(s, 0, 4, year) &&
              s[4] == '-' && Digits(s, 5, 2, month) && s[7] == '-' && Digits(s, 8, 2, day);
    if (ok && s.size() > 10) {
        ok = s[10] == 'T' && Digits(s, 11, 2, hour) && s[13] == ':' && Digits(s, 14, 2, minute);
        if (ok && s.size() == 19) ok = s[16] == ':' && Digits(s, 17, 2, second);
    }
    ok = ok && year >= 1970 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour <= 23 &&
         minute <= 59 && second <= 59;
    if (ok) {
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_sec = second;
        // A negative value makes mktime work out itself whether daylight saving time applies at
        // that date.
        tm.tm_isdst = -1;
        ::tzset();
        const std::time_t t = std::mktime(&tm);
        // mktime moves 30 February to March: such a day does not exist.
        if (t != static_cast<std::time_t>(-1) && tm.tm_mday == day && tm.tm_mon == month - 1) {
            return std::chrono::system_clock::from_time_t(t);
        }
    }
    error = "'" + s + "' is not a date like 2026-12-24 or 2026-12-24T18:30";
    return std::nullopt;
}

LocalDateTime LocalClock::At(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    // Whole seconds rounded down, so moments before 1970 keep a positive fraction.
    const auto sinceEpoch = duration_cast<nanoseconds>(moment.time_since_epoch());
    auto secs = duration_cast<seconds>(sinceEpoch);
    // duration_cast cuts toward zero: -0.5 s becomes 0 and is lowered to -1 here, which leaves
    // 500,000,000 ns, or 5,000,000 ticks.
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
