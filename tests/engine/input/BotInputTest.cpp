/*
 * Tests the simulated player, which feeds key and pad events to the engine as a person's devices
 * would. The first test lets a bot steer a runner while the run is recorded, then replays the
 * recording in a scene without the bot and compares a text summary of both end states. The second
 * drives the bot by hand, counting the events it sends and following its pad through plugging,
 * unplugging, loss of focus and the bot's own end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "InputTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/BotInput.h"
#include "engine/input/GamepadRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Walks with the D key or any pad's stick, counts E taps and south presses.
class Runner : public Behaviour {
public:
    int taps = 0;
    int presses = 0;
    // Compared with taps at the end: the two are equal only if each tap lasts one frame.
    int framesHeldE = 0;
    void Update() override {
        Vector3 step;
        if (Input::GetKey(KeyCode::D)) step.x += 1.0f;
        for (const Gamepad& g : GamepadRegistry::Current().devices()) {
            step += Vector3{g.leftStick().x, 0, g.leftStick().y};
            if (g.WasPressedThisFrame(GamepadButton::South)) ++presses;
        }
        if (Input::GetKeyDown(KeyCode::E)) ++taps;
        if (Input::GetKey(KeyCode::E)) ++framesHeldE;
        // Draws one random number per frame, so the position depends on the seed and on the number
        // of draws as well as on the input. A replay that differs in any of these ends at another
        // x.
        transform()->Translate(step * Time::deltaTime() * (1.0f + Random::value()));
    }
};

// Plays the runner from what it sees: right with the key until x passes 1, then back and up
// with its pad, tapping and pressing on the way; it pulls its pad out for a while.
class RunnerBot : public Behaviour {
public:
    std::unique_ptr<BotInput> bot;
    // BuildTrack fills this in through the pointer AddComponent returns, so Awake leaves it alone
    // and only Update reads it.
    Ref<Runner> runner;
    void Awake() override { bot = std::make_unique<BotInput>(Engine::Current(), "Runner Bot"); }
    void Update() override {
        const long long f = Time::frameCount();
        const float x = runner->transform()->position().x;
        // Depends on the runner's position, so the key's timing isn't fixed in advance; a replay
        // has to take it from the recording.
        bot->SetKey(KeyCode::D, x < 1.0f && f < 150);
        if (f % 17 == 0) bot->Tap(KeyCode::E);
        if (f == 20) bot->PlugPad();
        if (f == 90) bot->UnplugPad();
        // The pad is away from frame 90 to 109, so the south press due at frame 100 is left out,
        // while those at 25, 50, 75 and 125 are made.
        if (f == 110) bot->PlugPad();
        if (bot->padPlugged()) {
            // Past 0.5 the stick pulls back while D may still push forward: 1.0 - 0.6 leaves 0.4
            // to the right until x reaches 1.
            bot->SetStick(x > 0.5f ? Vector2{-0.6f, 0.4f} : Vector2{0.2f, 0.0f});
            if (f % 25 == 0) bot->Tap(GamepadButton::South);
        }
    }
};

void BuildTrack(Scene&, bool withBot) {
    GameObject* runner = GameObject::Create("Runner");
    Runner* r = runner->AddComponent<Runner>();
    // Without the bot nothing in the scene makes input, so the runner can move only by what the
    // replay delivers.
    if (!withBot) return;
    GameObject::Create("Bot")->AddComponent<RunnerBot>()->runner = Ref<Runner>(r);
}

std::string Summary() {
    const Runner* r = FindObjectOfType<Runner>();
    Vector3 p = r->transform()->position();
    char buf[200];
    // The last value is a fresh draw, which shows whether the generators of both runs stand at the
    // same point. It also advances the generator, so call this once per run.
    std::snprintf(buf, sizeof buf, "x %.6f z %.6f taps %d presses %d heldE %d random %.6f", p.x,
                  p.z, r->taps, r->presses, r->framesHeldE, Random::value());
    return buf;
}

constexpr int kFrames = 200;

}  // namespace

TEST(BotInput, ABotRunRecordedReplaysWithoutTheBotToTheSameState) {
    // Both runs go the program's way: its headless backend records (--record) and replays
    // (--replay, without the bot).
    TempDir scratch("bot");
    engine::BackendOptions options;
    options.record = scratch / "bot_input_run.txt";
    options.seed = 99;
    options.scene = "Track";
    std::string played;
    {
        // There is no such call before the replay, whose backend must report the recorded 99
        // although its options say 1.
        Random::InitState(options.seed);
        HeadlessRun run(options, false);
        ASSERT_TRUE(run.ok()) << run.error;
        run.engine.RegisterScene("Track", [](Scene& s) { BuildTrack(s, true); });
        ASSERT_TRUE(run.Load("Track"));
        run.Frames(kFrames);
        // Taken inside the block, while the run's engine and scene still exist. The block's end
        // also closes this run before the next one opens its recording.
        played = Summary();
        const Runner* r = FindObjectOfType<Runner>();
        // 200 / 17 is 11: the taps fall on frames 17, 34 and so on up to 187.
        EXPECT_EQ(r->taps, kFrames / 17);
        EXPECT_EQ(r->framesHeldE, r->taps) << "a tap is held for exactly one frame";
        EXPECT_GE(r->presses, 4);
        EXPECT_GT(r->transform()->position().z, 0.1f) << "the pad's stick moved it";
    }
    engine::BackendOptions again;
    again.replay = options.record;
    again.seed = 1;  // the recording's seed wins
    again.scene = "Track";
    std::string replayed;
    {
        HeadlessRun run(again, false);
        ASSERT_TRUE(run.ok()) << run.error;
        EXPECT_EQ(run.backend->seed(), 99u);
        run.engine.RegisterScene("Track", [](Scene& s) { BuildTrack(s, false); });
        ASSERT_TRUE(run.Load("Track"));
        run.PlayReplay();
        EXPECT_EQ(run.engine.time().frameCount, kFrames);
        EXPECT_EQ(FindObjectOfType<RunnerBot>(), nullptr);
        replayed = Summary();
    }
    EXPECT_EQ(replayed, played);
}

TEST(BotInput, SendsOnlyChangesAndItsPadComesBackAsTheSameDevice) {
    LogCapture log;
    Engine e;
    GamepadRegistry& reg = GamepadRegistry::Of(e);
    int events = 0;
    // Counts events as they are delivered, before any frame runs, so calls that change nothing
    // show up as a missing count.
    InputFeed::Of(e).AddObserver([&](long long, const InputEvent&) { ++events; });
    {
        BotInput bot(e, "P1");
        bot.SetStick({1, 0});  // no pad yet: one warning, nothing sent
        bot.Press(GamepadButton::South);
        EXPECT_EQ(events, 0);
        EXPECT_EQ(log.Count("P1: moving a stick needs the bot's pad plugged in first"), 1);
        EXPECT_EQ(log.Count(LogType::Warning), 1);

        Gamepad pad = bot.PlugPad();
        bot.SetStick({2.0f, -0.25f});  // clamped to 1
        // The comparison has to use the clamped value: against the raw 2.0 this would look like a
        // change and send another event.
        bot.SetStick({1.0f, -0.25f});  // the same again: nothing new
        bot.Hold(KeyCode::A);
        bot.Hold(KeyCode::A);
        EXPECT_EQ(events, 4);  // plug, x, y, key
        e.Frame(kStep);
        ASSERT_EQ(reg.devices().size(), 1u);
        EXPECT_EQ(reg.devices()[0], pad);
        EXPECT_EQ(pad.leftStick(), Vector2(1.0f, -0.25f));
        EXPECT_TRUE(Input::GetKey(KeyCode::A));

        bot.UnplugPad();
        e.Frame(kStep);
        EXPECT_FALSE(pad.connected());
        EXPECT_EQ(pad.leftStick(), Vector2(0, 0));
        EXPECT_EQ(bot.PlugPad(), pad) << "the same device, id and handle";
        e.Frame(kStep);
        EXPECT_TRUE(pad.connected());
        EXPECT_EQ(pad.leftStick(), Vector2(0, 0)) << "a replugged pad starts at rest";
        bot.Press(GamepadButton::East);
        e.Frame(kStep);
        EXPECT_TRUE(pad.IsPressed(GamepadButton::East));

        // The window loses the focus: everything is let go, and the bot can press again.
        InputFeed::Of(e).Deliver(InputEvent::FocusChange(false));
        InputFeed::Of(e).Deliver(InputEvent::FocusChange(true));
        e.Frame(kStep);
        EXPECT_FALSE(Input::GetKey(KeyCode::A));
        EXPECT_FALSE(pad.IsPressed(GamepadButton::East));
        // The bot still had A down when the focus went. Unless it forgets that, this call looks
        // like no change and sends nothing.
        bot.Hold(KeyCode::A);
        bot.Press(GamepadButton::East);
        e.Frame(kStep);
        EXPECT_TRUE(Input::GetKey(KeyCode::A));
        EXPECT_TRUE(pad.IsPressed(GamepadButton::East));
    }
    // Gone: what it held is released and its pad unplugged.
    e.Frame(kStep);
    // The engine outlives the inner block, so this frame can take in what the bot's destructor
    // sent.
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(reg.devices().empty());
}
