/*
 * Exercises the components that move, resize, recolour, re-animate or shadow parts of a UI, on a
 * small "HUD" canvas. Those that act on activation sit on an object kept inactive until their
 * fields are filled, and switching it on makes them run; others are called directly or work once a
 * frame. Several look elements up by name, and they differ in whether a partial name or an
 * inactive element counts. The target store is shared static state that decides what the
 * PlayStation-only settings do, so it is reset after a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/platform/BuildParameters.h"
#include "game/presentation/InactivatibleUIElement.h"
#include "game/presentation/RunUiActionAtStart.h"
#include "game/presentation/TextShadow.h"
#include "game/presentation/UIActionAnimatorReplace.h"
#include "game/presentation/UIActionMoveElement.h"
#include "game/presentation/UICustomOffset.h"
#include "game/presentation/UIElementResize.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using Tarnwick::Platform::BuildParameters;
using Tarnwick::Platform::TargetStorePlatform;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A canvas "HUD" with elements in every corner and a nested pair of look-alike names.
class UILayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        hud = RectTransform::Create("HUD");
        hud->gameObject()->AddComponent<Canvas>();
        for (const char* n : {"Money", "Timer", "Pause", "Help", "Players", "Goal"}) {
            RectTransform* rt = RectTransform::Create(n, hud);
            // They all start at the same place, so an expected position is this one plus the
            // offset of its region; the z of 5 shows whether depth is left alone.
            rt->transform()->set_localPosition({100, 200, 5});
        }
        RectTransform* group = RectTransform::Create("Group", hud);
        RectTransform* inactive = RectTransform::Create("ScoreLeft", group);  // first in order
        inactive->gameObject()->SetActive(false);
        RectTransform::Create("Score", group);
    }
    void TearDown() override { BuildParameters::Reset(); }
    // The path has to exist, as the result of Find is used unchecked. Inactive elements are found
    // too, which the read of "Group/ScoreLeft" relies on.
    Vector3 Pos(const std::string& path) { return hud->transform()->Find(path)->localPosition(); }
    // An offset component, disabled until filled; Go() creates it.
    UICustomOffset* Offset() {
        // A call replaces the holder, so Go() switches on the latest one; fill it and call Go()
        // before asking for the next.
        holder = GameObject::Create("Offsets");
        holder->SetActive(false);
        auto* o = holder->AddComponent<UICustomOffset>();
        o->UIParentName = "HUD";
        o->horizontalOffset = 40;
        o->verticalOffset = 30;
        return o;
    }
    void Go() { holder->SetActive(true); }

    LogCapture log;
    Engine e;
    RectTransform* hud = nullptr;
    GameObject* holder = nullptr;
};

}  // namespace

TEST_F(UILayoutTest, SafeAreaMarginsMoveEveryRegionInwardOnlyOnPlayStation) {
    for (bool console : {false, true}) {
        if (console) SetUp();  // a fresh canvas
        BuildParameters::TargetStore() =
            console ? TargetStorePlatform::PS4_SIEE : TargetStorePlatform::STEAM;
        UICustomOffset* o = Offset();
        o->UpperCenterElements = {"Timer"};
        o->LowerCenterElements = {"Goal"};
        // A name that matches no element is passed over, and the other elements still move.
        o->UpperLeftElements = {"Money", "Nowhere"};
        o->UpperRightElements = {"Pause"};
        o->LowerLeftElements = {"Players"};
        o->LowerRightElements = {"Help"};
        Go();
        // A factor of 0 leaves (100, 200, 5) as it is. With 1, left elements go right by 40 and
        // upper ones down by 30, so "Money" lands at (140, 170, 5) and "Pause" at (60, 170, 5).
        const float k = console ? 1.0f : 0.0f;
        EXPECT_EQ(Pos("Timer"), Vector3(100, 200 - 30 * k, 5)) << console;
        EXPECT_EQ(Pos("Goal"), Vector3(100, 200 + 30 * k, 5));
        EXPECT_EQ(Pos("Money"), Vector3(100 + 40 * k, 200 - 30 * k, 5));
        EXPECT_EQ(Pos("Pause"), Vector3(100 - 40 * k, 200 - 30 * k, 5));
        EXPECT_EQ(Pos("Players"), Vector3(100 + 40 * k, 200 + 30 * k, 5));
        EXPECT_EQ(Pos("Help"), Vector3(100 - 40 * k, 200 + 30 * k, 5));
        // The parent is looked up by name, so the old "HUD" is removed, and a frame run, before
        // another of that name is made.
        Destroy(hud->gameObject());
        Destroy(holder);
        e.Frame(kFrame);
    }
    // Everywhere when asked.
    SetUp();
    UICustomOffset* o = Offset();
    o->UseOnlyForPlayStation = false;
    o->UpperLeftElements = {"Money"};
    Go();
    EXPECT_EQ(Pos("Money"), Vector3(140, 170, 5));
}

TEST_F(UILayoutTest, NameMatchingAndExtraActions) {
    auto* move = GameObject::Create("Move")->AddComponent<UIActionMoveElement>();
    // The action changes z while the margins change x and y, so the result tells the two apart.
    move->PositionOffset = {0, 0, 7};
    auto* parentMove = GameObject::Create("ParentMove")->AddComponent<UIActionMoveElement>();
    parentMove->PositionOffset = {1, 1, 0};

    UICustomOffset* o = Offset();
    o->UseOnlyForPlayStation = false;
    o->ExactNameMatchForElements = false;
    o->UpperLeftElements = {"Score"};  // a part of "ScoreLeft", which comes first (inactive)
    o->CustomActions = {{"Score", move}, {"HUD", parentMove}, {"Unlisted", parentMove}};
    Go();
    // The partial match stops at the first hit even though it is inactive: 0 + 40, 0 - 30, and 7
    // from the action listed under the same name. The element called just "Score" gets neither.
    EXPECT_EQ(Pos("Group/ScoreLeft"), Vector3(40, -30, 7));
    EXPECT_EQ(Pos("Group/Score"), Vector3(0, 0, 0));
    EXPECT_EQ(hud->transform()->position(), Vector3(0, 0, 0));  // parent actions are off

    // With exact names, "Score" is the element of that name; the parent's actions run.
    UICustomOffset* exact = Offset();
    exact->UseOnlyForPlayStation = false;
    exact->ApplyExtraActionsOnUIParent = true;
    // Exact matching is in force without being set. "ScoreLeft" is skipped this time, and z stays
    // 0 because this component lists no action for "Score".
    exact->UpperLeftElements = {"Score"};
    exact->CustomActions = {{"HUD", parentMove}};
    Go();
    EXPECT_EQ(Pos("Group/Score"), Vector3(40, -30, 0));
    EXPECT_EQ(hud->transform()->position(), Vector3(1, 1, 0));

    // No such parent: nothing happens.
    UICustomOffset* none = Offset();
    none->UIParentName = "NoCanvas";
    none->UseOnlyForPlayStation = false;
    none->UpperLeftElements = {"Money"};
    Go();
    EXPECT_EQ(Pos("Money"), Vector3(100, 200, 5));
}

TEST_F(UILayoutTest, ResizeSetsTheRectangleSizeAndAnimatorsAreReplacedByName) {
    RectTransform* panel = RectTransform::Create("Panel", hud);
    panel->transform()->set_localScale({1, 1, 1});
    auto* resize = GameObject::Create("Resize")->AddComponent<UIElementResize>();
    resize->TargetObject = panel;
    resize->NewLocalPosition = {10, 20, 0};
    resize->NewSize = {640, 360};
    resize->Action(hud->transform());
    EXPECT_EQ(panel->sizeDelta(), Vector2(640, 360));
    EXPECT_EQ(panel->transform()->localScale(), Vector3(1, 1, 1));  // the scale stays
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(10, 20, 0));

    // By name: active elements only.
    auto* byName = GameObject::Create("ByName")->AddComponent<UIElementResize>();
    byName->ElementName = "ScoreLeft";
    byName->NewSize = {50, 50};
    byName->Action(hud->transform());
    // Unlike the margins, this search passes over inactive elements, so the size must not have
    // become the new one.
    EXPECT_NE(hud->transform()->Find("Group/ScoreLeft")->GetComponent<RectTransform>()->sizeDelta(),
              Vector2(50, 50));
    // The same component is used again with another name, so the lookup has to happen in each call
    // and not be kept from the first.
    byName->ElementName = "Score";
    byName->NewLocalPosition = {3, 4, 0};
    byName->Action(hud->transform());
    EXPECT_EQ(hud->transform()->Find("Group/Score")->GetComponent<RectTransform>()->sizeDelta(),
              Vector2(50, 50));
    EXPECT_EQ(Pos("Group/Score"), Vector3(3, 4, 0));

    auto oldController = std::make_shared<AnimatorController>();
    auto newController = std::make_shared<AnimatorController>();
    GameObject* hidden = RectTransform::Create("Blink", hud)->gameObject();
    Animator* hiddenAnim = hidden->AddComponent<Animator>();
    hiddenAnim->set_runtimeAnimatorController(oldController);
    hidden->SetActive(false);
    // Its name contains "Blink" and it is active, while the wanted one is hidden: the search must
    // accept inactive elements and insist on whole names.
    Animator* other = RectTransform::Create("Blinker", hud)->gameObject()->AddComponent<Animator>();
    other->set_runtimeAnimatorController(oldController);
    auto* replace = GameObject::Create("Replace")->AddComponent<UIActionAnimatorReplace>();
    replace->TargetElementName = "Blink";
    replace->NewAnimatorController = newController;
    // Run at start on the PlayStation only: on Steam nothing changes.
    GameObject* runner = GameObject::Create("Runner");
    // The store is checked on activation, so the fields must be filled first; the result is read
    // with no frame in between.
    runner->SetActive(false);
    auto* run = runner->AddComponent<RunUiActionAtStart>();
    run->Target = hud->transform();
    run->Action = replace;
    run->RunOnlyOnPlayStation = true;
    runner->SetActive(true);
    EXPECT_EQ(hiddenAnim->runtimeAnimatorController(), oldController);
    // The first runner has made its decision, so the new store needs a second one. This PS4 value
    // and the one in the margin test both count as PlayStation.
    BuildParameters::TargetStore() = TargetStorePlatform::PS4_SIEA;
    GameObject* runner2 = GameObject::Create("Runner2");
    runner2->SetActive(false);
    auto* run2 = runner2->AddComponent<RunUiActionAtStart>();
    run2->Target = hud->transform();
    run2->Action = replace;
    run2->RunOnlyOnPlayStation = true;
    runner2->SetActive(true);
    EXPECT_EQ(hiddenAnim->runtimeAnimatorController(), newController);
    EXPECT_EQ(other->runtimeAnimatorController(), oldController);
}

TEST_F(UILayoutTest, GreyingOutRestoresTheColoursOfCreation) {
    Text* label = RectTransform::Create("Label", hud)->gameObject()->AddComponent<Text>();
    label->color = Color(1, 0.9f, 0.2f, 1);
    Image* icon = RectTransform::Create("Icon", hud)->gameObject()->AddComponent<Image>();
    icon->color = Color(0.2f, 0.4f, 1, 1);
    Image* gone = RectTransform::Create("Gone", hud)->gameObject()->AddComponent<Image>();
    GameObject* go = GameObject::Create("Start hint");
    // The component notes the colours when its object goes active, so the elements get theirs, and
    // are listed, before that.
    go->SetActive(false);
    auto* grey = go->AddComponent<InactivatibleUIElement>();
    grey->ContainedTextElements = {label};
    grey->ContainedImageElements = {icon, gone};
    go->SetActive(true);
    EXPECT_FALSE(grey->IsDisabled());

    grey->SetDisabled(true);
    // A second call while disabled must not note the grey as the colour to restore.
    grey->SetDisabled(true);
    EXPECT_TRUE(grey->IsDisabled());
    EXPECT_EQ(label->color, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(icon->color, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // A colour set while greyed out is lost: restoring goes back to the noted one.
    icon->color = Color(0, 0, 0, 1);  // changed in between
    // The list still holds this image, so restoring has to skip an element that no longer exists.
    Destroy(gone->gameObject());
    e.Frame(kFrame);
    grey->SetDisabled(false);
    EXPECT_FALSE(grey->IsDisabled());
    EXPECT_EQ(label->color, Color(1, 0.9f, 0.2f, 1));
    EXPECT_EQ(icon->color, Color(0.2f, 0.4f, 1, 1));
}

TEST_F(UILayoutTest, ShadowFollowsContentAlwaysAndPositionOnlyWhenAsked) {
    // Off the canvas, so the positions are the ones set here.
    Text* source = RectTransform::Create("Title")->gameObject()->AddComponent<Text>();
    Text* shadow = RectTransform::Create("TitleShadow")->gameObject()->AddComponent<Text>();
    source->set_text("Fizzmarket");
    source->transform()->set_position({10, 10, 0});
    auto* ts = GameObject::Create("Shadow")->AddComponent<TextShadow>();
    ts->SourceText = source;
    ts->ShadowText = shadow;
    ts->PositionOffset = {3, -3, 0};
    ts->AutoUpdatePosition = true;
    e.Frame(kFrame);
    EXPECT_EQ(shadow->text, "Fizzmarket");
    EXPECT_EQ(shadow->transform()->position(), Vector3(13, 7, 0));
    source->transform()->set_position({20, 10, 0});
    e.Frame(kFrame);
    EXPECT_EQ(shadow->transform()->position(), Vector3(23, 7, 0));

    // From here the shadow keeps its last place; following would have put it at (53, 47). The text
    // is still copied.
    ts->AutoUpdatePosition = false;
    source->transform()->set_position({50, 50, 0});
    source->set_text("Open!");
    e.Frame(kFrame);
    EXPECT_EQ(shadow->text, "Open!");
    EXPECT_EQ(shadow->transform()->position(), Vector3(23, 7, 0));
}
