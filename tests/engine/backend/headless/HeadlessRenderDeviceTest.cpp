#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/HeadlessRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldProgressBar.h"

using namespace engine;

namespace {

struct Drawn {
    long long frames = 0;
    size_t records = 0;
    size_t vertices = 0;
    bool bloom = false;
    Rect panel;  // where the layout put the screen panel and the bar over the walker
    Rect bar;
};

// A floor sprite that walks, a screen panel and a progress bar over the walker, drawn for a few
// frames on a headless device that is watched or not.
Drawn PlayFrames(bool watched) {
    Engine e;
    auto device = std::make_shared<HeadlessRenderDevice>(watched);
    RenderSystem::Of(e).SetDevice(device);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->set_position({0, 10, 0});
    cam->AddComponent<Camera>();
    cam->AddComponent<Bloom>();
    GameObject* walker = GameObject::Create("Walker");
    auto tex = Texture::Create(8, 8, {}, "dot");
    walker->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(tex, {0.5f, 0.5f}, 8, "dot");
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<Canvas>();
    RectTransform* panel = RectTransform::Create("Panel", canvas);
    panel->Place({0, 1}, {200, -100}, {120, 40});
    panel->gameObject()->AddComponent<Image>();
    WorldProgressBar* bar = WorldProgressBar::Create(walker->transform(), {0, 0, 0.5f}, {72, 12});
    bar->SetValue(0.5f);
    for (int i = 0; i < 5; ++i) {
        walker->transform()->set_position({0.2f * i, 0, 0.1f * i});
        e.Frame(1.0 / 60.0);
    }
    const DrawList& last = RenderSystem::Current().lastFrame();
    return {device->framesDrawn(), last.records.size(),
            last.vertices.size(),  device->lastPost().bloom,
            panel->logicalRect(),  bar->back()->rectTransform()->logicalRect()};
}

}  // namespace

// Nobody sees an unwatched device's pictures: its frames come without triangles, while the
// interface is laid out exactly as when watched and the image effects still reach the device.
TEST(HeadlessRenderDevice, AnUnwatchedDeviceGetsFramesWithoutTrianglesAndTheSameLayout) {
    const Drawn watched = PlayFrames(true);
    const Drawn unwatched = PlayFrames(false);
    EXPECT_EQ(watched.frames, 5);
    EXPECT_GE(watched.records, 4u);  // the sprite, the panel, the bar's back and fill
    EXPECT_GT(watched.vertices, 0u);
    EXPECT_EQ(unwatched.frames, 5);
    EXPECT_EQ(unwatched.records, 0u);
    EXPECT_EQ(unwatched.vertices, 0u);
    EXPECT_TRUE(watched.bloom);
    EXPECT_TRUE(unwatched.bloom);
    EXPECT_EQ(unwatched.panel, watched.panel);
    EXPECT_EQ(unwatched.bar, watched.bar);
    EXPECT_NEAR(watched.bar.x, 960 + 108 * 0.8f - 36, 0.01f) << "the bar followed the walker";
}
