#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UITestFixture.h"

using namespace engine;

namespace {

using NineSlice = UITest;

// The logical rectangle and texture rectangle (in sheet pixels) of each quad an image drew.
struct Quad {
    Rect screen;
    Rect texels;
};

std::vector<Quad> QuadsOf(const DrawList& l, const DrawRecord& r, float sheetW, float sheetH) {
    std::vector<Quad> out;
    for (int v = r.firstVertex; v + 3 < r.firstVertex + r.vertexCount; v += 4) {
        const Vertex& tl = l.vertices[v];
        const Vertex& br = l.vertices[v + 2];
        out.push_back({Rect::MinMaxRect(tl.position.x, tl.position.y, br.position.x, br.position.y),
                       Rect::MinMaxRect(tl.uv.x * sheetW, tl.uv.y * sheetH, br.uv.x * sheetW,
                                        br.uv.y * sheetH)});
    }
    return out;
}

TEST_F(NineSlice, CornersKeepTheirPixelSizeAtAnySize) {
    auto sheet = Texture::Create(64, 64, {}, "ui");
    auto panel = Sprite::Create(sheet, Rect(8, 4, 48, 40), {0.5f, 0.5f}, 32, "ui_panel");
    panel->border = {16, 12, 10, 6};  // left, right, top, bottom
    RectTransform* box = Box("Panel", {600, 400}, {100, 60});
    auto* img = box->GetComponent<Image>();
    img->sprite = panel;
    img->type = Image::Type::Sliced;

    for (Vector2 size : {Vector2(100, 60), Vector2(400, 300)}) {
        box->set_sizeDelta(size);
        Frame();
        const DrawRecord* r = RecordOf(box->gameObject());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->bounds, Rect(600 - size.x / 2, 400 - size.y / 2, size.x, size.y));
        std::vector<Quad> q = QuadsOf(drawn(), *r, 64, 64);
        ASSERT_EQ(q.size(), 9u);
        // Bottom row first, left to right; the logical frame runs y down.
        const Quad& bottomLeft = q[0];
        const Quad& bottomRight = q[2];
        const Quad& topLeft = q[6];
        const Quad& topRight = q[8];
        EXPECT_FLOAT_EQ(bottomLeft.screen.width, 16) << size.x;
        EXPECT_FLOAT_EQ(bottomLeft.screen.height, 6);
        EXPECT_FLOAT_EQ(topRight.screen.width, 12);
        EXPECT_FLOAT_EQ(topRight.screen.height, 10);
        EXPECT_FLOAT_EQ(topLeft.screen.x, r->bounds.x);
        EXPECT_FLOAT_EQ(topLeft.screen.y, r->bounds.y);
        EXPECT_FLOAT_EQ(bottomRight.screen.xMax(), r->bounds.xMax());
        EXPECT_FLOAT_EQ(bottomRight.screen.yMax(), r->bounds.yMax());
        // Each corner shows exactly its corner of the sprite.
        EXPECT_EQ(topLeft.texels, Rect(8, 4, 16, 10));
        EXPECT_EQ(bottomRight.texels, Rect(44, 38, 12, 6));
        // The middle stretches to what is left.
        EXPECT_FLOAT_EQ(q[4].screen.width, size.x - 28);
        EXPECT_FLOAT_EQ(q[4].screen.height, size.y - 16);
        EXPECT_EQ(q[4].texels, Rect(24, 14, 20, 24));
    }

    // Insets set on the image win over the sprite's; an empty middle leaves eight quads; a box
    // smaller than its insets shrinks them in proportion.
    img->border = {4, 4, 4, 4};
    img->fillCenter = false;
    box->set_sizeDelta({100, 4});
    Frame();
    std::vector<Quad> q = QuadsOf(drawn(), *RecordOf(box->gameObject()), 64, 64);
    ASSERT_EQ(q.size(), 6u);  // the middle row has no height left
    EXPECT_FLOAT_EQ(q[0].screen.width, 4);
    EXPECT_FLOAT_EQ(q[0].screen.height, 2);
    // With no insets at all a sliced image is one quad.
    img->border = {};
    panel->border = {};
    Frame();
    EXPECT_EQ(RecordOf(box->gameObject())->vertexCount, 4);
}

}  // namespace
