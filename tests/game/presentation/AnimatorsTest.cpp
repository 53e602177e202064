/*
 * Checks three components that animate a UI object over time: one cycles an image's sprites or
 * colours, one cycles a label's strings, and one pulses scale and swings rotation. Time passes
 * only through fixed frames of 1/60 s, so a test steps to just before or just after an expected
 * change and looks. The image animator runs on real time and goes on while paused, whereas the
 * other two follow game time. The cycling animators are filled while disabled, since enabling
 * shows the first entry and restarts the cycle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ColorManager.h"
#include "game/presentation/ImageAnimator.h"
#include "game/presentation/TextAnimator.h"
#include "game/presentation/UIObjectAnimator.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class AnimatorsTest : public ::testing::Test {
protected:
    // The time scale is static, so a test that ends paused would otherwise freeze game time for
    // the next one.
    void TearDown() override { Time::set_timeScale(1.0f); }
    void Seconds(double s) {
        // Rounding matters because the division may land just under a whole number, and truncating
        // would then lose a frame; 1.9 s must give 114 frames.
        const int n = static_cast<int>(std::lround(s / kFrame));
        for (int i = 0; i < n; ++i) e.Frame(kFrame);
    }
    // A disabled animator on a new image, to be filled and then enabled.
    ImageAnimator* NewImageAnimator(Image*& img) {
        RectTransform* rt = RectTransform::Create("Preview");
        img = rt->gameObject()->AddComponent<Image>();
        auto* a = rt->gameObject()->AddComponent<ImageAnimator>();
        // The object is active, so the new animator is enabled at once with empty lists. Switching
        // it off lets the later enabling start from filled ones.
        a->set_enabled(false);
        return a;
    }
    LogCapture log;
    Engine e;
};

}  // namespace

TEST_F(AnimatorsTest, ImageCyclesSpritesEveryTwoRealSecondsAlsoWhilePausedAndRestartsOnEnable) {
    Image* img = nullptr;
    ImageAnimator* a = NewImageAnimator(img);
    std::vector<std::shared_ptr<Sprite>> sprites = {
        std::make_shared<Sprite>(), std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    a->UseSprites = true;
    a->Sprites = sprites;
    Time::set_timeScale(0.0f);  // paused: real time still runs
    a->set_enabled(true);
    EXPECT_EQ(img->sprite, sprites[0]);  // the first step at once
    std::vector<int> seen;
    for (int step = 0; step < 4; ++step) {
        // The checks bracket each change by 0.1 s: 1.9 and 2.1 s for the first, then 3.9 and 4.1
        // s, and so on.
        Seconds(step == 0 ? 1.9 : 1.8);  // steps at 2, 4, 6, 8 s
        const auto before = img->sprite;
        Seconds(0.2);
        EXPECT_NE(img->sprite, before) << step;
        for (int i = 0; i < 3; ++i) {
            if (img->sprite == sprites[i]) seen.push_back(i);
        }
    }
    // Sprite 0 was already shown on enabling, so the steps bring 1 and 2, wrap to 0 and go on to
    // 1.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    a->set_enabled(false);
    a->set_enabled(true);
    EXPECT_EQ(img->sprite, sprites[0]);
}

TEST_F(AnimatorsTest, ImageColoursAndColourTypesBothOnNeverReadPastTheShorterList) {
    Image* img = nullptr;
    ImageAnimator* a = NewImageAnimator(img);
    a->UseColors = true;
    a->Colors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 1, 1),
                 Color(0, 0, 0, 1)};
    a->UseColorTypes = true;
    a->ColorTypes = {ColorType::Red, ColorType::Yellow};
    a->AnimationWaitTime = 1.0f;
    a->set_enabled(true);
    // The types win; each step reads the shared index wrapped into the list it reads.
    std::vector<Color> shown{img->color};
    // Five more steps are enough for an index running over the five colours to pass the end of the
    // two types if it were not wrapped.
    for (int i = 0; i < 5; ++i) {
        Seconds(1.0);
        shown.push_back(img->color);
    }
    for (const Color& c : shown) {
        EXPECT_TRUE(c == ColorManager::ColorTypeToColor(ColorType::Red) ||
                    c == ColorManager::ColorTypeToColor(ColorType::Yellow));
    }

    // Colours alone cycle in order.
    Image* img2 = nullptr;
    ImageAnimator* b = NewImageAnimator(img2);
    b->UseColors = true;
    b->Colors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1)};
    b->AnimationWaitTime = 0.5f;
    b->set_enabled(true);
    EXPECT_EQ(img2->color, Color(1, 0, 0, 1));
    // The extra 0.05 s keeps this check and the next clear of the changes at 0.5 and 1.0 s.
    Seconds(0.55);
    EXPECT_EQ(img2->color, Color(0, 1, 0, 1));
    Seconds(0.5);
    EXPECT_EQ(img2->color, Color(1, 0, 0, 1));
}

TEST_F(AnimatorsTest, TextCyclesInGameTimeAndHaltsWhilePaused) {
    RectTransform* rt = RectTransform::Create("Hint");
    Text* label = rt->gameObject()->AddComponent<Text>();
    auto* a = rt->gameObject()->AddComponent<TextAnimator>();
    a->set_enabled(false);
    a->Strings = {"@NotTranslated", "B", "C"};
    a->set_enabled(true);
    EXPECT_EQ(label->text, "@NotTranslated");
    Seconds(2.05);
    EXPECT_EQ(label->text, "B");
    Time::set_timeScale(0.0f);
    // Five seconds would cover two changes if real time counted. After resuming, the next 2 s
    // bring game time to 4.05 s, just past the second change.
    Seconds(5.0);
    EXPECT_EQ(label->text, "B");
    Time::set_timeScale(1.0f);
    Seconds(2.0);
    EXPECT_EQ(label->text, "C");
    Seconds(2.0);
    EXPECT_EQ(label->text, "@NotTranslated");
    // This moves on to "B", so the first string after re-enabling proves a restart.
    Seconds(2.0);
    a->set_enabled(false);
    a->set_enabled(true);
    EXPECT_EQ(label->text, "@NotTranslated");
}

TEST_F(AnimatorsTest, ObjectPulsesAndSwingsByGameTimeAndAZeroSwingStaysStill) {
    RectTransform* rt = RectTransform::Create("Button");
    auto* a = rt->gameObject()->AddComponent<UIObjectAnimator>();
    a->DoScalePingPong = true;
    a->ScaleFactor = 0.2f;
    a->ScaleSpeed = 1.0f;
    a->DoRotatePingPong = true;
    a->RotateAngle = 20.0f;
    a->RotateSpeed = 20.0f;
    struct Sample {
        float t, scale, angle;
    };
    // Time::time() is 0 before the first frame; each frame adds 1/60 s.
    std::vector<Sample> samples = {{0.5f, 1.1f, 0.0f}, {1.0f, 1.2f, 10.0f}, {2.0f, 1.0f, -10.0f}};
    // Scale climbs from 1 to 1.2 in one second and back in the next. The swing is PingPong(t * 20,
    // 20) - 10: at 0.5 s that is 10 - 10 = 0, at 1 s 20 - 10 = 10, at 2 s 0 - 10 = -10.
    for (const Sample& s : samples) {
        while (Time::time() < s.t - 1e-4f) e.Frame(kFrame);
        EXPECT_NEAR(rt->transform()->localScale().x, s.scale, 0.01f) << s.t;
        EXPECT_NEAR(rt->transform()->localScale().z, s.scale, 0.01f) << s.t;
        float z = rt->transform()->eulerAngles().z;
        // Euler angles are read back as 0 to 360, so -10 arrives as 350 and has to be brought back
        // before comparing.
        if (z > 180.0f) z -= 360.0f;
        EXPECT_NEAR(z, s.angle, 0.5f) << s.t;
    }
    EXPECT_FLOAT_EQ(UIObjectAnimator::PingPong(0.0f, 20.0f), 0.0f);
    EXPECT_FLOAT_EQ(UIObjectAnimator::PingPong(20.0f, 20.0f), 20.0f);
    EXPECT_FLOAT_EQ(UIObjectAnimator::PingPong(40.0f, 20.0f), 0.0f);

    // A zero angle gives the swing a zero length, where a plain modulo would yield NaN; the
    // rotation must settle at 0. Zero scale speed must return the scale to 1, not hold the last
    // value.
    a->RotateAngle = 0.0f;
    a->ScaleSpeed = 0.0f;
    Seconds(0.5);
    const Vector3 euler = rt->transform()->eulerAngles();
    EXPECT_FALSE(std::isnan(euler.z));
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    EXPECT_NEAR(rt->transform()->localScale().x, 1.0f, 1e-4f);
}
