#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// The decoded pixels of an image: 8-bit RGBA, four bytes a pixel, rows ordered bottom-up (row 0
// is the bottom row of the picture), so a level laid out in an image reads with z running up.
struct ImagePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0 || rgba.empty(); }
    // The pixel at column x, row y counted from the bottom; transparent black outside.
    Color32 At(int x, int y) const;
};

// Decodes a PNG held in memory (any colour type and depth; palette and grey images come out as
// RGBA). Empty on failure, with the reason in `error` when given.
ImagePixels DecodePngPixels(const std::uint8_t* data, std::size_t size, std::string* error);

// Reads an image from the assets folder ("maps/shop1.png"). A missing or damaged file gives an
// empty result and one logged error naming the file and what is wrong.
ImagePixels LoadImagePixels(const std::string& assetRelativePath);

}  // namespace engine
