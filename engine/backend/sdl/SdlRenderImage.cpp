/*
 * Moves pictures between PNG files and a tightly packed array of R, G, B, A bytes. Loading decodes
 * the file, converts it to that byte order and copies it out; saving lends the same array to SDL
 * as a surface. Both return false on failure and fill the error string if the caller gave one.
 */
#include "engine/backend/sdl/SdlRenderImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

// Packs red into the top byte and alpha into the lowest: bytes 255, 128, 0, 255 give 0xFF8000FF.
std::uint32_t ImageRGBA::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           p[3];
}

std::uint8_t ImageRGBA::Channel(int x, int y, int c) const {
    if (x < 0 || y < 0 || x >= width || y >= height || c < 0 || c > 3) return 0;
    return pixels[(static_cast<size_t>(y) * width + x) * 4 + c];
}

// `out` is written only after both decoding and conversion succeed, so a failed load leaves it as
// it was.
bool LoadPngRGBA(const std::string& path, ImageRGBA& out, std::string* error) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        if (error) *error = IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < out.height; ++y) {
        // Copied row by row because a surface's pitch may be larger than width * 4, while `pixels`
        // has no padding.
        std::memcpy(&out.pixels[static_cast<size_t>(y) * out.width * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(out.width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool SavePngRGBA(const std::string& path, const ImageRGBA& image, std::string* error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        if (error) *error = "empty or inconsistent image";
        return false;
    }
    // The surface borrows the pixel array instead of copying it, which is why the size was checked
    // first: SDL will read height rows of width * 4 bytes.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
