/*
 * Builds the text of a JSON object one member at a time. The Field overloads turn a value into its
 * JSON form with Number or Quote and hand it to Raw, which alone appends to the shared body, so
 * members keep the order of the calls. A key given twice is written twice.
 */
#include "engine/core/DumpWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

template <class F>
std::string Shortest(F value) {
    if (!std::isfinite(value)) return "null";  // JSON has no infinities
    if (value == 0) return "0";                // and -0 reads as 0
    char buf[64];
    // Picks the shortest digits for the type F itself: 0.1f gives 0.1, where widening it to double
    // first would give 0.10000000149011612.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : "null";
}

}  // namespace

std::string DumpWriter::Number(float value) {
    return Shortest(value);
}
std::string DumpWriter::Number(double value) {
    return Shortest(value);
}

std::string DumpWriter::Quote(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        // Unsigned, because where char is signed a UTF-8 byte such as 0xC3 would be negative and
        // pass the < 0x20 test below.
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;  // UTF-8 passes through as it is
                }
        }
    }
    return out + "\"";
}

void DumpWriter::Raw(std::string_view key, std::string_view json) {
    // The comma goes in front of a member, so the body never ends with one.
    if (!body_.empty()) body_ += ',';
    body_ += Quote(key);
    body_ += ':';
    body_ += json;
}

void DumpWriter::Field(std::string_view key, bool value) {
    Raw(key, value ? "true" : "false");
}
void DumpWriter::Field(std::string_view key, float value) {
    Raw(key, Number(value));
}
void DumpWriter::Field(std::string_view key, double value) {
    Raw(key, Number(value));
}
void DumpWriter::Field(std::string_view key, std::string_view value) {
    Raw(key, Quote(value));
}
void DumpWriter::Field(std::string_view key, Vector2 v) {
    Raw(key, "[" + Number(v.x) + "," + Number(v.y) + "]");
}
void DumpWriter::Field(std::string_view key, Vector3 v) {
    Raw(key, "[" + Number(v.x) + "," + Number(v.y) + "," + Number(v.z) + "]");
}

}  // namespace engine
