#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;

using GraphicDraw = UITest;

TEST_F(GraphicDraw, DrawsOverTheWorldInHierarchyAndCanvasOrder) {
    // A sprite in the world goes first, whatever its sorting order.
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    auto* world = GameObject::Create("Floor")->AddComponent<SpriteRenderer>();
    world->sprite = Sprite::Create(Texture::Create(8, 8, {}, "floor"), {0.5f, 0.5f}, 32, "floor");
    world->sortingOrder = 1000;

    RectTransform* back = Box("Back", {500, 500}, {300, 300});
    RectTransform* front = Box("Front", {500, 500}, {100, 100}, back->transform());
    auto* top = RectTransform::Create("Top Canvas")->gameObject()->AddComponent<Canvas>();
    top->sortingOrder = 5;
    RectTransform* over = RectTransform::Create("Over", top->transform());
    over->Place({0.5f, 0.5f}, {0, 0}, {50, 50});
    over->gameObject()->AddComponent<Image>()->color = Color::red();
    Frame();
    const DrawList& l = drawn();
    ASSERT_EQ(l.records.size(), 4u);
    EXPECT_EQ(l.records[0].name(), "floor");
    EXPECT_EQ(l.records[1].objectId, back->gameObject()->GetInstanceID());
    EXPECT_EQ(l.records[2].objectId, front->gameObject()->GetInstanceID());
    EXPECT_EQ(l.records[3].objectId, over->gameObject()->GetInstanceID());
    EXPECT_EQ(l.records[3].sortingOrder, 5);
    EXPECT_EQ(l.records[3].layer, DrawLayer::UI);
    EXPECT_EQ(l.records[3].bounds, Rect(935, 515, 50, 50));
    // Children of an inactive object are not drawn.
    back->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(drawn().Count(DrawLayer::UI), 1);
}

TEST_F(GraphicDraw, GroupsMultiplyOpacityAndMasksClip) {
    RectTransform* panel = Box("Panel", {400, 400}, {200, 200});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    RectTransform* inner = Box("Inner", {400, 400}, {400, 100}, panel->transform());
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    innerGroup->alpha = 0.5f;
    inner->GetComponent<Image>()->color = Color(1, 1, 1, 0.8f);
    panel->gameObject()->AddComponent<RectMask2D>();
    Frame();
    const DrawRecord* p = RecordOf(panel->gameObject());
    const DrawRecord* i = RecordOf(inner->gameObject());
    ASSERT_TRUE(p && i);
    EXPECT_FLOAT_EQ(p->color.a, 0.5f);
    EXPECT_FLOAT_EQ(i->color.a, 0.2f);
    EXPECT_EQ(drawn().vertices[i->firstVertex].color.a, 51);
    ASSERT_TRUE(i->clipped);  // the wide child is cut to the panel
    EXPECT_EQ(i->clip, Rect(300, 300, 200, 200));
    // A group at zero hides its branch; one that ignores its parents does not multiply.
    innerGroup->ignoreParentGroups = true;
    Frame();
    EXPECT_FLOAT_EQ(RecordOf(inner->gameObject())->color.a, 0.4f);
    group->alpha = 0.0f;
    Frame();
    EXPECT_EQ(drawn().Count(DrawLayer::UI), 0);
}

TEST_F(GraphicDraw, FilledImagesShowTheirAmount) {
    auto sheet = Texture::Create(64, 64, {}, "icons");
    auto icon = Sprite::Create(sheet, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 32, "timer");
    RectTransform* bar = Box("Bar", {300, 300}, {200, 20});
    auto* b = bar->GetComponent<Image>();
    b->type = Image::Type::Filled;
    b->fillMethod = Image::FillMethod::Horizontal;
    b->fillAmount = 0.25f;
    RectTransform* clock = Box("Clock", {600, 600}, {100, 100});
    auto* c = clock->GetComponent<Image>();
    c->sprite = icon;
    c->type = Image::Type::Filled;
    c->fillMethod = Image::FillMethod::Radial360;
    c->fillOrigin = 2;  // from the top
    c->fillAmount = 0.25f;
    Frame();
    const DrawRecord* br = RecordOf(bar->gameObject());
    ASSERT_NE(br, nullptr);
    EXPECT_EQ(br->bounds, Rect(200, 290, 50, 20));
    EXPECT_EQ(br->texture, -1);  // no sprite: a plain colour
    const DrawRecord* cr = RecordOf(clock->gameObject());
    ASSERT_NE(cr, nullptr);
    EXPECT_EQ(cr->name(), "timer");
    // A quarter clockwise from the top: the top-right quarter of the square.
    EXPECT_EQ(cr->bounds, Rect(600, 550, 50, 50));
    // Its texture coordinates stay inside the sprite's part of the sheet.
    for (int k = cr->firstVertex; k < cr->firstVertex + cr->vertexCount; ++k) {
        EXPECT_LE(drawn().vertices[k].uv.x, 0.5f + 1e-6f);
        EXPECT_LE(drawn().vertices[k].uv.y, 0.5f + 1e-6f);
    }
    c->fillAmount = 0.8f;
    Frame();
    EXPECT_EQ(RecordOf(clock->gameObject())->bounds, Rect(550, 550, 100, 100));
    c->fillAmount = 0.0f;
    Frame();
    EXPECT_EQ(RecordOf(clock->gameObject()), nullptr);
}

TEST_F(GraphicDraw, LabelsDrawTheirPlainTextAndTagColours) {
    RectTransform* r = RectTransform::Create("Money", canvas->transform());
    r->Place({0.5f, 0.5f}, {0, 0}, {400, 60});
    auto* t = r->gameObject()->AddComponent<Text>();
    t->text = "<color=#00ff00>12</color> gold";
    t->fontSize = 30;
    t->color = Color(1, 1, 1, 0.5f);
    Frame();
    const DrawRecord* rec = drawn().FindFirst("12 gold");
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->kind, DrawKind::Text);
    EXPECT_EQ(rec->indexCount, 6 * 6);  // six visible glyphs
    EXPECT_EQ(drawn().vertices[rec->firstVertex].color, Color32(0, 255, 0, 128));
    EXPECT_EQ(drawn().vertices[rec->firstVertex + 4 * 5].color, Color32(255, 255, 255, 128));
    // A changing label is laid out again; the same text is not.
    t->text = "13 gold";
    Frame();
    EXPECT_NE(drawn().FindFirst("13 gold"), nullptr);
}

// A pixel font's label lands on whole font pixels of the frame wherever its box is, so a window
// that shows three frame pixels as two screen pixels still draws every font pixel whole.
TEST_F(GraphicDraw, PixelFontLabelsKeepToTheirGridAnywhere) {
    auto pixel = std::make_shared<Font>("pixel.ttf", "");
    pixel->SetPixelGrid(16, 48);
    for (Vector2 centre : {Vector2{500.5f, 300.25f}, Vector2{961, 541}, Vector2{100.7f, 1000}}) {
        RectTransform* r = RectTransform::Create("Timer", canvas->transform());
        r->Place({0, 1}, {centre.x, -centre.y}, {301, 77});
        auto* t = r->gameObject()->AddComponent<Text>();
        t->font = pixel;
        t->text = "03:00";
        t->fontSize = 50;  // drawn at 48: one font pixel is three frame pixels
        t->alignment = TextAnchor::MiddleCenter;
        Frame();
        const DrawRecord* rec = drawn().FindFirst("03:00");
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(t->fontSizeUsed(), 48);
        for (int v = rec->firstVertex; v < rec->firstVertex + rec->vertexCount; ++v) {
            const Vector2 p = drawn().vertices[v].position;
            EXPECT_NEAR(std::remainder(p.x, 3.0f), 0.0f, 1e-3f) << centre.x;
            EXPECT_NEAR(std::remainder(p.y, 3.0f), 0.0f, 1e-3f) << centre.y;
        }
        r->gameObject()->SetActive(false);
    }
}
