#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// Collects the fields a component adds to a state dump (Component::DumpFields), as the members
// of one JSON object. Texts are escaped, numbers written the same way on every machine and in
// every locale (floats as the shortest text that reads back as the same float), so two runs in
// the same state give the same bytes.
//
//   void DumpFields(engine::DumpWriter& out) const override {
//       out.Field("money", money);
//       out.Field("carrying", item ? item->name : "");
//   }
class DumpWriter {
public:
    void Field(std::string_view key, bool value);
    void Field(std::string_view key, float value);
    void Field(std::string_view key, double value);
    void Field(std::string_view key, std::string_view value);
    void Field(std::string_view key, const char* value) { Field(key, std::string_view(value)); }
    void Field(std::string_view key, Vector2 value);
    void Field(std::string_view key, Vector3 value);
    template <std::integral T>
    requires(!std::same_as<T, bool>) void Field(std::string_view key, T value) {
        Raw(key, std::to_string(value));
    }
    // A value already in JSON form (an array or object the component built itself).
    void Raw(std::string_view key, std::string_view json);

    bool empty() const { return body_.empty(); }
    // "{...}" with every field so far.
    std::string Object() const { return "{" + body_ + "}"; }

    // The JSON forms the writer uses.
    static std::string Quote(std::string_view text);
    static std::string Number(float value);
    static std::string Number(double value);

private:
    std::string body_;
};

}  // namespace engine
