/*
 * Steps a real engine frame by frame and reads back what an animation manager has done to panels
 * and labels. The base fixture owns the log, the engine, a canvas and a manager; a second one
 * builds on it and samples a label after each frame of a running count. Slides report through two
 * static flags, one for opening and one for closing, which the tests both wait on and reset.
 * Slides run on real frame time and counts on scaled game time, so a pause affects the two
 * differently.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/UIAnimationManager.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A canvas with full-screen panels and the scene's animation manager, stepped at 60 frames a
// second.
class UIAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flags are static and outlive the scene, so each test begins with both down whatever
        // the one before left in them.
        UIAnimationManager::EnableAnimationRunning = false;
        UIAnimationManager::DisableAnimationRunning = false;
        canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<Canvas>();
        man = GameObject::Create("UIAnimationManager")->AddComponent<UIAnimationManager>();
        Frames(1);  // the manager starts
    }

    RectTransform* Panel(const std::string& name, bool active) {
        RectTransform* rt = RectTransform::Create(name, canvas);
        rt->Stretch();
        rt->gameObject()->SetActive(active);
        return rt;
    }
    Text* Label() {
        RectTransform* rt = RectTransform::Create("Number", canvas);
        return rt->gameObject()->AddComponent<Text>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(kFrame);
    }
    // Frames until the flag drops (at most `limit`).
    int FramesWhile(const bool& flag, int limit = 200) {
        int n = 0;
        // The flag is taken by reference, so each pass rereads the static that the frame may have
        // changed. One that stays up ends the loop at the limit, far from the 20 that callers
        // expect.
        while (flag && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
    static float Y(RectTransform* rt) { return rt->anchoredPosition().y; }

    LogCapture log;
    Engine e;
    RectTransform* canvas = nullptr;
    UIAnimationManager* man = nullptr;
};

TEST_F(UIAnimationTest, OpeningDropsInOverAThirdOfASecondAndASecondOpenIsDropped) {
    RectTransform* a = Panel("A", false);
    RectTransform* b = Panel("B", false);
    b->set_anchoredPosition({5, 5});

    man->EnableUIObject(a->gameObject());
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_TRUE(UIAnimationManager::EnableAnimationRunning);
    EXPECT_TRUE(man->IsOpening(a->gameObject()));
    // Each step at 60 Hz covers 3/60 of the 1080 units, that is 54, so the panel stands at 1026
    // before a frame has passed.
    EXPECT_NEAR(Y(a), 1080.0f * (1.0f - 3.0f / 60.0f), 0.01f);  // the first step runs at once

    man->EnableUIObject(b->gameObject());  // dropped, not queued
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->anchoredPosition(), Vector2(5, 5));

    std::vector<float> ys{Y(a)};
    int frames = 0;
    while (UIAnimationManager::EnableAnimationRunning && frames < 100) {
        Frames(1);
        ++frames;
        ys.push_back(Y(a));
        // Ten frames plus the step made inside the call are eleven steps: 1080 x (1 - 0.55) = 486.
        if (frames == 10) {
            EXPECT_NEAR(Y(a), 1080.0f * (1.0f - 11 * 3.0f / 60.0f), 0.05f);
        }
    }
    // Twenty steps complete the slide and the call has made the first, which leaves about 19
    // frames; the range allows for rounding in the sum.
    EXPECT_GE(frames, 19);
    EXPECT_LE(frames, 21);
    for (size_t i = 1; i < ys.size(); ++i) EXPECT_LE(ys[i], ys[i - 1]);
    EXPECT_EQ(a->anchoredPosition(), Vector2(0, 0));
    EXPECT_FALSE(b->gameObject()->activeSelf());
    Frames(30);
    EXPECT_FALSE(b->gameObject()->activeSelf());  // nothing was queued

    man->EnableUIObject(b->gameObject());  // after the slide it works
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_NEAR(FramesWhile(UIAnimationManager::EnableAnimationRunning), 20, 1);
    EXPECT_EQ(b->anchoredPosition(), Vector2(0, 0));
}

TEST_F(UIAnimationTest, APanelSwitchRunsBothSlidesButNotTwoClosings) {
    RectTransform* results = Panel("Results", true);
    RectTransform* menu = Panel("Menu", false);
    RectTransform* other = Panel("Other", true);

    // Opening and closing have a flag each, so one slide of each kind can overlap.
    man->DisableUIObject(results->gameObject());
    man->EnableUIObject(menu->gameObject());
    man->DisableUIObject(other->gameObject());  // a second closing: dropped
    EXPECT_TRUE(UIAnimationManager::EnableAnimationRunning);
    EXPECT_TRUE(UIAnimationManager::DisableAnimationRunning);
    EXPECT_TRUE(man->IsClosing(results->gameObject()));
    EXPECT_FALSE(man->IsClosing(other->gameObject()));

    // Ten or eleven steps of 54 put the menu between 540 and 486, and the results between -540 and
    // -594 at the same rate; the bounds are loose enough for either count.
    Frames(10);
    EXPECT_LT(Y(results), -400.0f);  // on its way down
    EXPECT_GT(Y(results), -800.0f);
    EXPECT_GT(Y(menu), 300.0f);      // on its way down from above
    EXPECT_LT(Y(menu), 700.0f);
    EXPECT_TRUE(results->gameObject()->activeSelf());

    Frames(12);
    EXPECT_FALSE(UIAnimationManager::EnableAnimationRunning);
    EXPECT_FALSE(UIAnimationManager::DisableAnimationRunning);
    EXPECT_FALSE(results->gameObject()->activeSelf());
    EXPECT_EQ(results->anchoredPosition(), Vector2(0, -1080));
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_EQ(menu->anchoredPosition(), Vector2(0, 0));
    EXPECT_TRUE(other->gameObject()->activeSelf());
    EXPECT_EQ(other->anchoredPosition(), Vector2(0, 0));
}

TEST_F(UIAnimationTest, SlidesGoByRealFrameTimeAndNeverLeaveAFlagBehind) {
    // A panel that opens as the game pauses still arrives.
    RectTransform* a = Panel("A", false);
    man->EnableUIObject(a->gameObject());
    // A slide on scaled time would get zero-length steps from here on, and its flag would stay up
    // until the 200-frame limit.
    Time::set_timeScale(0.0f);
    EXPECT_NEAR(FramesWhile(UIAnimationManager::EnableAnimationRunning), 20, 1);
    EXPECT_EQ(a->anchoredPosition(), Vector2(0, 0));
    Time::set_timeScale(1.0f);

    // A panel removed mid-slide ends it.
    man->DisableUIObject(a->gameObject());
    Frames(3);
    Destroy(a->gameObject());
    Frames(2);
    EXPECT_FALSE(UIAnimationManager::DisableAnimationRunning);

    // So does deactivating the manager.
    RectTransform* b = Panel("B", false);
    man->EnableUIObject(b->gameObject());
    Frames(3);
    man->gameObject()->SetActive(false);
    EXPECT_FALSE(UIAnimationManager::EnableAnimationRunning);

    // A new scene's manager starts with both flags clear.
    UIAnimationManager::EnableAnimationRunning = true;
    UIAnimationManager::DisableAnimationRunning = true;
    GameObject::Create("Next")->AddComponent<UIAnimationManager>();
    Frames(1);
    EXPECT_FALSE(UIAnimationManager::EnableAnimationRunning);
    EXPECT_FALSE(UIAnimationManager::DisableAnimationRunning);

    // It keeps a slide that it was asked for before its first frame.
    auto* early = GameObject::Create("Early")->AddComponent<UIAnimationManager>();
    RectTransform* c = Panel("C", false);
    // This raises the flag before the manager has started. The clearing at its start must then
    // spare a slide of its own, or the flag would be down while the panel still moves.
    early->EnableUIObject(c->gameObject());
    Frames(1);
    EXPECT_TRUE(UIAnimationManager::EnableAnimationRunning);
    EXPECT_TRUE(early->IsOpening(c->gameObject()));
}

// What the label showed, frame by frame, from the call on.
struct Shown {
    double at;  // game seconds since the call
    std::string text;
};

class CountUpTest : public UIAnimationTest {
protected:
    // Entry 0 is the text as the call left it and entry i the text after frame i, so a frame
    // number indexes the list directly. perFrame runs before its frame, so a key pressed there can
    // be seen in that same frame. Sampling stops with the frame in which the count ends, so the
    // last entry also tells how long it took.
    std::vector<Shown> Run(Coroutine count, Text* label, int frames,
                           const std::function<void(int)>& perFrame = {}) {
        const double t0 = Time::timeAsDouble();
        std::vector<Shown> out{{0.0, label->text}};
        for (int i = 1; i <= frames && count.IsRunning(); ++i) {
            if (perFrame) perFrame(i);
            Frames(1);
            out.push_back({Time::timeAsDouble() - t0, label->text});
        }
        return out;
    }
    // The -1 for a text that was not shown would pass an upper bound on its own, so callers pair
    // it with a lower one or a distance.
    static double FirstTime(const std::vector<Shown>& seen, const std::string& text) {
        for (const auto& s : seen) {
            if (s.text == text) return s.at;
        }
        return -1.0;
    }
    static std::vector<std::string> Distinct(const std::vector<Shown>& seen) {
        std::vector<std::string> out;
        for (const auto& s : seen) {
            if (out.empty() || out.back() != s.text) out.push_back(s.text);
        }
        return out;
    }
};

TEST_F(CountUpTest, CountsEveryNumberOnTimeAfterItsDelay) {
    Text* label = Label();
    Coroutine count = man->CountNumberTextUp(label, 0, 50, 1.0f, 0.5f);
    std::vector<Shown> seen = Run(count, label, 200);

    std::vector<std::string> expected;
    for (int i = 0; i <= 50; ++i) expected.push_back(std::to_string(i));
    // A step of 0.02 s is longer than a frame of about 0.0167 s, so each number stays for at least
    // one sample and none may be missing.
    EXPECT_EQ(Distinct(seen), expected);
    for (const auto& s : seen) {
        if (s.at < 0.5 - 1e-6) {
            EXPECT_EQ(s.text, "0") << s.at;
        }
    }
    EXPECT_NEAR(FirstTime(seen, "1"), 0.5, kFrame + 1e-6);
    // Steps of 0.02 s: 50 shows at 0.5 + 49 x 0.02, and the count is over a step later.
    EXPECT_GE(FirstTime(seen, "50"), 1.48 - 1e-6);
    EXPECT_LE(FirstTime(seen, "50"), 1.48 + kFrame + 1e-6);
    EXPECT_FALSE(count.IsRunning());
    EXPECT_LE(seen.back().at, 1.5 + 2 * kFrame + 1e-6);
}

TEST_F(CountUpTest, KeepsItsTimeWhenStepsAreShorterThanFrames) {
    Text* label = Label();
    Coroutine count = man->CountNumberTextUp(label, 100, 1100, 1.0f, 0.0f);
    std::vector<Shown> seen = Run(count, label, 200);
    // Steps of 0.001 s mean 16 or 17 numbers to a frame; one number a frame would take over 16
    // seconds. With no delay the first step is due at 0, so 1100 is due at 999 x 0.001 = 0.999.
    EXPECT_LE(FirstTime(seen, "1100"), 1.0 + kFrame + 1e-6);
    EXPECT_GE(FirstTime(seen, "1100"), 1.0 - 0.001 - 1e-6);
    // Never down, never past the end.
    int last = 100;
    for (const auto& s : seen) {
        int v = std::stoi(s.text);
        EXPECT_GE(v, last);
        EXPECT_LE(v, 1100);
        last = v;
    }
}

TEST_F(CountUpTest, AHeldKeyFinishesTheCountAtTheNextStep) {
    Text* label = Label();
    Coroutine count = man->CountNumberTextUp(label, 0, 50, 1.0f, 0.5f);
    std::vector<Shown> seen = Run(count, label, 200, [](int frame) {
        if (frame == 48) InputState::Current().SetKey(KeyCode::Space, true);  // about 0.8 s
    });
    InputState::Current().SetKey(KeyCode::Space, false);
    const double pressed = 48 * kFrame;
    const double fifty = FirstTime(seen, "50");
    EXPECT_GT(fifty, pressed);
    EXPECT_LE(fifty, pressed + 0.02 + kFrame + 1e-6);
    // Entry 47 is the last before the press: 47/60 - 0.5 is about 0.283 s, or 14 whole steps after
    // the first, so it reads about 15.
    EXPECT_LT(std::stoi(seen[47].text), 20);  // it was well short of the end before
    EXPECT_FALSE(count.IsRunning());
}

TEST_F(CountUpTest, EqualEndsShowTheNumberAndAPausedGameHoldsTheCount) {
    Text* label = Label();
    Coroutine same = man->CountNumberTextUp(label, 7, 7, 1.0f, 0.5f);
    EXPECT_EQ(label->text, "7");
    std::vector<Shown> seen = Run(same, label, 100);
    EXPECT_EQ(Distinct(seen), std::vector<std::string>{"7"});
    EXPECT_FALSE(same.IsRunning());
    // Just the delay is waited for; with no numbers to step through, the one-second duration adds
    // nothing.
    EXPECT_LE(seen.back().at, 0.5 + 2 * kFrame + 1e-6);

    Text* held = Label();
    Coroutine count = man->CountNumberTextUp(held, 0, 10, 1.0f, 0.0f);
    // Half a second into steps of 0.1 s the count is partway, so a change during the pause would
    // show. The 120 frames held are twice the time the whole count needs.
    Frames(30);
    const std::string before = held->text;
    Time::set_timeScale(0.0f);
    Frames(120);
    EXPECT_EQ(held->text, before);
    Time::set_timeScale(1.0f);
    Frames(60);
    EXPECT_EQ(held->text, "10");
    EXPECT_FALSE(count.IsRunning());
}

TEST_F(CountUpTest, AnEndBelowTheStartShowsTheEndInsteadOfCountingForever) {
    Text* label = Label();
    Coroutine count = man->CountNumberTextUp(label, 30, 10, 1.0f, 0.0f);
    // The end is written during the call. Stepping upwards from 30 would not meet 10, so the count
    // has to finish without stepping.
    EXPECT_EQ(label->text, "10");
    Frames(3);
    EXPECT_FALSE(count.IsRunning());
    EXPECT_TRUE(log.Has(LogType::Warning, "count from 30 up to 10"));
}

}  // namespace
