#pragma once

#include <optional>
#include <string>

// Numbers as the save record writes them: in the user's locale, so a float carries that
// locale's decimal separator ("0,9" under a German locale, "0.9" under an English one).
//
// Reading accepts either separator. A record written under one locale stays readable after
// the system's locale changes (or when the record moves to another machine): numbers are
// never written with thousands separators, so a single ',' or '.' can only be the decimal
// separator.
class LocaleNumber {
public:
    // Decimal digits, "-" before negatives.
    static std::string FormatInt(int value);
    // The shortest text that reads back as the same float, with the locale's separator.
    static std::string FormatFloat(float value);

    // Optional spaces, an optional sign and decimal digits; nothing when the text is not an
    // int (or does not fit one).
    static std::optional<int> ParseInt(const std::string& text);
    // An int, or digits with one decimal separator ('.' or ','), with an optional exponent.
    static std::optional<float> ParseFloat(const std::string& text);
};
