/*
 * Builds small element trees on a 1920 x 1080 canvas, lets a frame lay them out and compares the
 * rectangles with numbers worked out by hand. Two directions meet here: anchors, pivots, offsets
 * and anchored positions count y upward, while logicalRect() counts it downward from the frame's
 * top-left corner. Changes to groups, fitters and text are read back after the next Frame(). The
 * last test instead reads the corners straight after each change, so it must not run a frame
 * between its steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;

namespace {
// The tolerance absorbs float rounding. All four sides are checked even if one fails, and `what`
// names the case when this is called in a loop.
void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01) << what;
    EXPECT_NEAR(got.y, want.y, 0.01) << what;
    EXPECT_NEAR(got.width, want.width, 0.01) << what;
    EXPECT_NEAR(got.height, want.height, 0.01) << what;
}
}  // namespace

using RectLayout = UITest;

TEST_F(RectLayout, AnchorsPivotsAndOffsetsPlaceElements) {
    struct Case {
        const char* name;
        Vector2 amin, amax, pivot, sizeDelta, pos;
        Rect logical;  // expected, in the 1920 x 1080 frame
    };
    // Two of them traced. Top right: the pivot is the element's own top-right corner, moved 20
    // left and 10 down from the frame's, so it spans x 1600 to 1900 and starts at y 10. Bottom
    // bar: anchors stretched across the width make sizeDelta relative, 1920 - 40 = 1880; its
    // bottom is 30 up and its top 90 up, which is y = 1080 - 90 = 990.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {860, 490, 200, 100}},
        {"top right", {1, 1}, {1, 1}, {1, 1}, {300, 80}, {-20, -10}, {1600, 10, 300, 80}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {-40, 60}, {0, 30}, {20, 990, 1880, 60}},
        {"full inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {0, 0}, {50, 50, 1820, 980}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, 0, 960, 1080}},
    };
    std::vector<RectTransform*> made;
    for (const Case& c : cases) {
        RectTransform* rt = RectTransform::Create(c.name, canvas->transform());
        rt->SetAnchors(c.amin, c.amax);
        rt->set_pivot(c.pivot);
        rt->set_sizeDelta(c.sizeDelta);
        rt->set_anchoredPosition(c.pos);
        made.push_back(rt);
    }
    Frame();
    for (size_t i = 0; i < made.size(); ++i) ExpectRect(made[i]->logicalRect(), cases[i].logical, cases[i].name);

    // Offsets: the bottom bar grows 10 units upward at its top edge.
    RectTransform* bar = made[2];
    // Measured from the lower-left anchor: the 40 units missing from the width are split evenly,
    // 20 on each side.
    EXPECT_EQ(bar->offsetMin(), Vector2(20, 30));
    // The top edge goes from 90 to 100 above the bottom of the frame while offsetMin stays, so the
    // height becomes 70 and y becomes 1080 - 100 = 980.
    bar->set_offsetMax({-20, 100});
    Frame();
    ExpectRect(bar->logicalRect(), {20, 980, 1880, 70}, "grown bar");
}

TEST_F(RectLayout, TransformAndAnchoredPositionStayInStep) {
    RectTransform* panel = RectTransform::Create("Panel", canvas->transform());
    // Hung from the middle of the top edge with its centre 100 below it: x 760 to 1160, y 0 to
    // 200.
    panel->Place({0.5f, 1}, {0, -100}, {400, 200});
    Frame();
    // Moving the Transform by hand moves the anchored position with it.
    Transform* t = panel->transform();
    t->set_localPosition(t->localPosition() + Vector3(40, -30, 0));
    // Read before any frame runs, so the two positions have to agree at once.
    EXPECT_EQ(panel->anchoredPosition(), Vector2(40, -130));
    Frame();
    ExpectRect(panel->logicalRect(), {800, 30, 400, 200}, "moved");
    // A world-space shift of the element (as a scene does to nudge it) also sticks.
    t->set_position(t->position() + Vector3(10, 0, 0));
    Frame();
    EXPECT_EQ(panel->anchoredPosition(), Vector2(50, -130));
    // Scaling around the pivot keeps the pivot where it is.
    t->set_localScale({2, 2, 1});
    Frame();
    EXPECT_EQ(panel->anchoredPosition(), Vector2(50, -130));
    // The logical rectangle includes the scale, 400 x 2 = 800, while the anchored position does
    // not change with it.
    Rect big = panel->logicalRect();
    EXPECT_NEAR(big.width, 800, 0.01);
    EXPECT_NEAR(big.center().x, 960 + 50, 0.01);
}

// 1920 / 1280 and 1080 / 720 are both 1.5, so width and height agree on the factor.
TEST_F(RectLayout, CanvasScalesFromItsReferenceResolution) {
    canvas->referenceResolution = {1280, 720};
    RectTransform* full = RectTransform::Create("Full", canvas->transform());
    full->Place({0, 0}, {640, 360}, {1280, 720});
    Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    ExpectRect(full->logicalRect(), {0, 0, 1920, 1080}, "fills the frame");
}

TEST_F(RectLayout, VerticalGroupSizesAndStacksChildren) {
    RectTransform* list = Box("List", {300, 300}, {200, 400});
    auto* v = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom: the rows get 200 - 10 - 10 = 180 of width and start 20 down.
    v->padding = {10, 10, 20, 20};
    v->spacing = 5;
    v->childControlWidth = true;
    v->childControlHeight = true;
    // Otherwise the spare height of the list, 400 - 170 = 230, would be shared out among the rows.
    v->childForceExpandHeight = false;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        RectTransform* r = Box("Row", {0, 0}, {10, 10}, list->transform());
        // The group controls the height, so this 40 counts and the box's own 10 does not.
        r->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 40;
        rows.push_back(r);
    }
    RectTransform* hidden = Box("Hidden", {0, 0}, {10, 10}, list->transform());
    // An inactive child takes neither a row nor spacing; the totals below are for three rows.
    hidden->gameObject()->SetActive(false);
    Frame();
    // The list's top-left is (200, 100); rows start 20 down, 10 in, 180 wide.
    for (int i = 0; i < 3; ++i) {
        ExpectRect(rows[i]->logicalRect(), {210, 120 + 45.0f * i, 180, 40}, "row");
    }
    // Axis 1 is the vertical one. The sum is 170, the height the fitter then gives the list.
    EXPECT_FLOAT_EQ(v->PreferredSize(*list, 1), 20 + 40 * 3 + 5 * 2 + 20);
    // With a fitter the list's height becomes what its rows want.
    list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    Frame();
    EXPECT_NEAR(list->rect().height, 170, 0.01);
}

TEST_F(RectLayout, HorizontalGroupAlignsAndSharesSpace) {
    RectTransform* row = Box("Row", {960, 540}, {600, 100});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    // With no expanding and no control over the width, the children keep their own sizes and only
    // their places are set.
    h->childForceExpandWidth = false;
    h->childForceExpandHeight = false;
    h->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* a = Box("A", {0, 0}, {100, 50}, row->transform());
    RectTransform* b = Box("B", {0, 0}, {150, 30}, row->transform());
    Frame();
    // 260 wide together, centred in 600: starting 170 in; each centred vertically.
    ExpectRect(a->logicalRect(), {660 + 170, 490 + 25, 100, 50}, "a");
    // B follows A's 100 and the spacing of 10: 170 + 110 = 280. Vertically (100 - 30) / 2 = 35.
    ExpectRect(b->logicalRect(), {660 + 280, 490 + 35, 150, 30}, "b");
    // Flexible children share the rest.
    h->childControlWidth = true;
    // The group now sets the widths itself: (600 - 10) / 2 = 295 each, whatever sizes the boxes
    // were made with.
    h->childForceExpandWidth = true;
    Frame();
    EXPECT_NEAR(a->rect().width, 295, 0.01);
    EXPECT_NEAR(b->rect().width, 295, 0.01);
}

TEST_F(RectLayout, GridFillsRowsFromTheCorner) {
    RectTransform* grid = Box("Grid", {500, 500}, {330, 400});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    // Three columns need 3 x 100 + 2 x 10 = 320 of the 330 units; a fourth would need 430. The
    // size of 1 x 1 given to the cells is replaced by this one.
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(Box("Cell", {0, 0}, {1, 1}, grid->transform()));
    Frame();
    // Three columns fit in 330; the grid's top-left is (335, 300).
    ExpectRect(cells[0]->logicalRect(), {335, 300, 100, 50}, "first");
    ExpectRect(cells[2]->logicalRect(), {335 + 220, 300, 100, 50}, "third");
    ExpectRect(cells[3]->logicalRect(), {335, 360, 100, 50}, "second row");
    // Index 6 is row 6 / 3 = 2, column 0, and rows are 60 apart: 300 + 2 x 60 = 420.
    ExpectRect(cells[6]->logicalRect(), {335, 420, 100, 50}, "third row");
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    Frame();
    ExpectRect(cells[2]->logicalRect(), {335, 360, 100, 50}, "two columns");
    // Seven cells in two columns make four rows, the last half full; the spacing after the last
    // row is not counted.
    EXPECT_FLOAT_EQ(g->PreferredSize(*grid, 1), 4 * 60 - 10);
}

TEST_F(RectLayout, LabelsFitTheirText) {
    RectTransform* label = RectTransform::Create("Label", canvas->transform());
    label->Place({0, 1}, {0, 0}, {10, 10}, {0, 1});
    auto* t = label->gameObject()->AddComponent<Text>();
    t->fontSize = 20;
    t->text = "abcd";
    auto* fit = label->gameObject()->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Frame();
    // The approximate metric (no SDL_ttf here): 0.55 em a letter, 1.2 em a line.
    EXPECT_NEAR(label->rect().width, 44, 0.01);
    EXPECT_NEAR(label->rect().height, 24, 0.01);
    // Changing the text alone has to bring a new fit: 8 x 11 = 88.
    t->text = "abcdabcd";
    Frame();
    EXPECT_NEAR(label->rect().width, 88, 0.01);
}

// The corners are kept between frames while nothing moves; every change of the element, its
// transform or a parent's shows at once, without a layout pass in between.
TEST_F(RectLayout, CornersFollowEveryMoveOfTheElementAndItsParents) {
    RectTransform* panel = RectTransform::Create("Panel", canvas->transform());
    panel->Place({0, 1}, {300, -200}, {200, 100});  // centred at (300, 200)
    RectTransform* badge = RectTransform::Create("Badge", panel);
    badge->Place({0, 1}, {20, -10}, {40, 20});  // centred 20, 10 from the panel's top-left
    Frame();
    ExpectRect(badge->logicalRect(), {200, 150, 40, 20}, "laid out");
    ExpectRect(badge->logicalRect(), {200, 150, 40, 20}, "asked again");
    // The centre stays at x = 220, so the added 20 units go half to each side.
    badge->set_sizeDelta({60, 20});
    Frame();
    ExpectRect(badge->logicalRect(), {190, 150, 60, 20}, "resized");

    // From here without layout passes. The panel's centre ends at (350, 230); the badge's
    // centre sits (-80, -40) from it, twice that once the panel is scaled, then turned.
    Transform* host = panel->transform();
    // One change and the rectangle expected after it. The changes add up, so the order of the
    // steps matters.
    struct Step {
        const char* what;
        std::function<void()> change;
        Rect want;
    };
    // The turn traced: the scaled offset is 160 left and 80 up, which a quarter turn anticlockwise
    // makes 80 left and 160 down. The centre lands on (270, 390), and 120 x 40 becomes 40 x 120.
    // In the last step the badge keeps its local values, zero position and no turn or scale, so it
    // sits upright at the canvas centre (960, 540).
    const Step steps[] = {
        {"the parent moves",
         [&] { host->set_localPosition(host->localPosition() + Vector3(50, -30, 0)); },
         {240, 180, 60, 20}},
        {"the parent scales", [&] { host->set_localScale({2, 2, 1}); }, {130, 130, 120, 40}},
        {"the parent turns", [&] { host->set_localRotation(Quaternion::Euler({0, 0, 90})); },
         {250, 330, 40, 120}},
        {"the element moves", [&] { badge->transform()->set_localPosition({0, 0, 0}); },
         {330, 170, 40, 120}},
        {"the element moves to the canvas",
         [&] { badge->transform()->SetParent(canvas->transform(), false); },
         {930, 530, 60, 20}},
    };
    for (const Step& s : steps) {
        s.change();
        // Asking here after each change also fills the kept corners, so the next step has old ones
        // to replace.
        ExpectRect(badge->logicalRect(), s.want, s.what);
    }
}
