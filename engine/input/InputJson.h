#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonMember;

// A parsed JSON value: what the action set descriptions are written in.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string string;
    std::vector<JsonValue> items;     // an array
    std::vector<JsonMember> members;  // an object, in written order

    bool isObject() const { return kind == Kind::Object; }
    bool isArray() const { return kind == Kind::Array; }
    // The member `key` of an object; nullptr when absent or not an object.
    const JsonValue* Get(std::string_view key) const;
    // The member as a string or bool; `fallback` when absent or of another kind.
    std::string String(std::string_view key, const std::string& fallback = {}) const;
    bool Bool(std::string_view key, bool fallback = false) const;
};

// One member of an object. A struct of its own, not a pair: a pair needs JsonValue complete
// where the vector of members is declared.
struct JsonMember {
    std::string key;
    JsonValue value;
};

// Parses a whole JSON text; nothing on failure, with "line L, column C: reason" in `error`.
// Nesting deeper than 64 levels is refused.
std::optional<JsonValue> ParseJson(std::string_view text, std::string& error);
// Compact JSON text that ParseJson reads back as the same value (numbers to the last bit).
std::string FormatJson(const JsonValue& value);

}  // namespace engine
