/*
 * Checks when a ColorGroup paints and which images it touches. Each test builds the group inside a
 * BuildScope, fills in setColor and cImages after AddComponent, and looks at the images once the
 * scope has closed. White is the colour an unpainted image shows here, so it serves as the sign
 * that nothing has painted it.
 */
#include "game/core/ColorGroup.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"

using engine::Color;
using engine::Image;

namespace {

class ColorGroupTest : public ::testing::Test {
protected:
    Image* MakeImage(const char* name) {
        return engine::RectTransform::Create(name, canvas->transform())
            ->gameObject()
            ->AddComponent<Image>();
    }

    // Members are built in this order: the log exists before the engine, and the engine before the
    // canvas object is created.
    LogCapture log;
    engine::Engine e;
    engine::Canvas* canvas =
        engine::RectTransform::Create("Canvas")->gameObject()->AddComponent<engine::Canvas>();
};

const Color kTeal{0.1f, 0.6f, 0.55f, 0.8f};

TEST_F(ColorGroupTest, PaintsItsImagesWhenCreatedAndNoOthers) {
    Image *frame, *badge, *other;
    {
        engine::Engine::BuildScope scope(e);
        frame = MakeImage("Frame");
        badge = MakeImage("Badge");
        other = MakeImage("Other");
        auto* group = engine::GameObject::Create("SkinCard")->AddComponent<ColorGroup>();
        group->setColor = kTeal;
        group->cImages = {frame, badge};
    }
    EXPECT_EQ(frame->color, kTeal);
    EXPECT_EQ(badge->color, kTeal) << "alpha included";
    EXPECT_EQ(other->color, Color::white());
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

TEST_F(ColorGroupTest, AHiddenGroupPaintsWhenFirstShownAndOnlyThen) {
    Image* frame = MakeImage("Frame");
    ColorGroup* group;
    {
        engine::Engine::BuildScope scope(e);
        engine::GameObject* card = engine::GameObject::Create("SkinCard");
        // Inactive before the scope closes, so painting is held back until SetActive(true) below.
        card->SetActive(false);
        group = card->AddComponent<ColorGroup>();
        group->setColor = kTeal;
        group->cImages = {frame};
    }
    e.Frame(1.0 / 60.0);
    EXPECT_EQ(frame->color, Color::white());
    group->gameObject()->SetActive(true);
    EXPECT_EQ(frame->color, kTeal);

    // Later changes are the menu's business: the group paints once, at its creation.
    frame->color = Color::red();
    // Hiding and showing again must not repaint: red stays, although setColor is still teal.
    group->gameObject()->SetActive(false);
    group->gameObject()->SetActive(true);
    e.Frame(1.0 / 60.0);
    EXPECT_EQ(frame->color, Color::red());
}

TEST_F(ColorGroupTest, AMissingImageIsSkippedAndReported) {
    engine::Ref<Image> gone = MakeImage("Gone");
    Image* kept = MakeImage("Kept");
    engine::Destroy(gone->gameObject());
    e.Frame(1.0 / 60.0);
    {
        engine::Engine::BuildScope scope(e);
        auto* group = engine::GameObject::Create("SkinCard")->AddComponent<ColorGroup>();
        group->setColor = kTeal;
        // The destroyed image and the null make up the 2 in the warning. The good image comes
        // last, so a gap must not end the painting.
        group->cImages = {gone, nullptr, kept};
    }
    EXPECT_EQ(kept->color, kTeal);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "SkinCard"));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "2 of its images are missing"));
}

}  // namespace
