/*
 * Plugs virtual SDL controllers into the engine's SDL host and input code and checks what comes
 * out in the gamepad registry, the Input queries and the players' pad assignment. The fixture
 * holds one engine and one host per test, while each test creates its own SdlInput, so pads and
 * mapping files can be put in place before it starts. A change made on a virtual pad is looked for
 * after Step, which pumps SDL's events and then runs one engine frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/input/InputTestSupport.h"
#include "tests/support/TempDir.h"
#include "engine/backend/sdl/SdlGamepadsVirtual.h"
#include "engine/backend/sdl/SdlHost.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/Engine.h"
#include "engine/input/GamepadRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/PlayerDevices.h"

using namespace engine;

namespace {

// A window on SDL's dummy video driver: no display needed.
class SdlGamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before the host opens, because SDL picks its video driver when video
        // starts; the final 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        WindowOptions w;
        w.width = 320;
        w.height = 240;
        w.vsync = false;
        ASSERT_TRUE(host.Open(w)) << host.error();
    }
    // The events go first, so that this same frame sees a pad change made since the last step;
    // with the order turned round the checks after a single Step would look one frame too early.
    void Step() {
        host.PumpEvents();
        e.Frame(kStep);
    }
    SdlInputOptions Options(std::vector<std::string> mappingDirs = {}) {
        SdlInputOptions o;
        o.pads.allowBackgroundEvents = true;  // the dummy window never has the focus
        o.pads.mappingSearchDirs = std::move(mappingDirs);
        return o;
    }

    // Destroyed in reverse order: the host, then the engine, then the log, which can therefore
    // still catch what the other two write while closing. A test's SdlInput is a local of the test
    // body and goes before all three.
    LogCapture log;
    Engine e;
    SdlHost host;
};

}  // namespace

TEST_F(SdlGamepadTest, VirtualPadsPlugInPressAndUnplugThroughSdl) {
    GamepadRegistry& reg = GamepadRegistry::Of(e);
    std::vector<std::string> reports;
    // The listener writes to `reports` by reference; the vector is declared ahead of the input and
    // the pads, so it still exists while they are torn down.
    reg.AddChangeListener([&](const Gamepad& g, GamepadChange c) {
        reports.push_back(g.name() + " " + GamepadChangeName(c));
    });
    // One pad is there before the controllers start (SDL reports it twice: scan and event).
    SdlVirtualGamepad early("Early Pad");
    ASSERT_TRUE(early.Plug()) << early.error();
    SdlInput input(e, host, Options());
    ASSERT_NE(input.gamepads(), nullptr);
    Step();
    SdlVirtualGamepad late("Late Pad");
    ASSERT_TRUE(late.Plug()) << late.error();
    Step();
    // Two entries, not three: the early pad, though reported by both scan and event, must be
    // registered once.
    ASSERT_EQ(reg.devices().size(), 2u);
    EXPECT_EQ(input.gamepads()->openCount(), 2);
    EXPECT_EQ(reports, (std::vector<std::string>{"Early Pad Added", "Late Pad Added"}));

    late.SetButton(GamepadButton::South, true);
    late.SetAxis(GamepadAxis::LeftStickX, 1.0f);
    late.SetAxis(GamepadAxis::LeftStickY, 0.05f);  // inside the dead zone with x at rest, not here
    early.SetButton(GamepadButton::Start, true);
    early.SetAxis(GamepadAxis::LeftStickY, 0.05f);  // stick noise at rest
    Step();
    // Pads are listed in the order they were added, so index 1 is the late one. This copy is kept
    // on purpose and asked again after the pad is gone.
    Gamepad pad = reg.devices()[1];
    EXPECT_TRUE(pad.WasPressedThisFrame(GamepadButton::South));
    // The stick is not scaled back to length 1: (1, 0.05) is about 1.00125 long, so scaling would
    // give x near 0.9988 and miss the 1e-4 tolerance.
    EXPECT_NEAR(pad.leftStick().x, 1.0f, 1e-4);
    // SDL's stick y grows downwards, so a sign lost on the way would read -0.05 here.
    EXPECT_NEAR(pad.leftStick().y, 0.05f, 1e-3) << "up is up";
    EXPECT_EQ(reg.devices()[0].leftStick(), Vector2(0, 0));
    // Joystick numbers in key names start at 1, so registry index 1 is "joystick 2". The name
    // without a number, below, matches a button on whichever pad: Start is held only on the early
    // one.
    EXPECT_TRUE(Input::GetKeyDown("joystick 2 button 0"));
    EXPECT_TRUE(Input::GetKeyDown("joystick button 7"));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal2"), pad.leftStick().x);

    late.Unplug();
    Step();
    EXPECT_EQ(reg.devices().size(), 1u);
    // The pad was unplugged with South down and the stick at full tilt, so a kept handle must fall
    // back to zero instead of repeating its last values.
    EXPECT_FALSE(pad.connected());
    EXPECT_EQ(pad.southButton(), 0.0f);
    EXPECT_EQ(pad.leftStick(), Vector2(0, 0));
    EXPECT_EQ(reports.back(), "Late Pad Removed");
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Early Pad"}));
}

TEST_F(SdlGamepadTest, TheMappingDatabaseIsLoadedBeforeControllersStart) {
    namespace fs = std::filesystem;
    TempDir scratch("pad-db");
    const fs::path dir = scratch.path();
    const std::string db = (dir / "gamecontrollerdb.txt").string();
    // The variable wins over the search directories, as checked below, so one set on the
    // developer's machine would spoil the first lookup.
    unsetenv("SDL_GAMECONTROLLERCONFIG_FILE");

    std::string guid;
    {
        // A mapping line is keyed by the device's guid, which is read here from a plugged pad. The
        // pad plugged later has the same name and must get the same guid for the line to apply.
        SdlVirtualGamepad probe("Mapped Pad");
        ASSERT_TRUE(probe.Plug()) << probe.error();
        guid = probe.guid();
    }
    // South and east swapped, and a name of our own.
    std::ofstream(db) << "# test mappings\n"
                      << guid
                      << ",Fizz Mapped Pad,a:b1,b:b0,x:b2,y:b3,back:b4,guide:b5,start:b6,"
                         "leftstick:b7,rightstick:b8,leftshoulder:b9,rightshoulder:b10,dpup:b11,"
                         "dpdown:b12,dpleft:b13,dpright:b14,leftx:a0,lefty:a1,rightx:a2,righty:a3,"
                         "lefttrigger:a4,righttrigger:a5,platform:Linux,\n";
    // The stream that wrote the file was a temporary, closed at the end of its statement, so the
    // database is complete by now. The search passes over a directory that doesn't exist.
    EXPECT_EQ(SdlGamepads::FindMappingFile({"/nonexistent", dir.string()}), db);
    setenv("SDL_GAMECONTROLLERCONFIG_FILE", "/from/the/environment.txt", 1);
    EXPECT_EQ(SdlGamepads::FindMappingFile({dir.string()}), "/from/the/environment.txt");
    // Cleared again before the input starts, or it would be given the environment's path instead
    // of the database.
    unsetenv("SDL_GAMECONTROLLERCONFIG_FILE");

    {
        SdlInput input(e, host, Options({dir.string()}));
        ASSERT_NE(input.gamepads(), nullptr);
        EXPECT_EQ(input.gamepads()->mappingFile(), db);
        SdlVirtualGamepad pad("Mapped Pad");
        ASSERT_TRUE(pad.Plug()) << pad.error();
        Step();
        ASSERT_EQ(GamepadRegistry::Of(e).devices().size(), 1u);
        Gamepad g = GamepadRegistry::Of(e).devices()[0];
        EXPECT_EQ(g.name(), "Fizz Mapped Pad");
        pad.SetRawButton(1, true);  // SDL's button B, which the database calls south
        Step();
        // `a:b1` in the database makes raw button 1 South; with the usual order it would be East,
        // hence both checks.
        EXPECT_TRUE(g.IsPressed(GamepadButton::South));
        EXPECT_FALSE(g.IsPressed(GamepadButton::East));
    }
    EXPECT_EQ(log.Count("Controller mappings: "), 1);
}

TEST_F(SdlGamepadTest, ARepluggedSdlPadReturnsToItsPlayer) {
    SdlInput input(e, host, Options());
    ASSERT_NE(input.gamepads(), nullptr);
    SdlVirtualGamepad first("First Pad"), second("Second Pad");
    ASSERT_TRUE(first.Plug()) << first.error();
    ASSERT_TRUE(second.Plug()) << second.error();
    Step();
    PlayerDevices& players = PlayerDevices::Of(e);
    Gamepad one = players.PadFor(0, 0), two = players.PadFor(1, 1);
    ASSERT_EQ(one.name(), "First Pad");
    ASSERT_EQ(two.name(), "Second Pad");

    // Both changes fall in the same step, so if player 1 were handed the second pad, its full tilt
    // would show up in player 1's stick.
    first.Unplug();
    second.SetAxis(GamepadAxis::LeftStickX, 1.0f);
    Step();
    EXPECT_FALSE(players.connected(0));
    EXPECT_EQ(players.PadFor(0, 0).leftStick(), Vector2(0, 0))
        << "player 1 does not get the second pad";
    EXPECT_NEAR(players.PadFor(1, 1).leftStick().x, 1.0f, 1e-4);

    ASSERT_TRUE(first.Plug()) << first.error();  // a new SDL instance of the same device
    Step();
    first.SetAxis(GamepadAxis::LeftStickY, 1.0f);
    Step();
    // Equal to the handle taken before the unplugging: the device comes back as the same Gamepad,
    // so code that kept it goes on working.
    EXPECT_EQ(players.PadFor(0, 0), one);
    EXPECT_TRUE(players.connected(0));
    EXPECT_NEAR(players.PadFor(0, 0).leftStick().y, 1.0f, 1e-4);
    EXPECT_EQ(players.PadFor(1, 1), two);
    // The log counts players from 1, the calls above from 0.
    EXPECT_EQ(log.Count("Player 1's pad 'First Pad' is back"), 1);
}
