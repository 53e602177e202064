/*
 * Runs small presentation components in a bare engine, with the few objects each one needs. Time
 * moves only when a test steps the engine, and timed results are looked at a little before and a
 * little after they are due, so no check hangs on one exact frame. Components that act on being
 * enabled need their fields filled in first. The tests therefore add them to an inactive object,
 * or switch them off and on again after setting them up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/presentation/ActivateComponentByTime.h"
#include "game/presentation/Average.h"
#include "game/presentation/CallbackOnAnimationEvent.h"
#include "game/presentation/ColoredBar.h"
#include "game/presentation/ParticleDepthOrderSystem.h"
#include "game/presentation/SetAnimationTriggerByTime.h"
#include "game/presentation/SpriteDepthOrderSystem.h"
#include "game/presentation/getRectsetRect.h"
#include "game/presentation/rotateAround.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A switchable component to be timed.
class Lamp : public Behaviour {};

class SmallComponentsTest : public ::testing::Test {
protected:
    // The frame count is rounded, not cut, because a quotient such as 0.9 / kFrame can land just
    // under 54 in floating point and would then lose a frame.
    void Seconds(double s) {
        const int n = static_cast<int>(std::lround(s / kFrame));
        for (int i = 0; i < n; ++i) e.Frame(kFrame);
    }
    // The transition starts from any state, so the trigger alone leads to Playing. The states have
    // no clips because the tests ask only for the state's name.
    std::shared_ptr<AnimatorController> TriggeredController(const std::string& trigger) {
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Idle", nullptr);
        c->AddState("Playing", nullptr);
        c->AddParameter(trigger, AnimatorParameterType::Trigger);
        c->AddAnyStateTransition("Playing").When(AnimatorConditionMode::If, trigger);
        return c;
    }
    // Members are destroyed in reverse order, so the log, declared first, outlives the engine and
    // is still there for messages from its teardown.
    LogCapture log;
    Engine e;
};

}  // namespace

TEST_F(SmallComponentsTest, TimedSwitchShowsItsTargetFromSecondOneToThreeAndStopsWhenDisabled) {
    GameObject* go = GameObject::Create("Timed");
    Lamp* lamp = go->AddComponent<Lamp>();
    // While the object is inactive the timer can't start, so it first runs with its target and its
    // times in place.
    go->SetActive(false);
    auto* timed = go->AddComponent<ActivateComponentByTime>();
    timed->TargetComponent = lamp;
    timed->DeactivateAfter = 3.0f;
    go->SetActive(true);
    EXPECT_FALSE(lamp->enabled());  // off from creation
    // The checks fall at 0.9, 1.1, 2.9 and 3.1 seconds, on either side of the switch-on at 1 and
    // the switch-off at 3.
    Seconds(0.9);
    EXPECT_FALSE(lamp->enabled());
    Seconds(0.2);
    EXPECT_TRUE(lamp->enabled());
    Seconds(1.8);
    EXPECT_TRUE(lamp->enabled());
    Seconds(0.2);
    EXPECT_FALSE(lamp->enabled());

    // Enabled again, disabled at second 2: off and stays off.
    timed->set_enabled(false);
    timed->set_enabled(true);
    Seconds(2.0);
    EXPECT_TRUE(lamp->enabled());
    // Disabling the timer puts the lamp out at once, with no frame run in between.
    timed->set_enabled(false);
    EXPECT_FALSE(lamp->enabled());
    Seconds(3.0);
    EXPECT_FALSE(lamp->enabled());
}

TEST_F(SmallComponentsTest, TimedSwitchReenabledQuicklyCountsFromTheNewEnabling) {
    GameObject* go = GameObject::Create("Timed");
    Lamp* lamp = go->AddComponent<Lamp>();
    auto* timed = go->AddComponent<ActivateComponentByTime>();
    timed->TargetComponent = lamp;
    timed->ActivateAfter = 1.0f;
    timed->DeactivateAfter = 2.0f;
    // The timer was added to an active object before it had a target, so it is switched off and on
    // to start with its fields set.
    timed->set_enabled(false);
    timed->set_enabled(true);
    // The second enabling comes at 0.5 s, which moves switch-on from 1.0 to 1.5 and switch-off
    // from 2.0 to 2.5. The checks at 1.1, 1.6, 2.1 and 2.6 s tell the new clock from the old one.
    Seconds(0.5);
    timed->set_enabled(false);
    timed->set_enabled(true);  // the clock starts again here
    Seconds(0.6);              // 1.1 s after the first enabling, 0.6 s after this one
    EXPECT_FALSE(lamp->enabled());
    Seconds(0.5);
    EXPECT_TRUE(lamp->enabled());
    Seconds(0.5);  // 2.1 s after the first enabling: the stale switch-off must not fire
    EXPECT_TRUE(lamp->enabled());
    Seconds(0.5);
    EXPECT_FALSE(lamp->enabled());
}

TEST_F(SmallComponentsTest, AnimationTriggerByTimeAndTheAnimationEventCallback) {
    GameObject* go = GameObject::Create("Sign");
    auto* anim = go->AddComponent<Animator>();
    anim->set_runtimeAnimatorController(TriggeredController("Start"));
    auto* trigger = go->AddComponent<SetAnimationTriggerByTime>();
    trigger->TargetAnimator = anim;
    trigger->ActivateAfter = 0.5f;
    // Enabling it again starts the half-second wait with the animator and the delay already set.
    trigger->set_enabled(false);
    trigger->set_enabled(true);
    Seconds(0.4);
    EXPECT_TRUE(anim->IsInState("Idle"));
    Seconds(0.2);
    EXPECT_TRUE(anim->IsInState("Playing"));

    GameObject* other = GameObject::Create("Door");
    auto* otherAnim = other->AddComponent<Animator>();
    otherAnim->set_runtimeAnimatorController(TriggeredController("StartEvent"));
    auto* cb = other->AddComponent<CallbackOnAnimationEvent>();
    CallbackOnAnimationEvent* heard = nullptr;
    cb->OnEventHappened.AddListener([&heard](CallbackOnAnimationEvent* sender) { heard = sender; });
    cb->StartAnimation();
    // This rounds to a single frame, which the animator needs to act on the trigger.
    Seconds(kFrame);
    EXPECT_TRUE(otherAnim->IsInState("Playing"));
    // Only the event named EventHappened reaches the listeners; another name is ignored. The
    // listener is handed the component that sent it.
    cb->OnAnimationEvent("SomethingElse");
    EXPECT_EQ(heard, nullptr);
    cb->OnAnimationEvent("EventHappened");
    EXPECT_EQ(heard, cb);
}

TEST_F(SmallComponentsTest, DepthSortingFollowsTheWorldZ) {
    GameObject* go = GameObject::Create("Crate");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    go->AddComponent<SpriteDepthOrderSystem>();
    GameObject* fx = GameObject::Create("Smoke");
    auto* particles = fx->AddComponent<ParticleSystem>();
    fx->AddComponent<ParticleDepthOrderSystem>();
    // The order is z times -10 with the fraction dropped: 1.25 gives -12.5 and so -12, and 0.05
    // gives -0.5 and so 0. Rounding halves away from zero would give -13 and -1. A larger z gets a
    // lower order.
    for (auto [z, order] : std::vector<std::pair<float, int>>{
             {0.0f, 0}, {0.05f, 0}, {1.25f, -12}, {-0.5f, 5}, {-0.05f, 0}}) {
        go->transform()->set_position({3, 1, z});
        fx->transform()->set_position({0, 0, z});
        e.Frame(kFrame);
        EXPECT_EQ(sprite->sortingOrder, order) << z;
        EXPECT_EQ(particles->sortingOrder, order) << z;
    }
}

TEST_F(SmallComponentsTest, ColoredBarTintsTheFillByTheSlidersValue) {
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<Canvas>();
    RectTransform* bar = RectTransform::Create("Bar", canvas);
    RectTransform* fill = RectTransform::Create("Fill", bar);
    Image* fillImage = fill->gameObject()->AddComponent<Image>();
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    auto* colored = bar->gameObject()->AddComponent<ColoredBar>();
    // ColoredBar is given nothing but its gradient, so it has to find the slider and the fill
    // image by itself. At 0.25 the colour is a quarter of the way from red to green: red 0.75,
    // green 0.25.
    colored->ColorRange.keys = {{0.0f, Color(1, 0, 0, 1)}, {1.0f, Color(0, 1, 0, 1)}};
    slider->set_value(0.25f);
    e.Frame(kFrame);
    EXPECT_NEAR(fillImage->color.r, 0.75f, 1e-4f);
    EXPECT_NEAR(fillImage->color.g, 0.25f, 1e-4f);
    slider->set_value(1.0f);
    e.Frame(kFrame);
    EXPECT_EQ(fillImage->color, Color(0, 1, 0, 1));
}

TEST_F(SmallComponentsTest, RotateAroundSwingsOrCirclesAndAZeroSwingStaysStill) {
    // The defaults swing between 20 and 90 degrees, 1.4 s for a full swing.
    EXPECT_FLOAT_EQ(rotateAround::SwingAngle(0.0f, 20, 70), 20.0f);
    // The last argument is the width of the swing, not its far end: 70 on top of 20 gives 90. The
    // first argument runs up that width and back, so 35 gives 55, 70 gives 90 and 140 is back at
    // 20.
    EXPECT_FLOAT_EQ(rotateAround::SwingAngle(0.7f * 100, 20, 70), 90.0f);
    EXPECT_FLOAT_EQ(rotateAround::SwingAngle(1.4f * 100, 20, 70), 20.0f);
    EXPECT_FLOAT_EQ(rotateAround::SwingAngle(0.35f * 100, 20, 70), 55.0f);
    EXPECT_FLOAT_EQ(rotateAround::SwingAngle(123.0f, 20, 0), 20.0f);  // no range: no NaN

    GameObject* pivot = GameObject::Create("Pivot");
    pivot->transform()->set_position({1, 0, 0});
    GameObject* blade = GameObject::Create("Blade");
    blade->transform()->set_position({2, 0, 0});
    auto* spin = pivot->AddComponent<rotateAround>();
    spin->axis = {0, 1, 0};
    spin->speed = 90.0f;
    spin->gO = {blade};
    // 90 degrees a second for one second takes the blade from one unit beside the pivot on x to
    // one unit off it on z. The absolute value leaves the direction of turn open.
    Seconds(1.0);  // a quarter turn around the pivot
    const Vector3 p = blade->transform()->position();
    EXPECT_NEAR(p.x, 1.0f, 1e-3f);
    EXPECT_NEAR(std::fabs(p.z), 1.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);

    spin->rotateContinuously = false;
    // A swing of zero width must rest at its starting angle of 20 degrees and not turn the
    // rotation into NaN.
    spin->maxAngle = 0.0f;
    e.Frame(kFrame);
    const Vector3 euler = blade->transform()->eulerAngles();
    EXPECT_FALSE(std::isnan(euler.y));
    EXPECT_NEAR(euler.y, 20.0f, 1e-3f);
}

TEST_F(SmallComponentsTest, RectSizeCopiedAtCreationAndAMovingAverage) {
    RectTransform* a = RectTransform::Create("A");
    a->set_sizeDelta({320, 48});
    RectTransform* b = RectTransform::Create("B");
    GameObject* go = GameObject::Create("Copy");
    go->SetActive(false);
    auto* copy = go->AddComponent<getRectsetRect>();
    copy->getRT = a;
    copy->setRT = b;
    // The size is copied as the object becomes active, before a frame runs, so both rectangles
    // must be assigned by then.
    go->SetActive(true);
    EXPECT_EQ(b->sizeDelta(), Vector2(320, 48));

    // Room for three values: the 10 pushes out the 1, and (2 + 3 + 10) / 3 is 5. After Clear the
    // single 4 averages to 4, so the sum is divided by the values held and not by the capacity.
    Average<float> f(3);
    for (float x : {1.0f, 2.0f, 3.0f, 10.0f}) f.AddElement(x);
    EXPECT_FLOAT_EQ(f.GetAverage(), 5.0f);
    f.Clear();
    f.AddElement(4.0f);
    EXPECT_FLOAT_EQ(f.GetAverage(), 4.0f);
    Average<Vector3> v(2);
    v.AddElement({1, 2, 3});
    v.AddElement({3, 4, 5});
    v.AddElement({5, 6, 7});
    EXPECT_EQ(v.GetAverage(), Vector3(4, 5, 6));
    // Two values in a window of five are divided by two: (3 / 2, 4 / 2).
    Average<Vector2> w(5);
    w.AddElement({1, 1});
    w.AddElement({2, 3});
    EXPECT_EQ(w.GetAverage(), Vector2(1.5f, 2));
    // An element type without averaging support yields 0 and logs an error, even though a value
    // was added.
    Average<int> unsupported(2);
    unsupported.AddElement(3);
    EXPECT_EQ(unsupported.GetAverage(), 0);
    EXPECT_TRUE(log.Has(LogType::Error, "not supported for average!"));
}
