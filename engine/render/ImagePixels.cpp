/*
 * Decodes PNG data into RGBA pixels through libpng's simplified API, either from memory or from an
 * asset path. The path version reads the bytes, hands them to the decoder and logs its reason on
 * failure. Callers detect failure by an empty result.
 */
#include "engine/render/ImagePixels.h"

#include <png.h>

#include <cstring>

#include "engine/core/Debug.h"
#include "engine/platform/Assets.h"

namespace engine {

namespace {

// Images above this many pixels on a side are refused rather than decoded into a huge buffer.
constexpr png_uint_32 kMaxSide = 16384;

}  // namespace

Color32 ImagePixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || empty()) return Color32(0, 0, 0, 0);
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return Color32(p[0], p[1], p[2], p[3]);
}

ImagePixels DecodePngPixels(const std::uint8_t* data, std::size_t size, std::string* error) {
    ImagePixels out;
    // Returns a fresh image rather than `out`, whose size and buffer may already be set when
    // decoding fails.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return ImagePixels{};
    };
    // The size is tested first because the signature check reads eight bytes.
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return fail("not a PNG file");

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        std::string why = image.message;
        png_image_free(&image);
        return fail("damaged PNG (" + why + ")");
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide ||
        image.height > kMaxSide) {
        // A successful begin leaves libpng holding read state, so leaving before the finish call
        // has to free it.
        png_image_free(&image);
        return fail("PNG size out of range");
    }
    // Must be set before the size and stride macros below, which work out bytes per pixel from it.
    // At the largest allowed size the buffer is 16384 * 16384 * 4 bytes, or 1 GiB.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    // A negative row stride stores the rows bottom-up: the last file row lands first.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), stride, nullptr)) {
        std::string why = image.message;
        png_image_free(&image);
        return fail("damaged PNG (" + why + ")");
    }
    png_image_free(&image);
    return out;
}

ImagePixels LoadImagePixels(const std::string& assetRelativePath) {
    auto bytes = Assets::ReadBytes(assetRelativePath);  // logs a missing file itself
    if (!bytes) return {};
    std::string error;
    ImagePixels pixels = DecodePngPixels(bytes->data(), bytes->size(), &error);
    if (pixels.empty()) {
        Debug::LogError("ImagePixels: can't read '" + assetRelativePath + "': " + error);
    }
    return pixels;
}

}  // namespace engine
