/*
 * Checks that PNG files load as RGBA pixels with the bottom row first, and that unreadable ones
 * give an empty image and a logged reason. The fixture tests build their files in memory, write
 * them to a temporary folder set as the asset root, and load them by relative name. The last test
 * reads a real sprite sheet and compares its size with what a separate header reader finds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Assets.h"
#include "engine/render/ImagePixels.h"
#include "engine/render/PngInfo.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using namespace engine;
using platform_test::TempDir;

namespace {

// A minimal PNG writer (stored deflate blocks, no compression) so fixtures show their pixels in
// the test itself. `channels` is 3 (RGB) or 4 (RGBA); rows are given top-down as in the file.
std::string EncodePng(int w, int h, int channels, const std::vector<std::uint8_t>& topDown) {
    // CRC-32 one bit at a time: 0u - (c & 1u) is all ones when the low bit is set and zero
    // otherwise, so the polynomial is applied only when a 1 is shifted out.
    auto crc = [](const std::string& s) {
        std::uint32_t c = 0xffffffffu;
        for (unsigned char b : s) {
            c ^= b;
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return c ^ 0xffffffffu;
    };
    auto be32 = [](std::uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    // The length counts the body alone, while the checksum covers the type and the body.
    auto chunk = [&](const std::string& type, const std::string& body) {
        return be32(static_cast<std::uint32_t>(body.size())) + type + body + be32(crc(type + body));
    };
    std::string raw;
    for (int y = 0; y < h; ++y) {
        raw += '\0';  // no filter
        for (int i = 0; i < w * channels; ++i) raw += char(topDown[y * w * channels + i]);
    }
    // Adler-32 of the uncompressed bytes, filter bytes included, which ends the zlib stream.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521u;
        b = (b + a) % 65521u;
    }
    // A stored block has a 16-bit length, so h * (1 + w * channels) must stay within 65535. The
    // 3x2 RGBA image has 26 bytes: the length is written as 1a 00 and its complement as e5 ff.
    const auto len = static_cast<std::uint16_t>(raw.size());
    std::string z = "\x78\x01";
    z += '\x01';  // the final block, stored
    z += {char(len & 0xff), char(len >> 8), char(~len & 0xff), char((~len >> 8) & 0xff)};
    z += raw + be32((b << 16) | a);
    std::string ihdr = be32(w) + be32(h) + std::string{8, char(channels == 4 ? 6 : 2), 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", z) +
           chunk("IEND", "");
}

class ImagePixelsTest : public ::testing::Test {
protected:
    void SetUp() override { Assets::SetRoot(dir.path()); }
    // The asset root is shared by the whole test binary, so it must not keep pointing at this
    // test's folder.
    void TearDown() override { Assets::SetRoot(""); }
    TempDir dir;
};

TEST_F(ImagePixelsTest, PixelsReadBackExactlyWithRowZeroAtTheBottom) {
    // Top row: red, green, blue; bottom row: half-transparent white, black, fully transparent.
    const std::vector<std::uint8_t> rgba = {255, 0,   0,   255, 0, 255, 0, 255, 0,  0,  255, 255,
                                            255, 255, 255, 128, 0, 0,   0, 255, 10, 20, 30,  0};
    platform_test::WriteFile(dir / "map.png", EncodePng(3, 2, 4, rgba));
    LogCapture log;
    ImagePixels px = LoadImagePixels("map.png");
    ASSERT_FALSE(px.empty());
    EXPECT_EQ(px.width, 3);
    EXPECT_EQ(px.height, 2);
    // The bytes are the file's rows in reverse order.
    std::vector<std::uint8_t> bottomUp(rgba.begin() + 12, rgba.end());
    // A row is 3 pixels of 4 bytes, so byte 12 is where the file's bottom row starts.
    bottomUp.insert(bottomUp.end(), rgba.begin(), rgba.begin() + 12);
    EXPECT_EQ(px.rgba, bottomUp);
    EXPECT_EQ(px.At(0, 0), Color32(255, 255, 255, 128));
    // The color of a fully transparent pixel must survive; alpha 0 may not turn it black.
    EXPECT_EQ(px.At(2, 0), Color32(10, 20, 30, 0));
    EXPECT_EQ(px.At(0, 1), Color32(255, 0, 0, 255));
    EXPECT_EQ(px.At(2, 1), Color32(0, 0, 255, 255));
    EXPECT_EQ(px.At(3, 0), Color32(0, 0, 0, 0));  // outside
    EXPECT_EQ(px.At(0, -1), Color32(0, 0, 0, 0));
    EXPECT_TRUE(log.lines.empty());

    // An RGB image comes out opaque.
    platform_test::WriteFile(dir / "rgb.png", EncodePng(2, 1, 3, {1, 2, 3, 4, 5, 6}));
    ImagePixels rgb = LoadImagePixels("rgb.png");
    ASSERT_EQ(rgb.rgba.size(), 8u);
    EXPECT_EQ(rgb.At(1, 0), Color32(4, 5, 6, 255));
}

TEST_F(ImagePixelsTest, MissingOrDamagedFilesGiveNothingAndSayWhy) {
    const std::string good = EncodePng(2, 2, 4, std::vector<std::uint8_t>(16, 200));
    std::string badCrc = good;
    // The file ends with 12 bytes of IEND, preceded by the 4-byte checksum of IDAT, so this hits
    // the first Adler-32 byte.
    badCrc[good.size() - 20] ^= 0x55;  // inside the image data, so its checksum fails
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"text.png", "just some text, no picture", "not a PNG file"},
        {"cut.png", good.substr(0, good.size() / 2), "damaged PNG"},
        {"crc.png", badCrc, "damaged PNG"},
    };
    LogCapture log;
    for (const Case& c : cases) {
        platform_test::WriteFile(dir / c.name, c.bytes);
        // Without this, the message of the "cut.png" case could be taken for that of a later one.
        log.Clear();
        EXPECT_TRUE(LoadImagePixels(c.name).empty()) << c.name;
        EXPECT_TRUE(log.Has(LogType::Error, std::string("can't read '") + c.name + "': " + c.says))
            << c.name;
    }
    log.Clear();
    EXPECT_TRUE(LoadImagePixels("maps/none.png").empty());
    EXPECT_TRUE(log.Has(LogType::Error, "missing asset 'maps/none.png'"));
}

TEST(ImagePixels, ReadsTheCommittedSpriteSheets) {
    Assets::SetRoot(FM_SOURCE_DIR "/assets");
    ImagePixels px = LoadImagePixels("sprites/ui.png");
    PngInfo info = ReadPngInfo(FM_SOURCE_DIR "/assets/sprites/ui.png");
    // Reset before the first ASSERT, which would otherwise leave the root set for later tests.
    Assets::SetRoot("");
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(px.width, info.width);
    EXPECT_EQ(px.height, info.height);
    EXPECT_EQ(px.rgba.size(), static_cast<size_t>(info.width) * info.height * 4);
}

}  // namespace
