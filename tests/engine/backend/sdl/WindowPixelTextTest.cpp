// A pixel font on screen: at 1280 x 720 and 1920 x 1080, wherever its label stands, every screen
// pixel of its text is the text's colour or the background's, never a blend of the two; a smooth
// font in the same place blends its edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/backend/sdl/SdlHost.h"
#include "engine/backend/sdl/SdlRenderImage.h"
#include "engine/backend/sdl/SdlRenderSetup.h"
#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowTestSupport.h"

using namespace engine;

namespace {

// Both counts start at zero, and DrawLabel hands them back that way when no window opens or no
// label is drawn. Each caller's checks on the counts then fail too, so a broken setup can't pass
// as sharp text.
struct Shown {
    int colours = 0;  // distinct colours of the window inside the label's glyphs
    int inked = 0;    // pixels of exactly the text's colour
};

// Opens a hidden window of the size, draws the label there and reads its pixels back.
Shown DrawLabel(int width, int height, bool pixel, Vector2 at, int size, const std::string& text) {
    Shown out;
    SdlHost host;
    WindowOptions o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.vsync = false;
    if (!host.Open(o)) {
        ADD_FAILURE() << "no window: " << host.error();
        return out;
    }
    Engine engine;
    InstallSdlRendering(engine, host);
    // The scene is built anew in each call, with one tagged camera whose background is far from
    // white, so background and text can't be confused in the counts.
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = Color(0.2f, 0.1f, 0.3f, 1);
    auto* canvas = RectTransform::Create("Canvas")->gameObject()->AddComponent<Canvas>();
    RectTransform* box = RectTransform::Create("Label", canvas->transform());
    // The anchor and pivot are the top left corner and the canvas's y runs up, so the downward
    // distance is negated. For at = {101.3, 77.7} the box starts 101.3 right and 77.7 down, and
    // the centred text sits around 451.3, 177.7.
    box->Place({0, 1}, {at.x, -at.y}, {700, 200}, {0, 1});
    auto* label = box->gameObject()->AddComponent<Text>();
    label->font = pixel ? Font::Load("fonts/unifont.otf") : Font::Default();
    // Only the loaded font gets a pixel grid; the default font stays as it is, because it serves
    // as the smooth comparison.
    if (pixel) label->font->SetPixelGrid(16, 48);
    label->fontSize = size;
    label->text = text;
    label->color = Color::white();
    label->alignment = TextAnchor::MiddleCenter;
    host.PumpEvents();
    // A single frame is drawn, and both the screenshot and lastFrame() below are read after it, so
    // the glyph quads match the picture they are compared with.
    engine.Frame(1.0 / 60.0);
    TempDir dir{"pixeltext"};
    const std::string path = dir.path() + "/shot.png";
    std::string err;
    // PNG is lossless, so the colours can be compared exactly after the trip through the file.
    EXPECT_TRUE(SaveScreenshot(engine, path, err)) << err;
    ImageRGBA img;
    EXPECT_TRUE(LoadPngRGBA(path, img, &err)) << err;
    // The draw record is looked up by the label's own string. The width test also stops a picture
    // of another size from being measured.
    const DrawRecord* rec = RenderSystem::Current().lastFrame().FindFirst(text);
    if (!rec || img.width != width) {
        ADD_FAILURE() << "nothing drawn";
        return out;
    }
    // The window pixels whose centres lie inside a glyph's quad.
    const Rect lb = Display::Letterbox(img.width, img.height);
    // Window pixels per logical unit: 1280 / 1920 gives two thirds, 1920 / 1920 gives one.
    const float sx = lb.width / Display::kLogicalWidth, sy = lb.height / Display::kLogicalHeight;
    const auto& v = RenderSystem::Current().lastFrame().vertices;
    std::set<std::uint32_t> colours;
    // Each glyph is four vertices, and corners 0 and 2 lie opposite each other. The min and max
    // below make the winding irrelevant, and the q + 3 bound keeps a partial quad from being read.
    for (int q = rec->firstVertex; q + 3 < rec->firstVertex + rec->vertexCount; q += 4) {
        const Vector2 a = v[q].position, c = v[q + 2].position;
        // The loops take in every pixel the quad touches, and the centre test drops those at the
        // rim. At 1280 wide, a quad from 100 to 110 covers 66.7 to 73.3, so x runs 66 to 73; the
        // centres of 66 and 73 map back to 99.75 and 110.25 and are skipped.
        for (int y = int(lb.y + std::min(a.y, c.y) * sy);
             y < int(lb.y + std::max(a.y, c.y) * sy) + 1; ++y) {
            for (int x = int(lb.x + std::min(a.x, c.x) * sx);
                 x < int(lb.x + std::max(a.x, c.x) * sx) + 1; ++x) {
                const float cx = (x + 0.5f - lb.x) / sx, cy = (y + 0.5f - lb.y) / sy;
                if (cx < std::min(a.x, c.x) || cx > std::max(a.x, c.x) || cy < std::min(a.y, c.y) ||
                    cy > std::max(a.y, c.y)) {
                    continue;
                }
                const std::uint32_t px = img.At(x, y);
                colours.insert(px);
                if (img.Channel(x, y, 0) == 255 && img.Channel(x, y, 1) == 255 &&
                    img.Channel(x, y, 2) == 255) {
                    ++out.inked;
                }
            }
        }
    }
    out.colours = static_cast<int>(colours.size());
    return out;
}

class WindowPixelText : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        // DrawLabel loads its font by a relative path, so the root must be set before the test
        // body runs.
        Assets::SetRoot(FM_SOURCE_DIR "/assets");
    }
    // The root is set through a static call and would otherwise carry over into later tests.
    void TearDown() override { Assets::SetRoot(""); }
};

// The fractional positions put the box between pixels: 101.3 at 1280 wide lands on 67.53. Text
// drawn there without snapping would blend its edges.
TEST_F(WindowPixelText, PixelTextIsSharpAt720And1080AndSmoothTextIsNot) {
    struct Case {
        int width, height;
        Vector2 at;
        int size;
    };
    for (Case c : {Case{1280, 720, {101.3f, 77.7f}, 48}, Case{1280, 720, {640.5f, 500}, 96},
                   Case{1920, 1080, {333.4f, 211.6f}, 48}, Case{1920, 1080, {50, 700.5f}, 96}}) {
        const Shown pixel = DrawLabel(c.width, c.height, true, c.at, c.size, "03:00 Größe 设置");
        // Two colours means background and text; one would mean no glyph showed, and a third would
        // be a blend.
        EXPECT_EQ(pixel.colours, 2) << c.width << " x " << c.height << " at " << c.size;
        // Two colours alone could be any pair, so enough pixels must also be exactly the text's
        // white.
        EXPECT_GT(pixel.inked, 100) << c.width << " x " << c.height;
    }
    // Same place and size as the first case, so the font is what makes the edges blend.
    const Shown smooth = DrawLabel(1280, 720, false, {101.3f, 77.7f}, 48, "03:00 Größe");
    EXPECT_GT(smooth.colours, 2);
}

}  // namespace
