/*
 * Reads the first 24 bytes of a file, checks that they begin a PNG and takes the image size from
 * them. Each check that fails returns at once with its reason in `error` and `ok` still false, so
 * width and height mean something only when `ok` is true.
 */
#include "engine/render/PngInfo.h"

#include <cstdint>
#include <fstream>

namespace engine {

PngInfo ReadPngInfo(const std::string& path) {
    PngInfo info;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        info.error = "no such file";
        return info;
    }
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (in.gcount() < 24) {
        info.error = "not a PNG file (too short)";
        return info;
    }
    for (int i = 0; i < 8; ++i) {
        if (head[i] != kSignature[i]) {
            info.error = "not a PNG file";
            return info;
        }
    }
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') {
        info.error = "PNG without an image header";
        return info;
    }
    // PNG numbers are big-endian, so the first byte is the highest: 00 00 01 00 gives 256 on any
    // host.
    auto be32 = [&](int at) {
        return (std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) |
               (std::uint32_t(head[at + 2]) << 8) | std::uint32_t(head[at + 3]);
    };
    std::uint32_t w = be32(16), h = be32(20);
    // Compared while still unsigned: a value of 2^31 or more is refused here instead of turning
    // negative in the cast to int.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) {
        info.error = "PNG size out of range";
        return info;
    }
    info.ok = true;
    info.width = static_cast<int>(w);
    info.height = static_cast<int>(h);
    return info;
}

}  // namespace engine
