/*
 * Runs the showcase scene without a window and checks both the recorded drawing and the way the
 * widgets answer to input. The fixture loads the scene and steps it in fixed slices of 1/60 s. The
 * input helpers write into the shared InputState and then run frames, so the scene meets a press
 * and its release in separate frames. Results come from the draw list of the last frame, from the
 * event system's selection and from the scene objects, which is why a check needs a frame between
 * the input and the reading.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/HeadlessRenderDevice.h"
#include "engine/backend/sdl/SdlRenderSetup.h"
#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/EngineShowcaseScene.h"
#include "scenes/SceneRegistry.h"

using namespace engine;

namespace {

// The showcase run headless with scripted input, as the program runs it with --headless.
class ShowcaseScene : public ::testing::Test {
protected:
    void SetUp() override {
        InstallHeadlessRendering(e);
        InstallSdlText(e);
        RegisterScenes(e);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on a
        // loaded scene.
        ASSERT_TRUE(e.LoadSceneNow(kShowcaseScene));
        Frame(3);
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) e.Frame(1.0 / 60.0);
    }
    // The key is down for one frame and up for the next. Setting and clearing it without a frame
    // between would leave nothing for the scene to notice.
    void Tap(KeyCode k) {
        InputState::Current().SetKey(k, true);
        Frame();
        InputState::Current().SetKey(k, false);
        Frame();
    }
    void ClickOn(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        // This assertion returns from the helper only; the test that called it goes on after a
        // missing object.
        ASSERT_NE(go, nullptr) << name;
        Vector2 c = go->GetComponent<RectTransform>()->logicalRect().center();
        // The layout counts y from the top and the mouse from the bottom, hence the flip: a centre
        // at y = 200 is clicked at 880.
        InputState::Current().SetMousePosition({c.x, 1080 - c.y, 0});
        Frame();
        InputState::Current().SetMouseButton(0, true);
        Frame();
        InputState::Current().SetMouseButton(0, false);
        Frame();
    }
    std::string Selected() {
        GameObject* go = EventSystem::current()->currentSelectedGameObject();
        // With nothing selected the name is empty, so a comparison fails with a readable message
        // instead of a crash.
        return go ? go->name : "";
    }
    const DrawList& drawn() { return RenderSystem::Current().lastFrame(); }
    Engine e;
};

}  // namespace

TEST_F(ShowcaseScene, DrawsTheFloorSpritesParticlesAndInterface) {
    const DrawList& l = drawn();
    EXPECT_GT(l.Find("floor_a").size(), 150u);
    EXPECT_GT(l.Find("floor_b").size(), 20u);
    EXPECT_EQ(l.Find("cauldron").size(), 1u);
    // Three flasks, each on one of the bubbling frames.
    int flasks = 0;
    for (const DrawRecord& r : l.records) flasks += r.name().substr(0, 6) == "flask_" ? 1 : 0;
    EXPECT_EQ(flasks, 3);
    EXPECT_NE(l.FindFirst("spark"), nullptr);  // the sparkle particles
    EXPECT_NE(l.FindFirst("Fizzmarket engine showcase"), nullptr);
    EXPECT_NE(l.FindFirst("Sparkle burst"), nullptr);
    // The floor is under everything, the interface over the world.
    EXPECT_LT(l.IndexOf("floor_a"), l.IndexOf("cauldron"));
    EXPECT_LT(l.IndexOf("cauldron"), l.IndexOf("Sparkle burst"));
    EXPECT_TRUE(l.post.bloom);
    EXPECT_TRUE(l.post.vignette);
    EXPECT_FALSE(l.post.contrast);
    // The world takes a few batches, not one per tile.
    EXPECT_LT(l.BatchCount(), 80);
    EXPECT_EQ(Selected(), "Button Sparkle burst");
}

TEST_F(ShowcaseScene, KeyboardDrivesTheWidgets) {
    auto* sparks = GameObject::Find("Sparkles")->GetComponent<ParticleSystem>();
    int before = sparks->particleCount();
    Tap(KeyCode::Return);
    // Return presses the button that is selected from the start. The count is a lower bound: with
    // 40 particles before, 70 or more pass.
    EXPECT_GE(sparks->particleCount(), before + 30);
    EXPECT_NE(drawn().FindFirst("Bursts: 1"), nullptr);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Selected(), "Button Water the plant");
    Tap(KeyCode::Space);
    EXPECT_TRUE(GameObject::Find("Plant")->GetComponent<Animator>()->IsInState("Sprout"));
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Selected(), "Toggle Bloom");
    Tap(KeyCode::Return);
    EXPECT_FALSE(drawn().post.bloom);
    // The zoom drop-down, further down: open, one down, choose.
    for (int i = 0; i < 8 && Selected() != "Dropdown"; ++i) Tap(KeyCode::DownArrow);
    // The search above gives up after eight presses; stopping here keeps the next keys from
    // reaching some other widget.
    ASSERT_EQ(Selected(), "Dropdown");
    Tap(KeyCode::Return);
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, 7.0f);
    EXPECT_NE(drawn().FindFirst("Far away"), nullptr);
}

TEST_F(ShowcaseScene, KeyMovesShowWhereTheFocusIs) {
    for (int i = 0; i < 3; ++i) Tap(KeyCode::DownArrow);
    GameObject* selected = EventSystem::current()->currentSelectedGameObject();
    ASSERT_NE(selected, nullptr);
    const DrawRecord* frame = drawn().FindFirst("ui_selection_frame");
    ASSERT_NE(frame, nullptr) << "no focus frame around " << selected->name;
    // The record carries the id of the widget it was drawn for, which ties the frame to the
    // selection and not just to a place on the screen.
    EXPECT_EQ(frame->objectId, selected->GetInstanceID());
    Rect widget = selected->GetComponent<RectTransform>()->logicalRect();
    EXPECT_LT(frame->bounds.x, widget.x);
    EXPECT_GT(frame->bounds.xMax(), widget.xMax());
    EXPECT_LT(frame->bounds.y, widget.y);
    EXPECT_GT(frame->bounds.yMax(), widget.yMax());
}

TEST_F(ShowcaseScene, MouseClicksAndTyping) {
    ClickOn("Toggle Contrast");
    EXPECT_TRUE(drawn().post.contrast);
    ClickOn("Toggle Stone tiles");
    // The stone tiles are on when the scene loads, so a single click takes them all away.
    EXPECT_EQ(drawn().Find("floor_a").size(), 0u);
    ClickOn("InputField");
    // Typed text comes in through TextInput and not as key presses; the click before it gives the
    // field the focus.
    TextInput::Current().PushText("Mira");
    TextInput::Current().PushEdit(TextInput::Edit::Submit);
    Frame(2);
    EXPECT_NE(drawn().FindFirst("Mira potion shop"), nullptr);
    // The clock label changes every frame.
    std::string shown;
    for (const DrawRecord& r : drawn().records) {
        // A label counts as the clock when its third character is a colon, as in "12:34". If
        // several match, the last one drawn is kept.
        if (r.kind == DrawKind::Text && r.text.find(':') == 2) shown = r.text;
    }
    Frame(30);
    bool changed = false;
    for (const DrawRecord& r : drawn().records) {
        if (r.kind == DrawKind::Text && r.text.find(':') == 2 && r.text != shown) changed = true;
    }
    EXPECT_TRUE(changed) << shown;
}
