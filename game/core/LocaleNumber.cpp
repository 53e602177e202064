/*
 * Converts ints and floats to save text and back. The writers need no checks from the caller; the
 * parsers trim the text, then demand that all of it is used, so a damaged entry gives nothing
 * instead of half a number.
 */
#include "game/core/LocaleNumber.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "engine/platform/Locale.h"
#include "engine/platform/PrefsFile.h"

namespace {

// The result is a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string LocaleNumber::FormatInt(int value) {
    return std::to_string(value);
}

std::string LocaleNumber::FormatFloat(float value) {
    char buf[64];
    // to_chars writes '.' whatever the locale, so swapping that one character below is all the
    // localising needed.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, ec == std::errc() ? end : buf);
    const char sep = engine::Locale::DecimalSeparator();
    for (char& c : text) {
        if (c == '.') c = sep;
    }
    return text;
}

std::optional<int> LocaleNumber::ParseInt(const std::string& text) {
    std::string_view s = Trim(text);
    const bool plus = !s.empty() && s.front() == '+';
    if (plus) s.remove_prefix(1);
    // One sign at most: from_chars would read the "-1" of "+-1".
    if (s.empty() || s.front() == '+' || (plus && s.front() == '-')) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // "12abc" stops at the 'a' and 2147483648 overflows; both give nothing.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Builds a copy with '.' as separator while checking the shape: " -,5e+2" becomes "-0.5e+2" and
// reads as -50.
std::optional<float> LocaleNumber::ParseFloat(const std::string& text) {
    std::string_view s = Trim(text);
    // Check the shape first: [sign] digits [sep digits] [e [sign] digits], or [sign] sep digits.
    std::string plain;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') plain += '-';
        ++i;
    }
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) plain += s[i++], ++digits;
    if (digits == 0) plain += '0';  // ",5" reads as "0.5"
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        ++i;
        std::string fraction;
        while (i < s.size() && IsDigit(s[i])) fraction += s[i++], ++digits;
        if (!fraction.empty()) plain += "." + fraction;  // "5," reads as "5"
    }
    // The count spans both sides of the separator, so "5," and ",5" pass, while "," and "-" fail
    // although plain already holds a 0.
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
        size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) plain += s[i++], ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    // The store's decimal reader: a value too small for a float reads as zero.
    float value = 0.0f;
    if (!engine::PrefsFile::ParseFloat(plain, value) || !std::isfinite(value)) return std::nullopt;
    return value;
}
