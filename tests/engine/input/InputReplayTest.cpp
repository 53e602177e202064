/*
 * Proves that a recorded run can be played back to the same end state, first inside the process
 * and then through the program's command line. A small physics arena turns input and random
 * numbers into positions, coins and flags; a run of it is recorded to a file, the file is loaded
 * into a fresh Engine with the same seed, and text summaries of both are compared. The match rests
 * on the same seed, the same scene, the same frame length and events that arrive in the same
 * frames. The text format and its error messages are tested on their own as well.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "InputTestSupport.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/GamepadRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputRecording.h"
#include "engine/input/TouchJoystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// A file that can't be opened gives an empty string, which then fails the text searches of the
// caller.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A small arena that reacts to every kind of input, with routines and random numbers.
class Walker : public Behaviour {
public:
    int coins = 0;
    // Adds the number of touches in each frame, so one finger that stays down for ten frames
    // counts ten.
    int taps = 0;
    void Start() override { StartCoroutine(Wander()); }
    void Update() override {
        float dt = Time::deltaTime();
        // One axis is read smoothed and the other raw, so a replay has to get both right.
        Vector3 step{Input::GetAxis("Horizontal"), 0, Input::GetAxisRaw("Vertical")};
        // Pads are also read directly, past the named axes, so the order and state of the device
        // list matter too.
        for (const Gamepad& g : GamepadRegistry::Current().devices()) {
            step += Vector3{g.leftStick().x, 0, g.leftStick().y};
            if (g.WasPressedThisFrame(GamepadButton::South)) Drop();
        }
        // The null check lets the walker run in a scene without a stick.
        if (auto* stick = GameObject::Find("Stick")) {
            Vector2 d = stick->GetComponent<TouchJoystick>()->Direction();
            step += Vector3{d.x, 0, d.y};
        }
        // The walker is a physics body: walls stop it and the pond sees it come and go.
        (void)dt;
        GetComponent<Rigidbody>()->set_velocity(step * 3.0f);
        if (Input::GetKeyDown(KeyCode::Space) || Input::GetButtonDown("Fire1")) Drop();
        // Pixels become world units at 100 to 1: a click at (320, 200) sets a flag at (3.2, 0, 2).
        if (Input::GetMouseButtonDown(0)) {
            Vector3 m = Input::mousePosition();
            GameObject::Create("Flag")->transform()->set_position({m.x / 100.0f, 0, m.y / 100.0f});
        }
        taps += Input::touchCount();
    }
    // Each round draws a waiting time and then either one number for coins or two for a step. How
    // many are drawn thus depends on whether E is held when the wait ends, so an event that is
    // replayed a frame off can shift the random numbers of the whole rest of the run.
    Routine Wander() {
        while (true) {
            co_await WaitForSeconds{Random::Range(0.05f, 0.3f)};
            if (Input::GetKey(KeyCode::E)) {
                coins += Random::Range(1, 4);
            } else {
                transform()->Translate({Random::Range(-0.2f, 0.2f), 0, Random::Range(-0.2f, 0.2f)});
            }
        }
    }
    // Takes two random numbers for each coin. The braces fix the order of the draws from left to
    // right, which plain function arguments would not.
    void Drop() {
        GameObject* coin = GameObject::Create("Coin");
        coin->transform()->set_position(
            transform()->position() +
            Vector3{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)});
    }
};

// Counts the walker's visits.
class Pond : public Behaviour {
public:
    int visits = 0;
    void OnTriggerEnter(Collider*) override { ++visits; }
};

// The wall is solid, while the pond is a trigger: it reports the walker and lets it through. The
// stick is centred on (100, 100), where the touches of the scripted bot land.
void BuildArena(Scene&) {
    GameObject* walker = GameObject::Create("Walker");
    walker->AddComponent<Rigidbody>();
    walker->AddComponent<BoxCollider>()->size = {0.8f, 1.0f, 0.8f};
    walker->AddComponent<Walker>();
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->set_position({1.5f, 0, 0});
    wall->AddComponent<BoxCollider>()->size = {0.5f, 2.0f, 6.0f};
    GameObject* pond = GameObject::Create("Pond");
    pond->transform()->set_position({0, 0, 1.0f});
    auto* water = pond->AddComponent<BoxCollider>();
    water->size = {1.5f, 1.0f, 1.5f};
    water->isTrigger = true;
    pond->AddComponent<Pond>();
    auto* stick = GameObject::Create("Stick")->AddComponent<TouchJoystick>();
    stick->centre = {100, 100};
}

// Everything the arena holds, and the next random number.
std::string Summary(Engine& e) {
    std::string out;
    char buf[160];
    // Names and positions follow the engine's own object order, so a coin or flag created in a
    // different order shows up as a difference too.
    for (const auto& go : e.objects()) {
        Vector3 p = go->transform()->position();
        std::snprintf(buf, sizeof buf, "%s %.6f %.6f\n", go->name.c_str(), p.x, p.z);
        out += buf;
        if (auto* w = go->GetComponent<Walker>())
            out += "coins " + std::to_string(w->coins) + " taps " + std::to_string(w->taps) + "\n";
        if (auto* p = go->GetComponent<Pond>()) out += "visits " + std::to_string(p->visits) + "\n";
    }
    // The next random number differs if one run drew more numbers than the other, even when the
    // positions happen to agree. Reading it moves the generator on, so this is called once, at the
    // end of a run.
    return out + "random " + std::to_string(Random::value()) + "\n";
}

// The seed has to be set before the scene loads and runs, because the walker's routine draws its
// first number as soon as it starts.
void Start(Engine& e, std::uint32_t seed) {
    Random::InitState(seed);
    e.RegisterScene("Arena", BuildArena);
    e.LoadSceneNow("Arena");
}

// A scripted bot: keys, pads with hot-plug, mouse, touch.
void Script(ScriptedInput& in) {
    // The calls needn't be in order of time: the space taps at 20 and 30 come after the release at
    // 60.
    in.PressKey(5, KeyCode::D)
        .ReleaseKey(60, KeyCode::D)
        .TapKey(20, KeyCode::Space, 2)
        .TapKey(30, KeyCode::Space);
    // E is held from 40 to 150, so the walker's routine collects coins in that span and wanders
    // outside it.
    in.PressKey(40, KeyCode::E)
        .ReleaseKey(150, KeyCode::E)
        .PressKey(70, KeyCode::UpArrow)
        .ReleaseKey(90, KeyCode::UpArrow);
    int pad = in.PlugPad(50, "Bot Pad");
    in.MoveStick(55, pad, {0.7f, -0.3f})
        .PressButton(80, pad, GamepadButton::South)
        .ReleaseButton(81, pad, GamepadButton::South);
    // The same pad number comes back after 20 frames, and the press that follows a frame later has
    // to reach it again.
    in.UnplugPad(120, pad).PlugPad(140, pad, "Bot Pad");
    in.PressButton(141, pad, GamepadButton::South);
    in.MoveMouse(100, {320, 200})
        .PressMouseButton(101, 0)
        .ReleaseMouseButton(103, 0)
        .Scroll(104, {0, -1});
    // The finger lands 10 pixels from the stick's centre and then moves on to (40, 30) from it.
    in.TouchDown(160, 0, {110, 100}).TouchMove(165, 0, {140, 130}).TouchUp(180, 0, {140, 130});
    // Focus goes after the last touch and comes back well before the run ends.
    in.LoseFocus(190).GainFocus(195);
}

// 240 frames are four seconds at kStep and leave 45 after the last scripted event.
constexpr int kFrames = 240;
constexpr std::uint32_t kSeed = 20240611;

}  // namespace

TEST(InputReplay, EventsAndRecordingsReadBackAsWritten) {
    using T = InputEvent::Type;
    // The values are picked to be awkward in text: a third, a very small and a long float, and a
    // name with quotes and a backslash. They are compared exactly, so the format has to write
    // enough digits to get the same float back.
    const InputEvent events[] = {
        InputEvent::KeyChange(KeyCode::Joystick1Button0, true),
        InputEvent::KeyChange(KeyCode::Keypad4, false),
        InputEvent::MouseButtonChange(1, true),
        InputEvent::MouseMoveTo({640.5f, -3.25f}),
        InputEvent::ScrollBy({0, -1.0f / 3.0f}),
        InputEvent::FocusChange(false),
        InputEvent::Touch(T::TouchMove, 2, {1e-7f, 12345.678f}),
        InputEvent::PadAdd("Pad \"Pro\" \\ 2", "0300abc", 3),
        InputEvent::PadRemove(3),
        InputEvent::PadButtonChange(2, GamepadButton::DpadLeft, true),
        InputEvent::PadAxisChange(2, GamepadAxis::LeftStickY, -0.1f),
    };
    InputRecording rec;
    rec.seed = 77;
    rec.scene = "Main Menu";
    rec.frames = 90;
    long long frame = 1;
    // Each event is tested alone as a line and then added under a frame number of its own, 1 to
    // 11, which keeps the order rising and below the 90 frames of the run.
    for (const InputEvent& e : events) {
        auto back = ParseInputEvent(FormatInputEvent(e));
        ASSERT_TRUE(back) << FormatInputEvent(e);
        EXPECT_EQ(*back, e) << FormatInputEvent(e);
        rec.events.push_back({frame++, e});
    }
    std::string error;
    auto read = InputRecording::Parse(rec.ToText(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, rec.seed);
    EXPECT_EQ(read->scene, "Main Menu");
    EXPECT_EQ(read->frames, 90);
    EXPECT_EQ(read->events, rec.events);

    struct Bad {
        const char* text;
        const char* error;
    };
    const Bad bad[] = {
        {"", "not an input recording (it is empty)"},
        {"hello\n", "line 1: not an input recording (it must start with \"fizzmarket-input 1\")"},
        {"fizzmarket-input 1\nseed -4\n",
         "line 2: the seed must be a whole number from 0 to 4294967295"},
        {"fizzmarket-input 1\n\n# note\n4 key Nope down\n",
         "line 4: 'key' has an unknown key 'Nope'"},
        {"fizzmarket-input 1\n4 key A down\n3 key A up\n", "line 3: frame 3 comes after frame 4"},
        {"fizzmarket-input 1\n0 key A down\n",
         "line 2: expected a frame number (1 or more) or seed, scene, end; found '0'"},
        {"fizzmarket-input 1\n2 pad-axis 1 LeftStickX nan\n",
         "line 2: 'pad-axis' needs a number as its value"},
        {"fizzmarket-input 1\n2 pad-added 1 \"open\n", "line 2: a quoted text is not closed"},
        {"fizzmarket-input 1\n9 key A down\nend 5\n", "line 3: the run ends before its last event"},
        {"fizzmarket-input 1\nend 5\n6 key A up\n", "line 3: nothing may follow the end line"},
        // One more than the largest pad number must still be an int for the replay.
        {"fizzmarket-input 1\n1 pad-added 2147483647 \"P\" \"p\"\n",
         "line 2: the pad number 2147483647 is out of range (0 to 1000000)"},
        {"fizzmarket-input 1\n\n3 pad-axis -1 LeftStickX 0.5\n",
         "line 3: the pad number -1 is out of range (0 to 1000000)"},
        {"fizzmarket-input 1\n3 touch-down 1000001 1 2\n",
         "line 2: the finger number 1000001 is out of range (0 to 1000000)"},
        {"fizzmarket-input 1\n3 mouse-button -2 down\n",
         "line 2: the mouse button number -2 is out of range (0 to 1000000)"},
    };
    for (const Bad& b : bad) {
        std::string why;
        EXPECT_FALSE(InputRecording::Parse(b.text, why)) << b.text;
        EXPECT_EQ(why, b.error);
    }
}

TEST(InputReplay, AReplayedSeededRunEndsInTheSameState) {
    TempDir scratch("replay");
    const std::string path = scratch / "input_replay_arena.txt";
    std::string recorded;
    {
        // The inner scope ends this engine before the replay creates its own, so the two runs
        // share no engine.
        Engine e;
        Start(e, kSeed);
        ScriptedInput bot(e);
        Script(bot);
        // The recorder has to be in place before the first frame, or the file would miss events.
        InputRecorder recorder(e, path, kSeed, "Arena");
        ASSERT_TRUE(recorder.ok()) << recorder.error();
        // A live device as well: events that arrive between frames, at odd moments.
        std::mt19937 live(5);
        // The live device draws from its own generator. Using the engine's Random here would
        // change the arena's numbers in a way the replay, which has no live device, could not
        // repeat. mt19937 gives the same sequence for the same seed on any platform.
        for (int f = 1; f <= kFrames; ++f) {
            if (live() % 9 == 0)
                InputFeed::Of(e).Deliver(InputEvent::KeyChange(KeyCode::W, live() % 2 == 0));
            if (live() % 13 == 0) {
                InputFeed::Of(e).Deliver(
                    InputEvent::MouseMoveTo({float(live() % 640), float(live() % 480)}));
            }
            e.Frame(kStep);
        }
        // The recording has to be finished before the file is read back below, where its end line
        // is expected.
        recorder.Finish();
        recorded = Summary(e);
        // A nearly empty recording could replay perfectly and still prove little.
        EXPECT_GT(recorder.eventCount(), 40);
    }
    const std::string text = ReadFile(path);
    // The scripted pad is written with its number, name and id under the frame it was scheduled
    // for.
    EXPECT_NE(text.find("50 pad-added 1 \"Bot Pad\" \"scripted-1\""), std::string::npos) << text;
    EXPECT_NE(text.find("190 focus lost"), std::string::npos);
    EXPECT_NE(text.find("end 240"), std::string::npos);

    std::string error;
    auto rec = InputRecording::Load(path, error);
    ASSERT_TRUE(rec) << error;
    ASSERT_TRUE(rec->seed);
    std::string replayed;
    {
        Engine e;
        // The seed comes from the file and not from the constant, so this also tests that it was
        // stored.
        Start(e, *rec->seed);
        ScriptedInput replay(e);
        // Neither the bot nor the live device runs here; all input has to come from the recording.
        replay.Load(*rec);
        for (long long f = 1; f <= rec->frames; ++f) e.Frame(kStep);
        EXPECT_TRUE(replay.finished());
        replayed = Summary(e);
    }
    EXPECT_EQ(replayed, recorded);
    EXPECT_EQ(recorded.find("visits 0"), std::string::npos) << "the walker went through the pond\n"
                                                            << recorded;

    // The same seed without the input ends elsewhere: the arena really follows the input.
    std::string idle;
    {
        // This run has the same seed, scene and number of frames, so input is all that can make
        // its summary differ.
        Engine e;
        Start(e, kSeed);
        for (int f = 1; f <= kFrames; ++f) e.Frame(kStep);
        idle = Summary(e);
    }
    EXPECT_NE(idle, recorded);
    // Coins and flags come from presses, so their names prove that those events reached the
    // walker.
    EXPECT_NE(recorded.find("Coin"), std::string::npos);
    EXPECT_NE(recorded.find("Flag"), std::string::npos);
}

namespace {
// Appends to out without clearing it, so a caller has to empty the log between runs or an old line
// could satisfy a later check.
int RunBinary(const std::string& args, std::string& out, const std::string& env = {}) {
    ShellResult r = RunFizzmarket(args, env);
    out += r.out;
    return r.code;
}
}  // namespace

TEST(InputReplayProgram, RecordAndReplayFromTheCommandLine) {
    TempDir scratch("replay");
    const std::string dir = scratch.path() + "/";
    const std::string in = dir + "replay_in.txt", out = dir + "replay_out.txt",
                      bad = dir + "replay_bad.txt";
    {
        // Both streams close at the end of this scope, which puts the text on disk before the
        // program is started on it.
        std::ofstream f(in);
        f << "fizzmarket-input 1\nseed 4242\nscene Startup\n"
             "3 key Space down\n5 key Space up\n6 pad-added 1 \"Pad\" \"p1\"\n7 pad-axis 1 "
             "LeftStickX 0.5\n"
             "9 pad-removed 1\nend 25\n";
        std::ofstream b(bad);
        b << "fizzmarket-input 1\n3 key Space sideways\n";
    }
    std::string log;
    // The command line asks for seed 1 and the file for 4242. No frame count is given, so the run
    // takes its 25 frames from the end line.
    ASSERT_EQ(RunBinary("--headless --seed 1 --replay " + in + " --record " + out, log), 0) << log;
    EXPECT_NE(log.find("(seed 4242)"), std::string::npos) << "the recorded seed wins: " << log;
    EXPECT_NE(log.find("Frame statistics: frames=25"), std::string::npos) << log;
    std::string error;
    auto original = InputRecording::Load(in, error);
    auto again = InputRecording::Load(out, error);
    // One error string serves both loads, so both results are checked before either is used.
    ASSERT_TRUE(original && again) << error;
    EXPECT_EQ(again->seed, 4242u);
    EXPECT_EQ(again->frames, 25);
    EXPECT_EQ(again->events, original->events)
        << "replaying and recording again gives the same events";

    // In a window (SDL's dummy video driver stands in for a display) the replay drives it too.
    log.clear();
    // The old output must go, or a run that recorded nothing would be compared with the file of
    // the run before.
    std::remove(out.c_str());
    ASSERT_EQ(RunBinary("--replay " + in + " --record " + out, log, "SDL_VIDEODRIVER=dummy"), 0)
        << log;
    auto windowed = InputRecording::Load(out, error);
    ASSERT_TRUE(windowed) << error;
    EXPECT_EQ(windowed->events, original->events);
    EXPECT_EQ(windowed->frames, 25);

    log.clear();
    // The recording lasts 25 frames, but an explicit count of 10 cuts the run short and still
    // exits with 0.
    EXPECT_EQ(RunBinary("--headless --frames 10 --replay " + in, log), 0) << log;
    EXPECT_NE(log.find("Frame statistics: frames=10"), std::string::npos)
        << "--frames decides" << log;

    log.clear();
    // A recording that can't be parsed ends the program with code 1 and names the file and the
    // line.
    EXPECT_EQ(RunBinary("--headless --replay " + bad, log), 1);
    EXPECT_NE(log.find("fizzmarket: can't replay: " + bad + ": line 2: 'key' needs down or up"),
              std::string::npos)
        << log;
    log.clear();
    EXPECT_EQ(RunBinary("--headless --replay " + dir + "no_such_file.txt", log), 1);
    EXPECT_NE(log.find("can't open"), std::string::npos) << log;
    log.clear();
    // The directory doesn't exist, so the recorder can't create its file, and the program fails
    // instead of running without it.
    EXPECT_EQ(RunBinary("--headless --record " + dir + "no_such_dir/x.txt", log), 1);
    EXPECT_NE(log.find("can't write the recording"), std::string::npos) << log;
}
