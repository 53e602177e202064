/*
 * Checks coroutines that a component starts, and the seeded random numbers. A routine runs up to
 * its first wait inside StartCoroutine; after that the engine's scheduler resumes it from Frame
 * once its wait is over. The routines write to a log, so a test can advance time in steps of 0.02
 * s and see how far each has come. Further tests stop routines by handle, from inside, by
 * switching the object off or by destroying it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/detail/EngineInternals.h"

using namespace engine;

namespace {

// Has no behaviour of its own; it only owns the routines and delayed calls, which end with it.
class Host : public Behaviour {};

// One entry after each suspension, so the log's last line tells which wait has been passed.
Routine Steps(std::vector<std::string>* log, float seconds) {
    log->push_back("first");
    co_await WaitForSeconds{seconds};
    log->push_back("after-wait");
    co_await NextFrame{};
    log->push_back("next-frame");
}

Routine RealSteps(std::vector<std::string>* log, float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    log->push_back("real");
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child-start");
    co_await WaitForSeconds{0.1f};
    log->push_back("child-end");
}

// Awaiting another routine suspends this one until the child has run to its end, its own waits
// included.
Routine Parent(std::vector<std::string>* log) {
    co_await Child(log);
    log->push_back("parent-after-child");
}

// Members are built in this order: the engine must exist before the host object is created in it,
// and the log is destroyed after the engine.
struct Fixture : ::testing::Test {
    std::vector<std::string> log;
    Engine e;
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    void Frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) e.Frame(dt);
    }
};

}  // namespace

TEST_F(Fixture, FirstStepRunsInsideTheCallThenWaitsGameTime) {
    host->StartCoroutine(Steps(&log, 0.1f));
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    Frames(4);  // 0.08 s
    EXPECT_EQ(log.size(), 1u);
    Frames(1);  // 0.10 s
    EXPECT_EQ(log.back(), "after-wait");
    Frames(1);
    EXPECT_EQ(log.back(), "next-frame");
}

TEST_F(Fixture, TimeScaleZeroHaltsGameTimeButNotRealTime) {
    host->StartCoroutine(Steps(&log, 0.1f));
    host->StartCoroutine(RealSteps(&log, 0.1f));
    // Set after both routines have begun, so both are already waiting. The 20 frames are 0.4 s of
    // unscaled time, enough for the real wait, while game time stands still.
    Time::set_timeScale(0.0f);
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "real"}));
    Time::set_timeScale(1.0f);
    Frames(6);
    // Index 2 is the entry after "first" and "real": the halted wait went on once time ran again,
    // 6 * 0.02 = 0.12 s being enough for its 0.1 s.
    EXPECT_EQ(log.at(2), "after-wait");
}

TEST_F(Fixture, DeactivationStopsRoutinesButNotDelayedCalls) {
    host->StartCoroutine(Steps(&log, 0.1f));
    int called = 0;
    host->Invoke([&] { ++called; }, 0.1f);
    host->gameObject()->SetActive(false);
    Frames(10);
    // Switching on again must not revive the stopped routine: after 0.2 s more the log still holds
    // only its first entry.
    host->gameObject()->SetActive(true);
    Frames(10);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_EQ(called, 1);
}

TEST_F(Fixture, DestroyStopsEverything) {
    int called = 0;
    host->StartCoroutine(Steps(&log, 0.1f));
    host->InvokeRepeating([&] { ++called; }, 0.02f, 0.02f);
    Frames(3);
    EXPECT_GE(called, 1);
    int before = called;
    Destroy(host->gameObject());
    Frames(10);
    // Destroy takes effect when a frame ends, so one more repeat may still come in that frame, but
    // none later.
    EXPECT_LE(called, before + 1);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(engine::detail::EngineInternals::Routines(e).activeCount(), 0u);
}

TEST_F(Fixture, ARoutineCanWaitForAnother) {
    host->StartCoroutine(Parent(&log));
    EXPECT_EQ(log, std::vector<std::string>{"child-start"});
    // Five frames of 0.02 s make up the child's 0.1 s; the next one leaves the parent time to
    // resume.
    Frames(5);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"child-start", "child-end", "parent-after-child"}));
}

TEST_F(Fixture, StopCoroutineAndStopFromInside) {
    Coroutine c = host->StartCoroutine(Steps(&log, 0.05f));
    EXPECT_TRUE(c.IsRunning());
    host->StopCoroutine(c);
    // The handle reports the stop at once, without waiting for a frame.
    EXPECT_FALSE(c.IsRunning());
    Frames(10);
    EXPECT_EQ(log.size(), 1u);

    // A routine that stops its own component's routines ends where it stands.
    auto selfStop = [](Host* h, std::vector<std::string>* l) -> Routine {
        co_await NextFrame{};
        // Doesn't cut off the step that is running: the line below still executes, and the routine
        // ends at its next co_await.
        h->StopAllCoroutines();
        l->push_back("still-in-step");
        co_await NextFrame{};
        l->push_back("never");
    };
    host->StartCoroutine(selfStop(host, &log));
    Frames(5);
    EXPECT_EQ(log.back(), "still-in-step");
}

// Routines that end leave holes in the scheduler's list, which it closes up now and then: the
// ones still running must keep running, in start order, and stopping one stops that one only.
TEST_F(Fixture, StoppingSomeRoutinesLeavesTheOthersRunningInOrder) {
    // Nothing is captured: parameters are kept in the coroutine's own frame, whereas captures
    // would live in the lambda object.
    auto count = [](std::vector<int>* seen, int id) -> Routine {
        while (true) {
            co_await NextFrame{};
            seen->push_back(id);
        }
    };
    std::vector<int> seen;
    std::vector<Coroutine> all;
    // The id equals the index in the list, so all[17] is the routine that writes 17.
    for (int i = 0; i < 24; ++i) all.push_back(host->StartCoroutine(count(&seen, i)));
    // Stops the even ones, leaving a hole at every second place; the frames that follow let the
    // scheduler run over them.
    for (int i = 0; i < 24; i += 2) host->StopCoroutine(all[static_cast<size_t>(i)]);
    Frames(2);
    seen.clear();
    // Stops 1, 3, 5, 7, 9 and 11 as well, so only the six odd ids from 13 to 23 remain.
    for (int i = 1; i < 12; i += 2) host->StopCoroutine(all[static_cast<size_t>(i)]);
    Frames(1);
    EXPECT_EQ(seen, (std::vector<int>{13, 15, 17, 19, 21, 23}));
    // The handle was made before the list had holes and must still point to its own routine, not
    // to whichever took its place.
    host->StopCoroutine(all[17]);
    seen.clear();
    Frames(1);
    EXPECT_EQ(seen, (std::vector<int>{13, 15, 19, 21, 23}));
    EXPECT_FALSE(all[17].IsRunning());
    EXPECT_TRUE(all[19].IsRunning());
    EXPECT_EQ(engine::detail::EngineInternals::Routines(e).activeCount(), 5u);
}

TEST_F(Fixture, EndOfFrameRunsInTheSameFrame) {
    auto r = [](std::vector<std::string>* l) -> Routine {
        co_await EndOfFrame{};
        l->push_back("end-" + std::to_string(Time::frameCount()));
    };
    // Moves the count to 1 first, so the routine, started between frames, has to finish in frame
    // 2, the very next one.
    Frames(1);
    host->StartCoroutine(r(&log));
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"end-2"});
}

TEST(Random, SeededSequencesRepeatAndRangesHoldTheirBounds) {
    Random::InitState(42);
    std::vector<float> a;
    for (int i = 0; i < 5; ++i) a.push_back(Random::value());
    Random::InitState(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::value(), a[static_cast<size_t>(i)]);

    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        // For whole numbers the upper bound is left out, so only 0, 1 and 2 may come; for floats
        // below, the upper bound itself is allowed.
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    // The lower bound must be reachable; missing it in 2000 draws from three values is practically
    // impossible.
    EXPECT_TRUE(sawLow);
    // An empty range gives back its bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}
