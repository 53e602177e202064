#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

// The display colours of the colour types, indexed by ColorType value; a collection holds at
// least the eleven concrete types (None to Brown).
//
// Collection files are text: one line per type, its name and then red, green, blue and alpha
// from 0 to 1, separated by spaces; blank lines and lines starting with "#" are skipped.
//     White  1 1 1 1
class ColorCollection {
public:
    std::vector<engine::Color> Colors;

    // The collection a text describes; nothing (and the reason in `error`) when a line is
    // malformed or a concrete type is missing.
    static std::optional<ColorCollection> Parse(const std::string& text, std::string* error);
    // The collection in a file; nothing (and an error logged) when it cannot be read.
    static std::shared_ptr<const ColorCollection> LoadFile(const std::string& path);
    // The collection in the asset file `relativePath` below the assets folder ("colors/...").
    static std::shared_ptr<const ColorCollection> LoadAsset(const std::string& relativePath);

    // The number of concrete types: None to Brown.
    static constexpr int kConcreteTypes = 11;
};
