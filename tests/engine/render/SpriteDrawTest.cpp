/*
 * Builds small scenes, runs a frame and reads the resulting draw list to check order, placement,
 * culling and batching of sprites; the atlas tests check how index files become sprites. Helpers
 * create the camera and sprites, and the tests look at RenderSystem's last frame, so a change to a
 * scene shows only after another Frame call. The camera looks down the y axis: x runs right and z
 * runs up the screen. The screen driver and the assets root outlive a test, so tests that set them
 * also reset them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlRenderImage.h"
#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The orthographic size is half the view's height in units. With 5, the 1080 logical lines cover
// 10 units, which gives the 108 pixels per unit used in the expected numbers.
Camera* MakeCamera(float size = 5.0f, Vector3 at = {}) {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->set_position(at);
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = size;
    return cam;
}

// At 32 pixels per unit the default sprite is one unit square. Each call makes a new texture, so
// two solid sprites never share one, which matters when batches are counted.
std::shared_ptr<Sprite> SolidSprite(const std::string& name, int w = 32, int h = 32,
                                    Vector2 pivot = {0.5f, 0.5f}) {
    auto tex = Texture::Create(w, h, {}, name);
    tex->Fill({255, 255, 255, 255});
    return Sprite::Create(tex, pivot, 32.0f, name);
}

SpriteRenderer* MakeSprite(const std::string& name, std::shared_ptr<Sprite> sprite, Vector3 at,
                           int order = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(at);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    return sr;
}

// Records carry the sprite's name, not the object's: the object "under" is listed as "d".
std::vector<std::string> Names(const DrawList& l) {
    std::vector<std::string> out;
    for (const DrawRecord& r : l.records) out.emplace_back(r.name());
    return out;
}

}  // namespace

// Sorting order is compared first: d (-1), then the four at 0, then c (5). Within 0 the z values
// fall: b 2, g 0.5, a -1, f -2.5. Creation order differs, so it can't produce the expected list by
// chance.
TEST(SpriteDraw, OrderBySortingOrderThenHigherZFirst) {
    Engine e;
    MakeCamera();
    auto a = SolidSprite("a"), b = SolidSprite("b"), c = SolidSprite("c"), d = SolidSprite("d");
    MakeSprite("front", a, {0, 0, -1});  // lower on the screen: drawn after "back"
    MakeSprite("back", b, {0, 0, 2});
    MakeSprite("overlay", c, {0, 0, -3}, 5);  // higher sorting order wins over position
    MakeSprite("under", d, {0, 0, -4}, -1);
    auto f = SolidSprite("f"), g = SolidSprite("g");
    MakeSprite("lowest", f, {0, 0, -2.5f});  // further down than "front": after it
    MakeSprite("middle", g, {0, 0, 0.5f});
    e.Frame(kFrame);
    EXPECT_EQ(Names(RenderSystem::Current().lastFrame()),
              (std::vector<std::string>{"d", "b", "g", "a", "f", "c"}));
}

TEST(SpriteDraw, EqualKeysKeepTheOrderTheyWereEnabledIn) {
    Engine e;
    MakeCamera();
    auto s1 = SolidSprite("one"), s2 = SolidSprite("two"), s3 = SolidSprite("three");
    // All three share one position and sorting order, which leaves only the order of enabling to
    // decide.
    SpriteRenderer* first = MakeSprite("1", s1, {});
    MakeSprite("2", s2, {});
    MakeSprite("3", s3, {});
    e.Frame(kFrame);
    EXPECT_EQ(Names(RenderSystem::Current().lastFrame()),
              (std::vector<std::string>{"one", "two", "three"}));
    // Switching one off and on again puts it last.
    first->set_enabled(false);
    // Off and on within one frame is enough to lose the old place.
    first->set_enabled(true);
    e.Frame(kFrame);
    EXPECT_EQ(Names(RenderSystem::Current().lastFrame()),
              (std::vector<std::string>{"two", "three", "one"}));
}

TEST(SpriteDraw, PlacesTheQuadByCameraPivotScaleAndFlip) {
    Engine e;
    MakeCamera(5.0f, {1, 10, 1});  // 108 logical pixels per unit, centred on (1, 1)
    auto feet = SolidSprite("feet", 64, 32, {0.5f, 0.0f});  // 2 x 1 units, standing on its pivot
    SpriteRenderer* sr = MakeSprite("hero", feet, {2, 0, 3});
    sr->color = Color(1, 0, 0, 0.5f);
    sr->flipX = true;
    e.Frame(kFrame);
    const DrawList& l = RenderSystem::Current().lastFrame();
    ASSERT_EQ(l.records.size(), 1u);
    const DrawRecord& r = l.records[0];
    // Pivot at (960 + 108, 540 - 216); the sprite spans one unit up and a unit either side.
    EXPECT_FLOAT_EQ(r.bounds.x, 1068 - 108);
    EXPECT_FLOAT_EQ(r.bounds.width, 216);
    // Logical y grows downwards, so yMax is the bottom edge, where the feet stand on the pivot.
    EXPECT_FLOAT_EQ(r.bounds.yMax(), 540 - 216);
    EXPECT_FLOAT_EQ(r.bounds.height, 108);
    EXPECT_EQ(r.color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(r.objectId, sr->gameObject()->GetInstanceID());
    const Vertex& topLeft = l.vertices[r.firstVertex];
    EXPECT_FLOAT_EQ(topLeft.uv.x, 1.0f);  // flipped: the left corner takes the right edge
    // The tint is baked into the vertices: alpha 0.5 x 255 = 127.5, rounded to 128.
    EXPECT_EQ(topLeft.color, Color32(255, 0, 0, 128));

    // On screen x scales the width (216 to 432) and z the height (108 to 54); the y scale has no
    // part in it.
    sr->transform()->set_localScale({2, 1, 0.5f});
    sr->flipX = false;
    e.Frame(kFrame);
    const DrawRecord& s = RenderSystem::Current().lastFrame().records.at(0);
    EXPECT_FLOAT_EQ(s.bounds.width, 432);
    EXPECT_FLOAT_EQ(s.bounds.height, 54);
    EXPECT_FLOAT_EQ(RenderSystem::Current().lastFrame().vertices[s.firstVertex].uv.x, 0.0f);
}

TEST(SpriteDraw, SkipsWhatIsOffOrOffScreen) {
    Engine e;
    MakeCamera();
    auto s = SolidSprite("s");
    SpriteRenderer* off = MakeSprite("off", s, {});
    SpriteRenderer* hidden = MakeSprite("hidden", s, {1, 0, 0});
    // The view reaches about 8.9 units to either side (5 x 16/9), so 40 is well outside.
    MakeSprite("far", s, {40, 0, 0});
    MakeSprite("shown", SolidSprite("shown"), {-1, 0, 0});
    off->set_enabled(false);
    hidden->gameObject()->SetActive(false);
    e.Frame(kFrame);
    EXPECT_EQ(Names(RenderSystem::Current().lastFrame()), (std::vector<std::string>{"shown"}));
    // A destroyed renderer is still drawn in its last frame, then leaves the list.
    Destroy(GameObject::Find("shown"));
    e.Frame(kFrame);
    e.Frame(kFrame);
    EXPECT_TRUE(RenderSystem::Current().lastFrame().records.empty());
    // The disabled and the inactive renderer are not counted, nor is the destroyed one.
    EXPECT_EQ(RenderSystem::Current().rendererCount(), 1);  // "far": registered, off screen
}

TEST(SpriteDraw, OneAtlasIsOneBatchWhateverTheOrder) {
    Engine e;
    MakeCamera();
    auto sheet = Texture::Create(64, 32, {}, "sheet");
    // Both sprites are cut from one texture, side by side. Batches break where the texture
    // changes, not where the sprite does.
    auto atlas = SpriteAtlas::FromTexture(
        sheet, {{"x", {0, 0, 32, 32}, {0.5f, 0.5f}}, {"y", {32, 0, 32, 32}, {0.5f, 0.5f}}});
    // The grid spans x from -4 to 3.6 and z from -4 to 3.2, all inside the view, so none of the
    // 500 is culled. The three sorting orders mix the two sprites.
    for (int i = 0; i < 500; ++i) {
        MakeSprite(
            "s", atlas->GetSprite(i % 2 ? "x" : "y"),
            {static_cast<float>(i % 20) * 0.4f - 4.0f, 0, static_cast<float>(i / 20) * 0.3f - 4.0f},
            i % 3);
    }
    e.Frame(kFrame);
    const DrawList& l = RenderSystem::Current().lastFrame();
    EXPECT_EQ(l.records.size(), 500u);
    EXPECT_EQ(l.BatchCount(), 1);
    // A second texture in the middle of the order splits the run.
    MakeSprite("other", SolidSprite("other"), {0, 0, 0}, 1);
    e.Frame(kFrame);
    // The atlas sprites before it, the other texture, and the atlas sprites after it.
    EXPECT_EQ(RenderSystem::Current().lastFrame().BatchCount(), 3);
}

TEST(SpriteDraw, CameraPointsRoundTripThroughALetterboxedWindow) {
    // A square window: the 16:9 frame sits in a band across its middle.
    struct SquareWindow : ScreenDriver {
        void Apply(int, int, bool) override {}
        std::vector<Resolution> Available() const override { return {{1000, 1000, 60}}; }
        int width() const override { return 1000; }
        int height() const override { return 1000; }
        bool fullscreen() const override { return false; }
    } window;
    // Set before the Engine is made. The driver is a local object, so it must be taken out again
    // before the test returns; the checks in between are EXPECTs, which carry on to that line
    // after a failure.
    Screen::SetDriver(&window);
    Engine e;
    Camera* cam = MakeCamera(5.0f, {3, 20, -2});
    Rect band = Display::Letterbox(1000, 1000);
    EXPECT_FLOAT_EQ(band.width, 1000);
    EXPECT_FLOAT_EQ(band.height, 563);  // 1000 x 9/16, rounded
    Vector3 centre = cam->WorldToScreenPoint({3, 0, -2});
    EXPECT_NEAR(centre.x, 500, 0.01);
    // Screen points count y from the bottom of the window and the band counts from the top, hence
    // the subtraction.
    EXPECT_NEAR(centre.y, 1000 - (band.y + band.height / 2), 0.01);
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(7.5f, 0, 1.25f), Vector3(-4, 0, -6)}) {
        Vector3 s = cam->WorldToScreenPoint(p);
        // The third number is the distance from the camera. It hangs 20 above the ground, so 20
        // lands back on y = 0.
        Vector3 back = cam->ScreenToWorldPoint({s.x, s.y, 20});
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.z, p.z, 1e-3);
        EXPECT_NEAR(back.y, 0, 1e-3);
    }
    // The top edge of the view, 5 units above the camera, is the band's top edge.
    EXPECT_NEAR(cam->WorldToScreenPoint({3, 0, 3}).y, 1000 - band.y, 0.01);
    Screen::SetDriver(nullptr);
}

TEST(SpriteAtlas, LoadsTheIndexAndItsSheet) {
    TempDir dir("atlas");
    ImageRGBA sheet;
    sheet.width = 64;
    sheet.height = 32;
    sheet.pixels.assign(64 * 32 * 4, 200);
    std::string err;
    ASSERT_TRUE(SavePngRGBA(dir / "items.png", sheet, &err)) << err;
    {
        // The inner block closes the stream, so the text is on disk before Load reads it.
        std::ofstream out(dir / "items.atlas");
        out << "sheet items.png\n"
               "# flasks\n"
               "flask 0 0 32 32 0.5 0\n"
               "\n"
               "herb 32 0 16 24 0.25 0.75\r\n"
               "broken 1 2 3\n"
               "outside 60 0 16 16 0.5 0.5\n"
               "flask 0 0 8 8 0.5 0.5\n"
               "panel 0 0 48 32 0.5 0.5 border=16,12,8,4\n"
               "frame 0 0 8 8 0.5 0.5 border=6,6,1,1\n"
               "bad 0 0 8 8 0.5 0.5 border=1,2\n"
               "worse 0 0 8 8 0.5 0.5 tint=red\n";
    }
    // Stands before the loading, since most refused lines are checked by their log messages.
    LogCapture log;
    Engine e;
    Assets::SetRoot(dir.path());
    auto atlas = SpriteAtlas::Load("items.atlas");
    ASSERT_TRUE(atlas->texture());
    EXPECT_EQ(atlas->texture()->width(), 64);
    // Names come back sorted, not in file order. "outside" is refused because 60 + 16 passes the
    // sheet's width of 64; "bad" and "worse" are refused whole for their last word.
    EXPECT_EQ(atlas->names(), (std::vector<std::string>{"flask", "frame", "herb", "panel"}));
    auto herb = atlas->GetSprite("herb");
    EXPECT_EQ(herb->rect, Rect(32, 0, 16, 24));
    // The file's 0.75 from the top becomes 1 - 0.75 = 0.25 from the bottom.
    EXPECT_EQ(herb->pivot, Vector2(0.25f, 0.25f)) << "files measure pivots from the top-left";
    EXPECT_FLOAT_EQ(herb->pixelsPerUnit, 32.0f);
    // 32 of 64 pixels across, and below, 24 of 32 down: v counts from the top of the sheet.
    EXPECT_FLOAT_EQ(herb->u0(), 0.5f);
    EXPECT_FLOAT_EQ(herb->v1(), 0.75f);
    EXPECT_EQ(atlas->GetSprite("flask")->rect.width, 32);  // the first listing counts
    EXPECT_EQ(log.Count("line 6"), 1);                     // "broken"
    EXPECT_EQ(log.Count("outside the sheet"), 1);
    EXPECT_EQ(log.Count("listed twice"), 1);
    // Nine-slice insets may follow the pivot; lines without them have none.
    EXPECT_EQ(atlas->GetSprite("panel")->border, (SpriteBorder{16, 12, 8, 4}));
    EXPECT_TRUE(herb->border.empty());
    // The two insets of 6 make 12 on a sprite 8 pixels wide. Only the border is lost; the sprite
    // stays in the list.
    EXPECT_TRUE(atlas->GetSprite("frame")->border.empty());  // wider than the sprite: dropped
    EXPECT_EQ(log.Count("border larger than itself"), 1);
    EXPECT_EQ(log.Count("unexpected 'border=1,2'"), 1);
    EXPECT_EQ(log.Count("unexpected 'tint=red'"), 1);
    // The same path gives the same atlas.
    EXPECT_EQ(SpriteAtlas::Load("items.atlas"), atlas);
    // Files are named inside the assets folder only, as every asset is.
    EXPECT_EQ(SpriteAtlas::Load(dir / "items.atlas")->spriteCount(), 0);
    // The full path is refused although the same file has just loaded by its short name. The
    // caller still gets an atlas, an empty one, not null.
    EXPECT_EQ(log.Count("refused the path"), 1);
    // The root is shared by the whole process and must not go on pointing into this test's folder.
    Assets::SetRoot("");
}

TEST(SpriteAtlas, MissingSpritesAndFilesGiveVisiblePlaceholders) {
    LogCapture log;
    Engine e;
    MakeCamera();
    // A missing file still gives a usable atlas with no sprites, so callers can ask it for sprites
    // without a null check.
    auto atlas = SpriteAtlas::Load("sprites/no-such.atlas");
    EXPECT_EQ(atlas->spriteCount(), 0);
    EXPECT_EQ(log.Count("no-such.atlas"), 1);
    auto p1 = atlas->GetSprite("potion");
    auto p2 = atlas->GetSprite("potion");
    atlas->GetSprite("herb");
    EXPECT_TRUE(p1->placeholder);
    EXPECT_EQ(p1->name, "potion");
    // Asking for "potion" twice logs once, so a lookup repeated each frame doesn't flood the log.
    EXPECT_EQ(log.Count("Sprite 'potion'"), 1);  // one line per missing name
    EXPECT_EQ(log.Count("Sprite 'herb'"), 1);
    // The placeholder draws, magenta, under the name that was asked for.
    MakeSprite("p", p1, {});
    e.Frame(kFrame);
    const DrawList& l = RenderSystem::Current().lastFrame();
    ASSERT_NE(l.FindFirst("potion"), nullptr);
    // A record holds an index into the list's textures, not the texture itself.
    EXPECT_EQ(l.textures.at(l.FindFirst("potion")->texture)->GetPixel(0, 0),
              Color32(255, 0, 220, 255));
}

TEST(SpriteAtlas, TheGamesOwnSheetsLoadWithTheirPivots) {
    LogCapture log;
    Engine e;
    const char* sheets[] = {"characters", "customers", "enemies", "items",  "stations",
                            "floor",      "effects",   "ui",      "glyphs", "logo"};
    for (const char* sheet : sheets) {
        auto atlas = SpriteAtlas::Load(std::string("sprites/") + sheet + ".atlas");
        // Load returns an atlas object even for a missing file, so the texture is what shows that
        // the sheet was really found.
        ASSERT_TRUE(atlas && atlas->texture()) << sheet;
        EXPECT_FALSE(atlas->names().empty()) << sheet;
    }
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);
    // A character's pivot is at its feet: near the bottom of the sprite.
    auto people = SpriteAtlas::Load("sprites/characters.atlas");
    auto body = people->GetSprite("player_skin3_walk1_body");
    ASSERT_TRUE(body);
    // Sprites measure the pivot from the bottom, so a value near 0 here is one near 1 in the index
    // file.
    EXPECT_LT(body->pivot.y, 0.1f);
    EXPECT_FLOAT_EQ(body->pivot.x, 0.5f);
}

// A sprite keeps its world pose between frames while nothing moves; a move, turn or scale of a
// parent, a new parent or a move of its own shows in the next frame.
TEST(SpriteDraw, FollowsEveryMoveOfItsParents) {
    Engine e;
    MakeCamera(5.0f, {1, 10, 1});  // 108 logical pixels per unit, centred on (1, 1)
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->set_position({2, 0, 3});
    SpriteRenderer* crate = MakeSprite("crate", SolidSprite("crate"), {}, 0);  // 1 x 1 unit
    Transform* t = crate->transform();
    // With false the crate doesn't keep its world place; the local position set next puts it at
    // (3, 0, 3). Its centre is then at (960 + 216, 540 - 216), and half of 108 off each gives the
    // first bounds, (1122, 270).
    t->SetParent(cart->transform(), false);
    t->set_localPosition({1, 0, 0});
    struct Step {
        const char* what;
        std::function<void()> change;
        Rect want;  // logical bounds
    };
    // The steps run in order and each builds on the one before. The turn swings the crate's offset
    // from +x to -z, down the screen; the doubled scale then doubles both that offset and the
    // size. Leaving the cart keeps the world pose, so those bounds repeat and the size stays 216
    // to the end.
    const Step steps[] = {
        {"on the cart", [] {}, {1122, 270, 108, 108}},
        {"standing still", [] {}, {1122, 270, 108, 108}},
        {"the cart moves", [&] { cart->transform()->set_position({0, 0, 1}); }, {906, 486, 108, 108}},
        {"the cart turns", [&] { cart->transform()->set_rotation(Quaternion::Euler({0, 90, 0})); },
         {798, 594, 108, 108}},
        {"the cart grows", [&] { cart->transform()->set_localScale({2, 2, 2}); },
         {744, 648, 216, 216}},
        {"off the cart", [&] { t->SetParent(nullptr); }, {744, 648, 216, 216}},
        {"moved itself", [&] { t->set_position({1, 0, 1}); }, {852, 432, 216, 216}},
    };
    for (const Step& s : steps) {
        s.change();
        e.Frame(kFrame);
        const DrawList& l = RenderSystem::Current().lastFrame();
        ASSERT_EQ(l.records.size(), 1u) << s.what;
        const Rect got = l.records[0].bounds;
        EXPECT_NEAR(got.x, s.want.x, 0.01f) << s.what;
        EXPECT_NEAR(got.y, s.want.y, 0.01f) << s.what;
        EXPECT_NEAR(got.width, s.want.width, 0.01f) << s.what;
        EXPECT_NEAR(got.height, s.want.height, 0.01f) << s.what;
        // Compared exactly: the pose kept for drawing must be the transform's current one, not
        // merely close to it.
        EXPECT_EQ(l.records[0].position, t->position()) << s.what;
    }
}
