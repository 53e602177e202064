/*
 * Turns the preferences store into checksummed text and back. Encode builds a body of a header and
 * one escaped line per value, then appends the CRC of that body. Decode and Check share
 * DecodeInto, which tests the ending, the checksum, the header and the version before it hands
 * each value line to ParseLine; a null output means check only. Salvage skips the checksum and
 * keeps the lines ParseLine accepts. The writing and reading halves must change together: Escape
 * with UnescapeInto, FormatFloat with ParseFloat.
 */
#include "engine/platform/PrefsFile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <set>
#include <string_view>

namespace engine {

namespace {

constexpr const char* kMagic = "fizzmarket-prefs";
// The space at the end belongs to the tag and makes it six bytes long. DecodeInto and Salvage
// compare exactly six, so a tag of another length needs those numbers changed too.
constexpr const char* kChecksumTag = "crc32 ";

// Built on the first call and then shared. Entry i is the CRC remainder of the byte i, worked out
// bit by bit with the reflected CRC-32 polynomial, so Crc32 can take a whole byte per step.
const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes exactly eight digits of either case; `out` is set only on success.
bool ParseHex32(const std::string& s, std::uint32_t& out) {
    if (s.size() != 8) return false;
    std::uint32_t v = 0;
    for (char c : s) {
        int d = HexDigit(c);
        if (d < 0) return false;
        v = v << 4 | static_cast<std::uint32_t>(d);
    }
    out = v;
    return true;
}

std::string Hex32(std::uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// [-] digits [. digits] [e|E [+|-] digits]; `belowOne` tells whether its size is below 1 (so
// a value out of a float's range is one too small rather than too large).
bool IsDecimal(const std::string& s, bool& belowOne) {
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    const size_t intStart = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    const size_t intDigits = i - intStart;
    if (intDigits == 0) return false;
    // The power of ten of the first non-zero digit, before the exponent.
    long long order = 0;
    bool nonZero = false;
    for (size_t k = intStart; k < intStart + intDigits; ++k) {
        if (s[k] != '0') {
            // For "250" the first non-zero digit has two digits after it, so the order is 2.
            order = static_cast<long long>(intStart + intDigits - k) - 1;
            nonZero = true;
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        const size_t fracStart = ++i;
        while (i < s.size() && IsDigit(s[i])) ++i;
        if (i == fracStart) return false;
        for (size_t k = fracStart; !nonZero && k < i; ++k) {
            if (s[k] != '0') {
                // For "0.05" the 5 is the second digit after the point, so the order is -2.
                order = -static_cast<long long>(k - fracStart + 1);
                nonZero = true;
            }
        }
    }
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
        const size_t expStart = i;
        while (i < s.size() && IsDigit(s[i])) {
            // Digits past this bound are still consumed but no longer counted, so a very long
            // exponent can't overflow.
            if (exponent < 1000000) exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (i == expStart) return false;
        if (negative) exponent = -exponent;
    }
    if (i != s.size()) return false;
    // Zero counts as below one. "1e-50" gives 0 - 50, which is below; "0.05e3" gives -2 + 3 = 1,
    // which is not, as its value is 50.
    belowOne = !nonZero || order + exponent < 0;
    return true;
}

// The three tab-separated fields of a value line; false when there are not exactly three.
bool SplitLine(std::string_view line, std::string_view (&f)[3]) {
    const size_t a = line.find('\t');
    if (a == std::string_view::npos) return false;
    const size_t b = line.find('\t', a + 1);
    // A third tab makes the line invalid. Escape writes a tab inside a key or string as "\t", so a
    // raw tab can only be a separator.
    if (b == std::string_view::npos || line.find('\t', b + 1) != std::string_view::npos) {
        return false;
    }
    f[0] = line.substr(0, a);
    f[1] = line.substr(a + 1, b - a - 1);
    f[2] = line.substr(b + 1);
    return true;
}

}  // namespace

// The register starts with all bits set and is inverted at the end, as standard CRC-32 asks.
// Changing either makes every stored file fail its checksum.
unsigned PrefsFile::Crc32(std::string_view bytes) {
    const auto& t = CrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = t[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string PrefsFile::Escape(const std::string& raw) {
    std::string out;
    out.reserve(raw.size());
    for (char ch : raw) {
        // Where char is signed, UTF-8 bytes would be negative and pass the c < 0x20 test below, so
        // they would be escaped as control bytes.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c < 0x20 || c == 0x7F) {
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out;
}

bool PrefsFile::Unescape(const std::string& s, std::string& out) {
    return UnescapeInto(s, &out);
}

// With a null `out` the text is only checked. Otherwise `out` is cleared first, so `s` must not
// point into it, and after a failure it holds the part read so far.
bool PrefsFile::UnescapeInto(std::string_view s, std::string* out) {
    if (out) {
        out->clear();
        out->reserve(s.size());
    }
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) return false;  // raw control bytes are never written
        if (c != '\\') {
            if (out) *out += s[i];
            continue;
        }
        if (++i >= s.size()) return false;
        switch (s[i]) {
            case '\\':
                if (out) *out += '\\';
                break;
            case 'n':
                if (out) *out += '\n';
                break;
            case 't':
                if (out) *out += '\t';
                break;
            case 'r':
                if (out) *out += '\r';
                break;
            case 'x': {
                // Here i is at the 'x', so both i + 1 and i + 2 must lie inside the text.
                if (i + 2 >= s.size()) return false;
                int hi = HexDigit(s[i + 1]);
                int lo = HexDigit(s[i + 2]);
                if (hi < 0 || lo < 0) return false;
                if (out) *out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

std::string PrefsFile::FormatFloat(float value) {
    // The sign and payload of a NaN would be lost in a plain "nan", so its bits are written
    // instead.
    if (std::isnan(value)) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return "nan:" + Hex32(bits);
    }
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

bool PrefsFile::ParseFloat(const std::string& text, float& out) {
    if (text.rfind("nan:", 0) == 0) {
        std::uint32_t bits;
        if (!ParseHex32(text.substr(4), bits)) return false;
        float v;
        std::memcpy(&v, &bits, sizeof v);
        // "nan:3f800000" holds the bits of 1.0 and is refused: this form is for NaNs only.
        if (!std::isnan(v)) return false;
        out = v;
        return true;
    }
    if (text == "inf" || text == "-inf") {
        out = text[0] == '-' ? -std::numeric_limits<float>::infinity()
                             : std::numeric_limits<float>::infinity();
        return true;
    }
    // Otherwise a plain decimal: [-] digits [. digits] [e|E [+|-] digits]. from_chars would
    // take "NaN", "INFINITY" and ".5" as well; those are not the format.
    bool belowOne = false;
    if (!IsDecimal(text, belowOne)) return false;
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars reports both extremes with the same error. With belowOne, "1e-50" becomes zero
    // here, while "1e50" falls through to the failure below.
    if (ec == std::errc::result_out_of_range && belowOne) {
        // Too small for a float: the nearest float is zero.
        out = text[0] == '-' ? -0.0f : 0.0f;
        return true;
    }
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

bool PrefsFile::ParseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Text left over, as in "12x", fails just like a number outside the range of int; `out` then
    // keeps its old value.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

std::string PrefsFile::Encode(const PrefsValues& values) {
    std::string body = std::string(kMagic) + " " + std::to_string(kVersion) + "\n";
    // The map iterates in key order, so equal stores give identical text.
    for (const auto& [key, value] : values) {
        if (const auto* s = std::get_if<std::string>(&value)) {
            body += "s\t" + Escape(key) + "\t" + Escape(*s) + "\n";
        } else if (const auto* i = std::get_if<int>(&value)) {
            body += "i\t" + Escape(key) + "\t" + std::to_string(*i) + "\n";
        } else {
            body += "f\t" + Escape(key) + "\t" + FormatFloat(std::get<float>(value)) + "\n";
        }
    }
    // The sum covers the body up to and including its last line feed, but not the checksum line
    // itself. The closing line feed is required: DecodeInto takes a file without it as cut short.
    return body + kChecksumTag + Hex32(Crc32(body)) + "\n";
}

bool PrefsFile::Decode(const std::string& text, PrefsValues& out, std::string& error) {
    return DecodeInto(text, &out, error);
}

bool PrefsFile::Check(std::string_view text, std::string& error) {
    return DecodeInto(text, nullptr, error);
}

bool PrefsFile::ParseLine(std::string_view line, std::string* key, PrefsValue* value,
                          std::string& why) {
    std::string_view f[3];
    if (!SplitLine(line, f) || f[0].size() != 1) {
        why = "not a type, a key and a value";
        return false;
    }
    if (!UnescapeInto(f[1], key)) {
        why = "bad escape in the key";
        return false;
    }
    // Only numbers use this copy, and 64 characters are plenty for them. A longer field leaves it
    // empty, and the number cases test the length again; strings read f[2] directly and have no
    // limit.
    const std::string text(f[2].size() <= 64 ? f[2] : std::string_view());
    switch (f[0][0]) {
        case 's': {
            std::string* s = nullptr;
            // The string is unescaped straight into the variant, so a bad escape leaves `value`
            // changed. Callers drop it on failure.
            if (value) s = &value->emplace<std::string>();
            if (!UnescapeInto(f[2], s)) {
                why = "bad escape in the value";
                return false;
            }
            return true;
        }
        case 'i': {
            int i = 0;
            if (f[2].size() > 64 || !ParseInt(text, i)) {
                why = "not a whole number";
                return false;
            }
            if (value) *value = i;
            return true;
        }
        case 'f': {
            float x = 0;
            if (f[2].size() > 64 || !ParseFloat(text, x)) {
                why = "not a number";
                return false;
            }
            if (value) *value = x;
            return true;
        }
        default:
            why = "unknown type '" + std::string(f[0]) + "'";
            return false;
    }
}

bool PrefsFile::DecodeInto(std::string_view text, PrefsValues* out, std::string& error) {
    if (text.empty()) {
        error = "the file is empty";
        return false;
    }
    if (text.back() != '\n') {
        error = "the file is cut short";
        return false;
    }
    // The checksum line is the last line.
    size_t lastStart = text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string::npos;
    // The search started before the final line feed, so it found the one that ends the line
    // before. For "A\nB\n" it finds index 1, and the last line starts at 2.
    lastStart = lastStart == std::string::npos ? 0 : lastStart + 1;
    const std::string_view last = text.substr(lastStart, text.size() - 1 - lastStart);
    const std::string_view body = text.substr(0, lastStart);
    std::uint32_t stored = 0;
    // The tag test must come first: substr(6) throws on a line shorter than six characters.
    if (last.substr(0, 6) != kChecksumTag || !ParseHex32(std::string(last.substr(6)), stored)) {
        error = "the checksum line is missing";
        return false;
    }
    // Tested before the header, so that a damaged header is reported as damage and not as a
    // foreign file or version.
    if (Crc32(body) != stored) {
        error = "the checksum does not match";
        return false;
    }
    size_t eol = body.find('\n');
    if (eol == std::string::npos) {
        error = "the header line is missing";
        return false;
    }
    const std::string_view header = body.substr(0, eol);
    const std::string magic = std::string(kMagic) + " ";
    int version = 0;
    // The prefix test comes first, so the subtraction after it can't wrap below zero.
    if (header.substr(0, magic.size()) != magic || header.size() - magic.size() > 16 ||
        !ParseInt(std::string(header.substr(magic.size())), version)) {
        error = "not a preferences file";
        return false;
    }
    if (version != kVersion) {
        error = "format version " + std::to_string(version) + " (this build reads version " +
                std::to_string(kVersion) + ")";
        return false;
    }
    PrefsValues values;
    std::set<std::string> keys;  // when only checking
    size_t pos = eol + 1;
    int lineNo = 1;
    while (pos < body.size()) {
        ++lineNo;
        // The body ends in a line feed, so this always finds one. An empty line has no tabs and is
        // refused by ParseLine.
        const size_t end = body.find('\n', pos);
        const std::string_view line = body.substr(pos, end - pos);
        pos = end + 1;
        std::string key, why;
        PrefsValue v;
        if (!ParseLine(line, &key, out ? &v : nullptr, why)) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        }
        // Keys are compared after unescaping, so "A" and "\x41" are the same key. The set stands
        // in for the map when only checking, so that Check refuses duplicates too.
        const bool fresh = out ? values.emplace(std::move(key), std::move(v)).second
                               : keys.insert(std::move(key)).second;
        if (!fresh) {
            error = "line " + std::to_string(lineNo) + ": the key appears twice";
            return false;
        }
    }
    if (out) *out = std::move(values);
    return true;
}

// Unlike Decode, this clears `out` at once. An empty text returns true with no values and nothing
// lost.
bool PrefsFile::Salvage(std::string_view text, PrefsValues& out, int& lost) {
    out.clear();
    lost = 0;
    const std::string magic = std::string(kMagic) + " ";
    size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        const size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            ++lost;  // cut short: its value may be cut too
            break;
        }
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Only the first line can be the header. If damage spoiled its start, it goes on to
        // ParseLine, fails there and counts as lost, and the later lines are still tried.
        if (first && line.substr(0, magic.size()) == magic) {
            first = false;
            int version = 0;
            // Only a version that reads as a number and differs stops the salvage; an unreadable
            // one is taken as damage to the current format.
            if (line.size() - magic.size() <= 16 &&
                ParseInt(std::string(line.substr(magic.size())), version) && version != kVersion) {
                return false;  // another format: its lines may mean something else
            }
            continue;
        }
        first = false;
        // Neither kind of line holds a value, so they are not counted as lost.
        if (line.empty() || line.substr(0, 6) == kChecksumTag) continue;
        std::string key, why;
        PrefsValue v;
        // emplace doesn't replace an existing entry, so the earlier value stays and the repeat
        // counts as lost.
        if (!ParseLine(line, &key, &v, why) || !out.emplace(std::move(key), std::move(v)).second) {
            ++lost;
        }
    }
    return true;
}

}  // namespace engine
