#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefsValue = std::variant<std::string, int, float>;
using PrefsValues = std::map<std::string, PrefsValue>;

// The text form of the preferences store:
//
//   fizzmarket-prefs 1
//   f<TAB>Music<TAB>0.9
//   i<TAB>Level<TAB>3
//   s<TAB>Name<TAB>Ann\tand\nBo
//   crc32 1c291ca3
//
// The first line names the format and its version; then one line per value, sorted by key:
// the type (s string, i int, f float), the key and the value. Keys and strings keep every
// byte: a backslash is written "\\", tab "\t", line feed "\n", carriage return "\r" and other
// control bytes "\xHH"; everything else (UTF-8 too) as it is. Floats are written in the
// shortest decimal form that reads back to the same bits ("inf", "-inf"; a NaN as "nan:" and
// its eight hex digits). The last line is the CRC-32 of every byte before it, in lower-case
// hex. A file that breaks any of these rules is damaged as a whole.
class PrefsFile {
public:
    static constexpr int kVersion = 1;

    static std::string Encode(const PrefsValues& values);
    // Fills `out` (only on success); on failure `error` says what is wrong.
    static bool Decode(const std::string& text, PrefsValues& out, std::string& error);
    // Whether Decode would succeed, without building the values.
    static bool Check(std::string_view text, std::string& error);
    // What can still be read from a damaged file: every whole line (one that ends in a line
    // feed) that reads as a value line, the first one of each key. `lost` counts the lines
    // that did not. False, with nothing read, for a file of another format version, whose
    // lines may mean something else.
    static bool Salvage(std::string_view text, PrefsValues& out, int& lost);

    // The escaped form of a key or string, as written in the file (one line, no tabs).
    static std::string Escape(const std::string& raw);
    static bool Unescape(const std::string& escaped, std::string& out);
    static std::string FormatFloat(float value);
    static bool ParseFloat(const std::string& text, float& out);
    static bool ParseInt(const std::string& text, int& out);

    static unsigned Crc32(std::string_view bytes);

private:
    static bool DecodeInto(std::string_view text, PrefsValues* out, std::string& error);
    static bool UnescapeInto(std::string_view escaped, std::string* out);
    // One value line; `key` and `value` may be null to only check it.
    static bool ParseLine(std::string_view line, std::string* key, PrefsValue* value,
                          std::string& why);
};

}  // namespace engine
