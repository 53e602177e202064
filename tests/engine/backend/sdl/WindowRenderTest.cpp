/*
 * Renders small scenes in a hidden window and checks the result by reading pixels back from a
 * screenshot. The fixture opens the window, joins the renderer to the engine and adds a grey
 * camera; a test then adds objects, and Shoot runs one frame and returns its picture. Pixels are
 * mostly addressed by logical 1920 x 1080 points, which At maps through the letterbox. Effects are
 * judged against a plain picture of the same scene, so each one is switched off before the next is
 * tried. The last test resizes the window and checks that sizes and coordinates follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/backend/sdl/SdlHost.h"
#include "engine/backend/sdl/SdlRenderImage.h"
#include "engine/backend/sdl/SdlRenderSetup.h"
#include "engine/core/Engine.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/ContrastEnhance.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Vignette.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/WindowTestSupport.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// A hidden window with the engine's renderer on it; pictures are read back through screenshots.
class WindowRender : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        WindowOptions o;
        o.width = 800;
        o.height = 600;  // 4:3, so the 16:9 frame has bars above and below
        o.hidden = true;
        o.vsync = false;
        // Skipping in SetUp returns at once and keeps the test body from running, so no test meets
        // the null camera_.
        if (!host_.Open(o)) GTEST_SKIP() << "no window: " << host_.error();
        InstallSdlRendering(engine_, host_);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera_ = cam->AddComponent<Camera>();
        // An even mid-dark grey leaves room for effects to darken or brighten it measurably.
        camera_->backgroundColor = Color(0.3f, 0.3f, 0.3f, 1);
    }
    // Runs exactly one frame, so changes made to the scene since the last call show in this
    // picture. The name keeps the files of one test apart. Failures are recorded without stopping,
    // and the caller still gets an image back.
    ImageRGBA Shoot(const std::string& name) {
        host_.PumpEvents();
        engine_.Frame(1.0 / 60.0);
        std::string path = dir_ / (name + ".png"), err;
        EXPECT_TRUE(SaveScreenshot(engine_, path, err)) << err;
        ImageRGBA img;
        EXPECT_TRUE(LoadPngRGBA(path, img, &err)) << err;
        return img;
    }
    // A window pixel for a logical point, through the letterbox.
    static void At(const ImageRGBA& img, Vector2 logical, int& x, int& y) {
        Rect lb = Display::Letterbox(img.width, img.height);
        // In the 800 x 600 window the frame is 800 x 450 with 75 pixel bars, so logical {960, 540}
        // becomes x = 960 * 800 / 1920 = 400 and y = 75 + 540 * 450 / 1080 = 300.
        x = static_cast<int>(lb.x + logical.x * lb.width / Display::kLogicalWidth);
        y = static_cast<int>(lb.y + logical.y * lb.height / Display::kLogicalHeight);
    }
    // Channels count red 0, green 1, blue 2.
    static int Channel(const ImageRGBA& img, Vector2 logical, int c) {
        int x, y;
        At(img, logical, x, y);
        return img.Channel(x, y, c);
    }
    SpriteRenderer* Solid(Color32 c, Vector3 at, float units) {
        auto tex = Texture::Create(4, 4, {}, "solid");
        tex->Fill(c);
        auto* sr = GameObject::Create("Solid")->AddComponent<SpriteRenderer>();
        // The third argument is texture pixels per world unit: for units = 2 it is 4 / 2 = 2, so
        // the 4 pixel texture spans 2 units. The middle pivot centres the sprite on its position.
        sr->sprite = Sprite::Create(tex, {0.5f, 0.5f}, 4.0f / units, "solid");
        sr->transform()->set_position(at);
        return sr;
    }

    Engine engine_;
    SdlHost host_;
    // Stays null until SetUp has opened the window; the effect tests add their components to this
    // camera's object.
    Camera* camera_ = nullptr;
    TempDir dir_{"window"};
};

}  // namespace

TEST_F(WindowRender, DrawsWorldAndInterfaceIntoTheLetterbox) {
    Solid({255, 0, 0, 255}, {0, 0, 0}, 2.0f);  // 2 x 2 units at the centre
    auto* canvas = RectTransform::Create("Canvas")->gameObject()->AddComponent<Canvas>();
    RectTransform* corner = RectTransform::Create("Corner", canvas->transform());
    corner->Place({0, 1}, {0, 0}, {200, 100}, {0, 1});
    corner->gameObject()->AddComponent<Image>()->color = Color::blue();
    ImageRGBA img = Shoot("plain");
    // The size must hold before any pixel is read, since the fixed coordinates below assume it.
    ASSERT_EQ(img.width, 800);
    ASSERT_EQ(img.height, 600);
    // Pixels are packed with red in the top byte and alpha in the lowest, so this is opaque black.
    // Rows 10 and 590 lie in the bars, which cover 0 to 75 and 525 to 600.
    EXPECT_EQ(img.At(400, 10), 0x000000FFu);   // the bar above
    EXPECT_EQ(img.At(400, 590), 0x000000FFu);  // the bar below
    EXPECT_EQ(Channel(img, {960, 540}, 0), 255);  // the sprite
    EXPECT_EQ(Channel(img, {960, 540}, 1), 0);
    EXPECT_EQ(Channel(img, {50, 50}, 2), 255);    // the interface's corner box
    EXPECT_EQ(Channel(img, {50, 50}, 0), 0);
    // 0.3 * 255 is 76.5, so the tolerance of one allows rounding either way.
    EXPECT_NEAR(Channel(img, {1500, 800}, 1), 77, 1);  // the camera's background
}

TEST_F(WindowRender, ImageEffectsChangeThePicture) {
    Solid({255, 255, 255, 255}, {0, 0, 0}, 1.0f);
    // The baseline for all three effects, taken before any of them exists.
    ImageRGBA plain = Shoot("before");
    // Contrast darkens the mid-dark background.
    auto* contrast = camera_->gameObject()->AddComponent<ContrastEnhance>();
    contrast->intensity = 0.5f;
    ImageRGBA c = Shoot("contrast");
    EXPECT_LT(Channel(c, {1500, 800}, 1), Channel(plain, {1500, 800}, 1) - 10);
    EXPECT_EQ(Channel(c, {960, 540}, 1), 255);  // white stays white
    // Switched off so that the next picture differs from the baseline by the vignette alone.
    contrast->set_enabled(false);
    // The vignette darkens the corners, not the middle.
    camera_->gameObject()->AddComponent<Vignette>()->intensity = 0.8f;
    ImageRGBA v = Shoot("vignette");
    EXPECT_LT(Channel(v, {20, 20}, 1), Channel(plain, {20, 20}, 1) - 20);
    // 160 logical units below the centre, still in the middle of the picture but clear of the
    // white sprite, which would hide a change.
    EXPECT_NEAR(Channel(v, {960, 700}, 1), Channel(plain, {960, 700}, 1), 3);
    camera_->gameObject()->GetComponent<Vignette>()->set_enabled(false);
    // Bloom lights up the floor around a bright sprite.
    auto* bloom = camera_->gameObject()->AddComponent<Bloom>();
    bloom->intensity = 2.0f;
    ImageRGBA b = Shoot("bloom");
    // A world unit is 108 logical units here, so the one-unit sprite ends at 960 + 54 = 1014 and
    // this point, 1046.4, lies about 32 beyond it.
    Vector2 beside{960 + 108 * 0.8f, 540};  // just outside the sprite
    EXPECT_GT(Channel(b, beside, 1), Channel(plain, beside, 1) + 8);
    EXPECT_NEAR(Channel(b, {150, 900}, 1), Channel(plain, {150, 900}, 1), 3);  // far away: no glow
}

TEST_F(WindowRender, ScreenDrivesTheWindow) {
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_FALSE(Screen::resolutions().empty());
    Screen::SetResolution(640, 360, false);
    // Events are pumped before the size is read, so a resize reported by the window has been
    // handled by then.
    host_.PumpEvents();
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 360);
    ImageRGBA img = Shoot("small");
    EXPECT_EQ(img.width, 640);
    EXPECT_EQ(img.height, 360);
    // Logical points and screen points agree through the window.
    Vector2 s = Display::LogicalToScreen({1920, 1080});
    // Logical y runs down and screen y runs up, so the bottom right corner {1920, 1080} becomes
    // {640, 0}. The 16:9 size leaves no bars to offset it.
    EXPECT_NEAR(s.x, 640, 0.01);
    EXPECT_NEAR(s.y, 0, 0.01);
}
