#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

// A map image as the level generator reads it: RGBA bytes, four a pixel, rows bottom-up (row 0
// is the bottom row of the picture).
struct LevelMap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const {
        return width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * height * 4;
    }
    engine::Color32 At(int x, int z) const;
};

// Reads a map image from the assets folder ("maps/shop_solo.png"); empty (and a logged error)
// when it is missing or damaged.
LevelMap LoadLevelMap(const std::string& assetRelativePath);
