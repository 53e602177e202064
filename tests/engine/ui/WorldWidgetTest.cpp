#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/WorldProgressBar.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;

namespace {

// A camera over the floor with the default size 5: a world unit is 108 logical pixels and the
// floor point (x, z) lands at (960 + 108 (x - camX), 540 - 108 (z - camZ)).
class WorldWidget : public UITest {
protected:
    WorldWidget() {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->set_position({0, 10, 0});
        camera = go->AddComponent<Camera>();
        customer = GameObject::Create("Customer");
        customer->transform()->set_position({2, 0, 1});
    }
    Camera* camera;
    GameObject* customer;
};

TEST_F(WorldWidget, AProgressBarFollowsItsObjectThroughAMovingCamera) {
    WorldProgressBar* bar = WorldProgressBar::Create(customer->transform(), {0, 0, 0.5f}, {72, 12});
    bar->SetValue(0.5f);
    bar->SetTint(Color::red());
    GameObject* back = bar->back()->gameObject();
    GameObject* fill = bar->fill()->gameObject();
    // Where the bar's centre should be for a camera at (camX, camZ) and the customer at (x, z).
    auto expected = [](float x, float z, float camX, float camZ) {
        float cx = 960 + 108 * (x - camX), cy = 540 - 108 * (z + 0.5f - camZ);
        return Rect(cx - 36, cy - 6, 72, 12);
    };
    Frame();
    ASSERT_TRUE(RecordOf(back));
    EXPECT_EQ(RecordOf(back)->bounds, expected(2, 1, 0, 0));
    EXPECT_EQ(RecordOf(fill)->bounds, Rect(expected(2, 1, 0, 0).x + 2, 540 - 162 - 4, 34, 8));
    EXPECT_EQ(RecordOf(fill)->color, Color::red());

    // The camera pans and the customer walks: the bar keeps over the customer, frame by frame.
    for (int i = 1; i <= 5; ++i) {
        camera->transform()->set_position({0.3f * i, 10, -0.2f * i});
        customer->transform()->set_position({2 - 0.1f * i, 0, 1});
        Frame();
        Rect want = expected(2 - 0.1f * i, 1, 0.3f * i, -0.2f * i);
        const Rect got = RecordOf(back)->bounds;
        EXPECT_NEAR(got.x, want.x, 0.01f) << i;
        EXPECT_NEAR(got.y, want.y, 0.01f) << i;
        EXPECT_NEAR(got.width, 72, 0.01f);
    }
    // A turned or scaled object leaves the bar upright and its size; zooming in keeps it too
    // unless it scales with the camera.
    customer->transform()->set_rotation(Quaternion::Euler({0, 90, 0}));
    customer->transform()->set_localScale({2, 2, 2});
    camera->orthographicSize = 2.5f;
    Frame();
    EXPECT_NEAR(RecordOf(back)->bounds.width, 72, 0.01f);
    EXPECT_NEAR(RecordOf(back)->bounds.height, 12, 0.01f);
    bar->canvas()->scaleWithCamera = true;
    Frame();
    EXPECT_NEAR(RecordOf(back)->bounds.width, 144, 0.01f);

    // Off screen, hidden, or on an inactive object: not drawn.
    camera->orthographicSize = 5;
    camera->transform()->set_position({30, 10, 0});
    Frame();
    EXPECT_FALSE(RecordOf(back));
    EXPECT_FALSE(bar->canvas()->isOnScreen());
    camera->transform()->set_position({0, 10, 0});
    Frame();
    EXPECT_TRUE(RecordOf(back));
    bar->Show(false);
    Frame();
    EXPECT_FALSE(RecordOf(back));
    EXPECT_FALSE(bar->visible());
    bar->Show(true);
    customer->SetActive(false);
    Frame();
    EXPECT_FALSE(RecordOf(back));
}

TEST_F(WorldWidget, WorldWidgetsDrawUnderTheScreenAndBackToFront) {
    RectTransform* hud = Box("Hud", {1200, 380}, {100, 100});  // screen canvas, over the bars
    GameObject* other = GameObject::Create("Other");
    other->transform()->set_position({2, 0, -1});  // lower on the screen: in front
    WorldProgressBar* mine = WorldProgressBar::Create(customer->transform());
    WorldProgressBar* front = WorldProgressBar::Create(other->transform());
    Frame();
    auto at = [&](GameObject* go) {
        const DrawRecord* r = RecordOf(go);
        return r ? static_cast<int>(r - drawn().records.data()) : -1;
    };
    int backIndex = at(mine->back()->gameObject()), frontIndex = at(front->back()->gameObject());
    ASSERT_GE(backIndex, 0);
    EXPECT_LT(backIndex, frontIndex);
    EXPECT_LT(frontIndex, at(hud->gameObject()));
    // They swap when the customer walks below the other one.
    customer->transform()->set_position({2, 0, -3});
    Frame();
    EXPECT_GT(at(mine->back()->gameObject()), at(front->back()->gameObject()));
    EXPECT_LT(at(mine->back()->gameObject()), at(hud->gameObject()));
}

TEST_F(WorldWidget, ARadialFillDrawsInWorldSpace) {
    // A patience ring: a world canvas over the customer with a radially filled image.
    Canvas* ring = Canvas::CreateWorldSpace("Patience", customer->transform(), {0, 0, 1}, {40, 40});
    RectTransform* rt = RectTransform::Create("Ring", ring->transform());
    rt->Stretch();
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Radial360;
    img->fillAmount = 0.25f;  // from the bottom, clockwise: the lower-left quarter
    Frame();
    const Vector2 centre(960 + 216, 540 - 216);
    const DrawRecord* r = RecordOf(rt->gameObject());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->bounds, Rect(centre.x - 20, centre.y, 20, 20));
    // A fan from the ring's centre: centre, bottom middle, lower-left corner, left middle.
    ASSERT_EQ(r->vertexCount, 4);
    EXPECT_EQ(drawn().vertices[r->firstVertex].position, centre);
    EXPECT_EQ(drawn().vertices[r->firstVertex + 2].position, Vector2(centre.x - 20, centre.y + 20));
    // Moving the camera moves the whole fan.
    camera->transform()->set_position({1, 10, 0});
    img->fillAmount = 0.75f;
    Frame();
    r = RecordOf(rt->gameObject());
    EXPECT_EQ(r->bounds, Rect(centre.x - 108 - 20, centre.y - 20, 40, 40));
    EXPECT_EQ(drawn().vertices[r->firstVertex].position, Vector2(centre.x - 108, centre.y));
}

}  // namespace
