/*
 * Loads a map image into a LevelMap and reads single pixels from it, giving fully transparent
 * black outside the picture.
 */
#include "game/shopfloor/LevelMap.h"

#include <utility>

#include "engine/render/ImagePixels.h"

engine::Color32 LevelMap::At(int x, int z) const {
    if (empty() || x < 0 || z < 0 || x >= width || z >= height) return {0, 0, 0, 0};
    // With width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    std::size_t i = (static_cast<std::size_t>(z) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

LevelMap LoadLevelMap(const std::string& assetRelativePath) {
    engine::ImagePixels pixels = engine::LoadImagePixels(assetRelativePath);
    LevelMap map;
    if (pixels.empty()) return map;
    map.width = pixels.width;
    map.height = pixels.height;
    map.rgba = std::move(pixels.rgba);
    return map;
}
