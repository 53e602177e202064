#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/backend/sdl/SdlRenderImage.h"
#include "engine/render/Display.h"
#include "tests/support/WindowTestSupport.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

struct ProgramRun {
    int status = -1;
    std::string output;
};

ProgramRun Execute(const std::string& command) {
    ProgramRun r;
    std::array<char, 512> buf{};
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    r.status = pclose(p);
    return r;
}

// The average colour of a small square around a logical point of the frame.
struct Rgb {
    int r = 0, g = 0, b = 0;
};
Rgb Sample(const ImageRGBA& img, Vector2 logical, int radius = 2) {
    Rect lb = Display::Letterbox(img.width, img.height);
    int cx = static_cast<int>(lb.x + logical.x * lb.width / Display::kLogicalWidth);
    int cy = static_cast<int>(lb.y + logical.y * lb.height / Display::kLogicalHeight);
    Rgb sum;
    int n = 0;
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            sum.r += img.Channel(x, y, 0);
            sum.g += img.Channel(x, y, 1);
            sum.b += img.Channel(x, y, 2);
            ++n;
        }
    }
    return {sum.r / n, sum.g / n, sum.b / n};
}
int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Pixels in a logical rectangle brighter than `level` on every channel.
int BrightPixels(const ImageRGBA& img, Rect logical, int level) {
    Rect lb = Display::Letterbox(img.width, img.height);
    float sx = lb.width / Display::kLogicalWidth, sy = lb.height / Display::kLogicalHeight;
    int n = 0;
    for (int y = static_cast<int>(lb.y + logical.y * sy); y < lb.y + logical.yMax() * sy; ++y) {
        for (int x = static_cast<int>(lb.x + logical.x * sx); x < lb.x + logical.xMax() * sx; ++x) {
            if (img.Channel(x, y, 0) > level && img.Channel(x, y, 1) > level && img.Channel(x, y, 2) > level) ++n;
        }
    }
    return n;
}

}  // namespace

TEST(WindowShowcase, ScreenshotShowsTheFloorASpriteAndTheLabels) {
    SKIP_WITHOUT_DISPLAY();
    TempDir dir("showcase");
    std::string shot = dir / "showcase.png";
    // The program's own leak check would report what OpenGL and D-Bus keep (the in-process window
    // tests check our drawing code for leaks).
    ProgramRun run = Execute("ASAN_OPTIONS=detect_leaks=0 " + std::string(FM_BINARY) +
                             " --scene EngineShowcase --frames 30 --seed 1 --data-dir '" +
                             dir.path() + "' --screenshot '" + shot + "'");
    if (run.output.find("can't open a window") != std::string::npos) {
        GTEST_SKIP() << "no window: " << run.output;
    }
    ASSERT_EQ(run.status, 0) << run.output;
    ImageRGBA img;
    std::string err;
    ASSERT_TRUE(LoadPngRGBA(shot, img, &err)) << err;
    EXPECT_GT(img.width, 0);

    // The wooden floor right of the aisle, low on the screen: brown, not the dark background.
    Rgb floor = Sample(img, {1250, 960});
    EXPECT_GT(floor.r, floor.b + 25) << floor.r << " " << floor.g << " " << floor.b;
    EXPECT_GT(floor.r, 50);
    // The stone aisle is another colour.
    Rgb aisle = Sample(img, {960, 960});
    EXPECT_GT(Distance(floor, aisle), 40);
    // The cauldron's glowing brew: bright and greenish-cyan, unlike the floor around it.
    Rgb brew = Sample(img, {960, 372}, 3);
    EXPECT_GT(brew.g, 170) << brew.r << " " << brew.g << " " << brew.b;
    EXPECT_GT(brew.g, brew.r);
    EXPECT_GT(Distance(brew, aisle), 150);
    // The title is drawn in the banner (bright letters), and the banner's far end is empty.
    EXPECT_GT(BrightPixels(img, Rect(40, 15, 640, 60), 200), 150);
    EXPECT_EQ(BrightPixels(img, Rect(1500, 15, 380, 60), 200), 0);
    // A button's label in the left panel.
    EXPECT_GT(BrightPixels(img, Rect(60, 168, 440, 48), 200), 40);
}
