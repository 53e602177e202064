#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An RGBA picture in memory (rows top to bottom), read from or written to PNG with SDL_image.
// Tools and tests use it to make sheets and to check screenshots.
struct ImageRGBA {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    // {r, g, b, a} of a pixel; zeros outside the picture.
    std::uint32_t At(int x, int y) const;
    std::uint8_t Channel(int x, int y, int c) const;
};

bool LoadPngRGBA(const std::string& path, ImageRGBA& out, std::string* error = nullptr);
bool SavePngRGBA(const std::string& path, const ImageRGBA& image, std::string* error = nullptr);

}  // namespace engine
