/*
 * Reads JSON text into a tree of values and writes such a tree back as compact text. Parsing is
 * recursive descent over one shared cursor: the next character selects the reader for its type,
 * and arrays and objects call back for their contents one level deeper. The first error stops
 * everything, and the cursor position at that moment becomes the line and column of the message.
 * Lookups on the finished tree return a fallback when a member is missing or has another type.
 */
#include "engine/input/InputJson.h"

#include <charconv>
#include <cmath>

namespace engine {

// Objects keep repeated names, and the first one wins here. The pointer leads into the members and
// is valid only while they are unchanged.
const JsonValue* JsonValue::Get(std::string_view key) const {
    if (kind != Kind::Object) return nullptr;
    for (const auto& [k, v] : members) {
        if (k == key) return &v;
    }
    return nullptr;
}

// A member of the wrong type counts as missing: on {"a":1}, String("a", "x") returns "x".
std::string JsonValue::String(std::string_view key, const std::string& fallback) const {
    const JsonValue* v = Get(key);
    return v && v->kind == Kind::String ? v->string : fallback;
}

bool JsonValue::Bool(std::string_view key, bool fallback) const {
    const JsonValue* v = Get(key);
    return v && v->kind == Kind::Bool ? v->boolean : fallback;
}

namespace {

// Bounds the recursion, so deeply nested text gives an error and does not exhaust the call stack.
// The outermost value has depth 0; depth 64 still parses and 65 fails.
constexpr int kMaxDepth = 64;

// Made for one parse: the cursor is never set back to the start, and the text is only viewed, so
// it must outlive the parser.
class Parser {
public:
    explicit Parser(std::string_view t) : t_(t) {}

    bool Parse(JsonValue& out, std::string& error) {
        Blank();
        if (!Value(out, 0)) {
            error = Where() + error_;
            return false;
        }
        Blank();
        // Only blanks may follow the value, so "1 2" is an error at the 2.
        if (i_ != t_.size()) {
            error = Where() + "unexpected text after the value";
            return false;
        }
        return true;
    }

private:
    // Rescans the text from the start, which costs nothing until there is an error to report.
    // Columns count bytes, so a two-byte character advances the column by two.
    std::string Where() const {
        size_t line = 1, col = 1;
        for (size_t k = 0; k < i_ && k < t_.size(); ++k) {
            if (t_[k] == '\n') {
                ++line;
                col = 1;
            } else {
                ++col;
            }
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(col) + ": ";
    }
    // Returns false so that a reader can record the reason and give up in one statement.
    bool Fail(std::string why) {
        error_ = std::move(why);
        return false;
    }
    void Blank() {
        while (i_ < t_.size() &&
               (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r'))
            ++i_;
    }
    // Moves the cursor only on a match. What follows the word is not looked at: in "truex" the
    // word matches, and the caller then stumbles over the x.
    bool Word(std::string_view w) {
        if (t_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }

    bool Value(JsonValue& v, int depth) {
        if (depth > kMaxDepth) return Fail("nested too deeply");
        if (i_ >= t_.size()) return Fail("a value is missing");
        char c = t_[i_];
        if (c == '{') return Object(v, depth);
        if (c == '[') return Array(v, depth);
        if (c == '"') {
            v.kind = JsonValue::Kind::String;
            return Str(v.string);
        }
        if (Word("true")) {
            v.kind = JsonValue::Kind::Bool;
            v.boolean = true;
            return true;
        }
        // Neither boolean here nor the kind for null below is assigned, so v has to come in
        // freshly constructed.
        if (Word("false")) {
            v.kind = JsonValue::Kind::Bool;
            return true;
        }
        if (Word("null")) return true;
        if (c == '-' || (c >= '0' && c <= '9')) return Number(v);
        return Fail(std::string("unexpected '") + c + "'");
    }

    // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?, nothing else ("01", "1.", ".5",
    // "+1" and "Infinity" are not JSON).
    bool Number(JsonValue& v) {
        const size_t start = i_;
        auto digits = [this] {
            const size_t from = i_;
            while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') ++i_;
            return i_ - from;
        };
        auto malformed = [&] {
            // Goes back to the first character, so that the message points at the start of the
            // number and not into it.
            i_ = start;
            return Fail("a number is malformed");
        };
        if (t_[i_] == '-') ++i_;
        const size_t intStart = i_;
        const size_t intDigits = digits();
        // A leading zero may only stand alone: "0" passes, while "01" has two digits and is
        // refused.
        if (intDigits == 0 || (intDigits > 1 && t_[intStart] == '0')) return malformed();
        // The power of ten of the first non-zero digit, to tell an underflow from an overflow.
        long long order = 0;
        bool nonZero = false;
        for (size_t k = intStart; k < intStart + intDigits && !nonZero; ++k) {
            if (t_[k] != '0') {
                // For 1234.5 the first digit is 1 and the order is 3, as in 1.2345e3.
                order = static_cast<long long>(intStart + intDigits - k) - 1;
                nonZero = true;
            }
        }
        if (i_ < t_.size() && t_[i_] == '.') {
            ++i_;
            const size_t fracStart = i_;
            if (digits() == 0) return malformed();
            for (size_t k = fracStart; k < i_ && !nonZero; ++k) {
                if (t_[k] != '0') {
                    // For 0.005 the first non-zero digit is at offset 2 of the fraction, so the
                    // order is -3, as in 5e-3.
                    order = -static_cast<long long>(k - fracStart + 1);
                    nonZero = true;
                }
            }
        }
        long long exponent = 0;
        if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
            ++i_;
            bool negative = false;
            if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) negative = t_[i_++] == '-';
            const size_t expStart = i_;
            if (digits() == 0) return malformed();
            // Stops adding digits once the value reaches 1000000, so an exponent of any length
            // stays below ten million and cannot overflow. That is far outside the range of a
            // double anyway.
            for (size_t k = expStart; k < i_ && exponent < 1000000; ++k) {
                exponent = exponent * 10 + (t_[k] - '0');
            }
            if (negative) exponent = -exponent;
        }
        auto [end, ec] = std::from_chars(t_.data() + start, t_.data() + i_, v.number);
        // from_chars gives the same error for both directions, so the sign of the true power of
        // ten decides. 1e-400 has order 0 and exponent -400 and becomes zero; 1e400 comes to 400
        // and is refused. With no non-zero digit the value is zero whatever the exponent.
        if (ec == std::errc::result_out_of_range && (!nonZero || order + exponent < 0)) {
            v.number = t_[start] == '-' ? -0.0 : 0.0;  // too small for a double: zero
        } else if (ec == std::errc::result_out_of_range) {
            i_ = start;
            return Fail("a number is too large");
        } else if (ec != std::errc() || end != t_.data() + i_ || !std::isfinite(v.number)) {
            return malformed();
        }
        v.kind = JsonValue::Kind::Number;
        return true;
    }

    // The length of the UTF-8 sequence at t_[at], 0 when it is not one (a stray byte, a cut or
    // overlong sequence, a surrogate or a code point above U+10FFFF).
    size_t Utf8Length(size_t at) const {
        const auto b = [this, at](size_t k) { return static_cast<unsigned char>(t_[at + k]); };
        const unsigned c = b(0);
        // The leading bits give the length: 0 means one byte, 110 two, 1110 three and 11110 four.
        // A continuation byte, which begins with 10, fits none and gives 0.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || at + n > t_.size()) return 0;
        // Keeps the payload bits of the first byte: for n = 3 the mask is 0x0F. The bytes E2 82 AC
        // start with 2 and end as 0x20AC after the loop adds six bits from each of the others.
        unsigned cp = n == 1 ? c : c & (0x7Fu >> n);
        for (size_t k = 1; k < n; ++k) {
            if ((b(k) >> 6) != 2) return 0;
            cp = cp << 6 | (b(k) & 0x3Fu);
        }
        // The smallest code point that needs each length. C0 80 decodes to 0, below the 0x80 for
        // two bytes, and is refused as overlong.
        static constexpr unsigned kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
        return n;
    }

    // Expects a code point up to 0x10FFFF that is no surrogate, which Str ensures. 0xE9 takes the
    // two-byte form: 0xC0 | 3 and 0x80 | 0x29, giving C3 A9.
    static void Utf8(unsigned cp, std::string& out) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Expects the cursor just after the u and leaves it after the fourth digit, so a second escape
    // can follow directly.
    bool Hex4(unsigned& cp) {
        if (i_ + 4 > t_.size()) return Fail("a \\u escape is cut short");
        cp = 0;
        for (int k = 0; k < 4; ++k) {
            char h = t_[i_++];
            cp <<= 4;
            if (h >= '0' && h <= '9')
                cp |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f')
                cp |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                cp |= static_cast<unsigned>(h - 'A' + 10);
            else
                return Fail("a \\u escape has a non-hex digit");
        }
        return true;
    }

    // Reads member names as well as values. The cursor must be on the opening quote and ends after
    // the closing one; the decoded text is appended to out.
    bool Str(std::string& out) {
        ++i_;  // the opening quote
        while (i_ < t_.size()) {
            char c = t_[i_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20)
                return Fail("a control character inside a string");
            if (static_cast<unsigned char>(c) >= 0x80) {
                // The first byte is already consumed, so the sequence starts at i_ - 1 and only n
                // - 1 more bytes are skipped. On failure the cursor steps back onto the bad byte.
                const size_t n = Utf8Length(i_ - 1);
                if (n == 0) {
                    --i_;
                    return Fail("a string is not valid UTF-8");
                }
                out.append(t_.substr(i_ - 1, n));
                i_ += n - 1;
                continue;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash at the very end has nothing to escape, so the string is reported as not
            // closed.
            if (i_ >= t_.size()) break;
            // Position of the backslash, to which the cursor returns when the escape as a whole is
            // wrong.
            const size_t escape = i_ - 1;
            char e = t_[i_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned cp = 0;
                    if (!Hex4(cp)) return false;
                    // A surrogate stands only as the first half of a pair followed by its
                    // second half; alone it is no character and has no UTF-8 form.
                    if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        i_ = escape;
                        return Fail("a lone low surrogate \\u escape");
                    }
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        if (t_.substr(i_, 2) != "\\u") {
                            i_ = escape;
                            return Fail("a lone high surrogate \\u escape");
                        }
                        i_ += 2;
                        unsigned lo = 0;
                        if (!Hex4(lo)) return false;
                        if (lo < 0xDC00 || lo > 0xDFFF) {
                            i_ = escape;
                            return Fail("a broken surrogate pair");
                        }
                        // Each half carries ten bits. D83D and DE00 give 0x10000 + 0xF400 + 0x200
                        // = 0x1F600, encoded as one four-byte character, not as two halves.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    }
                    Utf8(cp, out);
                    break;
                }
                default:
                    i_ = escape;
                    return Fail(std::string("unknown escape '\\") + e + "'");
            }
        }
        return Fail("a string is not closed");
    }

    bool Array(JsonValue& v, int depth) {
        v.kind = JsonValue::Kind::Array;
        ++i_;
        Blank();
        // The empty array is settled before the loop, because in the loop a value is required.
        // After a comma a ']' is therefore an error, as in "[1,]".
        if (i_ < t_.size() && t_[i_] == ']') {
            ++i_;
            return true;
        }
        while (true) {
            Blank();
            v.items.emplace_back();
            // The element is appended first and filled in place. The reference stays valid because
            // the recursive call grows only the containers inside that element.
            if (!Value(v.items.back(), depth + 1)) return false;
            Blank();
            if (i_ < t_.size() && t_[i_] == ',') {
                ++i_;
                continue;
            }
            if (i_ < t_.size() && t_[i_] == ']') {
                ++i_;
                return true;
            }
            return Fail("expected ',' or ']' in an array");
        }
    }

    bool Object(JsonValue& v, int depth) {
        v.kind = JsonValue::Kind::Object;
        ++i_;
        Blank();
        if (i_ < t_.size() && t_[i_] == '}') {
            ++i_;
            return true;
        }
        while (true) {
            Blank();
            // Also catches a trailing comma, since after ',' the loop comes back here and finds
            // '}'.
            if (i_ >= t_.size() || t_[i_] != '"') return Fail("expected a member name in quotes");
            std::string key;
            if (!Str(key)) return false;
            Blank();
            if (i_ >= t_.size() || t_[i_] != ':') return Fail("expected ':' after a member name");
            ++i_;
            Blank();
            // Members keep the order of the text, and a repeated name adds another entry without
            // replacing the earlier one.
            v.members.push_back({std::move(key), JsonValue{}});
            if (!Value(v.members.back().value, depth + 1)) return false;
            Blank();
            if (i_ < t_.size() && t_[i_] == ',') {
                ++i_;
                continue;
            }
            if (i_ < t_.size() && t_[i_] == '}') {
                ++i_;
                return true;
            }
            return Fail("expected ',' or '}' in an object");
        }
    }

    std::string_view t_;
    size_t i_ = 0;
    std::string error_;
};

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text, std::string& error) {
    JsonValue v;
    Parser p(text);
    // On failure the partly filled tree is discarded and error holds the reason; on success error
    // is left as it was.
    if (!p.Parse(v, error)) return std::nullopt;
    return v;
}

namespace {

void WriteString(const std::string& s, std::string& out) {
    out += '"';
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            // Bytes from 0x80 up are copied unchanged, so the text has to be valid UTF-8 for
            // ParseJson to accept the output again.
            out += c;
        }
    }
    out += '"';
}

void Write(const JsonValue& v, std::string& out) {
    switch (v.kind) {
        case JsonValue::Kind::Null:
            out += "null";
            return;
        case JsonValue::Kind::Bool:
            out += v.boolean ? "true" : "false";
            return;
        case JsonValue::Kind::Number: {
            char buf[32];
            // Without a precision to_chars writes the shortest text that reads back as the same
            // double, at most 24 characters for a finite one, so the buffer suffices.
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v.number);
            out.append(buf, ec == std::errc() ? end : buf);
            return;
        }
        case JsonValue::Kind::String:
            WriteString(v.string, out);
            return;
        case JsonValue::Kind::Array:
            out += '[';
            for (size_t k = 0; k < v.items.size(); ++k) {
                if (k > 0) out += ',';
                Write(v.items[k], out);
            }
            out += ']';
            return;
        case JsonValue::Kind::Object:
            out += '{';
            // Writes every member in stored order, repeated names included, so parsing the result
            // gives the same sequence again.
            for (size_t k = 0; k < v.members.size(); ++k) {
                if (k > 0) out += ',';
                WriteString(v.members[k].key, out);
                out += ':';
                Write(v.members[k].value, out);
            }
            out += '}';
            return;
    }
}

}  // namespace

std::string FormatJson(const JsonValue& value) {
    std::string out;
    Write(value, out);
    return out;
}

}  // namespace engine
