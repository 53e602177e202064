/*
 * Reads colour tables from text and hands them out as shared, read-only objects. LoadAsset
 * resolves the path, LoadFile reads the whole file, and Parse checks it; a failure at each stage
 * ends in an empty result. Parse fills a local collection, so a caller never receives a
 * half-filled one.
 */
#include "game/core/ColorCollection.h"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/platform/Assets.h"

namespace {

// The order must match the ColorType values, because a name's position here becomes its index in
// Colors.
constexpr std::array<const char*, ColorCollection::kConcreteTypes> kTypeNames = {
    "None",   "Red",   "Yellow", "Blue", "Orange", "Green",
    "Purple", "Black", "White",  "Gray", "Brown"};

// The whole word must be a number: "0.5x" stops before the end and fails, and NaN fails the range
// comparisons.
bool ParseChannel(const std::string& word, float& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && out >= 0.0f && out <= 1.0f;
}

}  // namespace

std::optional<ColorCollection> ColorCollection::Parse(const std::string& text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<ColorCollection> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    ColorCollection c;
    // Sizing the list first lets the lines come in any order.
    c.Colors.assign(kConcreteTypes, engine::Color{});
    std::array<bool, kConcreteTypes> seen{};
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string name;
        // Extraction skips leading spaces, so an indented "#" counts as a comment line too; a "#"
        // after the four values is reported as an extra channel.
        if (!(words >> name) || name[0] == '#') continue;
        int type = -1;
        for (int i = 0; i < kConcreteTypes; ++i) {
            if (name == kTypeNames[i]) type = i;
        }
        const std::string where = "line " + std::to_string(number);
        if (type < 0) return fail(where + ": '" + name + "' is not a colour type");
        if (seen[type]) return fail(where + ": " + name + " appears twice");
        std::array<float, 4> ch{};
        for (float& v : ch) {
            std::string word;
            if (!(words >> word) || !ParseChannel(word, v)) {
                return fail(where + ": " + name + " needs red, green, blue and alpha from 0 to 1");
            }
        }
        std::string extra;
        if (words >> extra) return fail(where + ": more than four channels for " + name);
        c.Colors[type] = engine::Color(ch[0], ch[1], ch[2], ch[3]);
        seen[type] = true;
    }
    // A text with no entries fails here on None, the first type.
    for (int i = 0; i < kConcreteTypes; ++i) {
        if (!seen[i]) return fail(std::string("no colour for ") + kTypeNames[i]);
    }
    return c;
}

std::shared_ptr<const ColorCollection> ColorCollection::LoadFile(const std::string& path) {
    // Binary mode keeps carriage returns, which Parse then skips as white space.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("ColorCollection: can't read '" + path + "'");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<ColorCollection> c = Parse(text.str(), &error);
    if (!c) {
        engine::Debug::LogError("ColorCollection: " + path + ": " + error);
        return nullptr;
    }
    return std::make_shared<const ColorCollection>(std::move(*c));
}

std::shared_ptr<const ColorCollection> ColorCollection::LoadAsset(const std::string& relativePath) {
    std::string path = engine::Assets::Find(relativePath);  // logs a missing asset itself
    if (path.empty()) return nullptr;
    return LoadFile(path);
}
