/*
 * Turns whole numbers and clock times into text for display, in integer arithmetic throughout.
 */
#include "game/menus/MathFormat.h"

#include <cstdlib>

#include "engine/platform/Locale.h"

namespace {

std::string TwoDigits(long long v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

std::string MathFormat::IntThousandSeparator(int Value) {
    // Widened before the sign is dropped, because the lowest int has no positive counterpart in
    // int.
    const long long magnitude = std::llabs(static_cast<long long>(Value));
    const std::string digits = std::to_string(magnitude);
    const std::string group = engine::Locale::GroupSeparator();
    std::string out = Value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: 2500 gets its separator at i = 1, with three left.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += group;
        out += digits[i];
    }
    return out;
}

std::string MathFormat::TimerMMSS(int Secounds) {
    // A clock never shows less than nothing.
    const long long total = Secounds < 0 ? 0 : Secounds;
    long long s = total;
    long long m = 0;
    if (total > 60) {
        // 754 gives 693 % 60 + 1 = 34 and 693 / 60 + 1 = 12. For 120, s is 60 and m is 1, which
        // the carry below turns into 02:00.
        s = (total - 61) % 60 + 1;  // 1 to 60
        m = (total - 61) / 60 + 1;
    }
    if (s == 60) return TwoDigits(m + 1) + ":00";
    return TwoDigits(m) + ":" + TwoDigits(s);
}
