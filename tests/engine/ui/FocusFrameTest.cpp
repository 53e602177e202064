#include <gtest/gtest.h>

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;

namespace {

class FocusFrameTest : public UITest {
protected:
    Button* MakeButton(const std::string& name, Vector2 centre) {
        RectTransform* rt = Box(name, centre, {200, 50});
        return rt->gameObject()->AddComponent<Button>();
    }
    // The frame records of this frame (plain or from a sprite).
    std::vector<const DrawRecord*> Frames(const std::string& name) { return drawn().Find(name); }
    int IndexOf(const DrawRecord* r) { return static_cast<int>(r - drawn().records.data()); }
};

TEST_F(FocusFrameTest, TheSelectedWidgetCarriesAFrameAfterKeyMoves) {
    Button* top = MakeButton("Top", {400, 200});
    MakeButton("Middle", {400, 300});
    Button* low = MakeButton("Low", {400, 400});
    GameObject* after = Box("After", {900, 900}, {10, 10})->gameObject();  // drawn after them
    events->firstSelectedGameObject = top->gameObject();
    Frame();
    ASSERT_EQ(Frames("focus_frame").size(), 1u);
    EXPECT_EQ(Frames("focus_frame")[0]->objectId, top->gameObject()->GetInstanceID());

    Tap(KeyCode::DownArrow);
    Tap(KeyCode::DownArrow);
    ASSERT_EQ(events->currentSelectedGameObject(), low->gameObject());
    auto frames = Frames("focus_frame");
    ASSERT_EQ(frames.size(), 1u);
    const DrawRecord* f = frames[0];
    EXPECT_EQ(f->objectId, low->gameObject()->GetInstanceID());
    // Around the widget, `padding` outside it, as four bars of the outline colour.
    EXPECT_EQ(f->bounds, Rect(300 - 6, 375 - 6, 212, 62));
    EXPECT_EQ(f->vertexCount, 16);
    EXPECT_EQ(f->color, events->focusFrame.color);
    // Right after the widget it frames, before what follows it.
    EXPECT_EQ(IndexOf(f), IndexOf(RecordOf(low->gameObject())) + 1);
    EXPECT_LT(IndexOf(f), IndexOf(RecordOf(after)));

    // A nine-slice frame sprite: eight quads, no middle, corners at `pixelScale` per pixel.
    auto sheet = Texture::Create(32, 32, {}, "ui");
    auto frame = Sprite::Create(sheet, {0.5f, 0.5f}, 32, "ui_selection_frame");
    frame->border = {10, 10, 10, 10};
    events->focusFrame.sprite = frame;
    Frame();
    ASSERT_EQ(Frames("ui_selection_frame").size(), 1u);
    f = Frames("ui_selection_frame")[0];
    EXPECT_EQ(f->vertexCount, 32);
    EXPECT_EQ(f->bounds, Rect(294, 369, 212, 62));
    EXPECT_EQ(drawn().vertices[f->firstVertex + 1].position.x - f->bounds.x, 20.0f);
    ASSERT_GE(f->texture, 0);
    EXPECT_EQ(drawn().textures[f->texture], sheet);

    // Nothing selected, a widget that can't be used, or the frame switched off: no frame.
    low->set_interactable(false);
    Frame();
    EXPECT_TRUE(Frames("ui_selection_frame").empty());
    low->set_interactable(true);
    events->focusFrame.enabled = false;
    Frame();
    EXPECT_TRUE(Frames("ui_selection_frame").empty());
    events->focusFrame.enabled = true;
    events->SetSelectedGameObject(nullptr);
    Frame();
    EXPECT_TRUE(Frames("ui_selection_frame").empty());
}

}  // namespace
