#pragma once

#include <string>

namespace engine {

// The number format of the user's locale, taken from the environment the way the C library
// does: LC_ALL, then LC_NUMERIC, then LANG (the first one set and not empty). Only the two
// characters the game writes are known: the decimal separator and the thousands separator.
class Locale {
public:
    // The locale name in force ("de_DE.UTF-8"), or "C" when the environment names none.
    static std::string Name();
    // ',' for locales that write a decimal comma, '.' otherwise.
    static char DecimalSeparator();
    // The thousands separator as UTF-8 text ("," / "." / a no-break space).
    static std::string GroupSeparator();

    // The same answers for a given locale name.
    static char DecimalSeparatorOf(const std::string& localeName);
    static std::string GroupSeparatorOf(const std::string& localeName);

    // Tests: act as if the environment named this locale, until ClearOverride.
    static void SetOverride(const std::string& localeName);
    static void ClearOverride();
};

}  // namespace engine
