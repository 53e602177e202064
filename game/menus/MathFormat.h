#pragma once

#include <string>

// The two number formats the game shows.
class MathFormat {
public:
    // The number with the current locale's thousands separator and no decimals:
    // 2500 is "2,500" under an English locale, "2.500" under a German one.
    static std::string IntThousandSeparator(int Value);
    // Minutes and seconds, two digits each at least: 754 is "12:34", 6000 is "100:00".
    static std::string TimerMMSS(int Secounds);
};
