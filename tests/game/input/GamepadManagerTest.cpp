/*
 * Drives GamepadManager through a headless engine with scripted pads and checks its static pad
 * list, its answers for indices without a pad, the log lines of a rebuild, and the action set with
 * its callbacks. Input is queued under a frame number first, then e.Frame steps the engine up to
 * and past that number. The pad list is shared by all registries, so the fixture empties it around
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputActionMap.h"
#include "game/input/GamepadManager.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

constexpr double kStep = 0.02;

class GamepadManagerTest : public ::testing::Test {
protected:
    void SetUp() override { GamepadManager::Gamepads.clear(); }
    void TearDown() override { GamepadManager::Gamepads.clear(); }
    // Keeps only the lines that begin with the registry's underscores or with "added ", in the
    // order written, so a test can compare the whole rebuild sequence without unrelated log lines
    // getting in the way.
    std::vector<std::string> RegistryLines() const {
        std::vector<std::string> out;
        for (const std::string& t : log.Texts()) {
            if (t.find("____") == 0 || t.find("added ") == 0) out.push_back(t);
        }
        return out;
    }
    // Declared before the engine, so it exists while the engine is built and is destroyed after
    // it.
    LogCapture log;
    Engine e;
    // Built from the engine, so it has to stay declared after it.
    ScriptedInput in{e};
};

TEST_F(GamepadManagerTest, WithNoPadEveryQueryIsNeutralAndNoIndexPasses) {
    GameObject::Create("Pads")->AddComponent<GamepadManager>();
    e.Frame(kStep);
    EXPECT_TRUE(GamepadManager::Gamepads.empty());
    for (int i : {-1, 0, 1}) {
        EXPECT_FALSE(GamepadManager::GamepadExist(i)) << i;
        EXPECT_FALSE(GamepadManager::GetGamepad(i).has_value()) << i;
    }
    EXPECT_EQ(GamepadManager::LeftStickValue(0), Vector2(0, 0));
    EXPECT_EQ(log.Count("REEEEEEEEEE"), 1);
    EXPECT_EQ(GamepadManager::DPadValue(-2), Vector2(0, 0));
    EXPECT_EQ(log.Count("Could not read DPad from controller: -2"), 1);
    // The line count is taken before the query, so any line at all from the button query would
    // show, whatever its text.
    const size_t lines = log.lines.size();
    EXPECT_EQ(GamepadManager::SouthButtonValue(3), 0.0f);
    EXPECT_EQ(log.lines.size(), lines) << "the button query writes nothing";
}

TEST_F(GamepadManagerTest, RebuildsInTheInputLayersOrderAndLogsEachLossOnce) {
    GameObject::Create("Pads")->AddComponent<GamepadManager>();
    const int a = in.PlugPad(2, "Pad A");
    const int b = in.PlugPad(3, "Pad B");
    const int c = in.PlugPad(4, "Pad C");
    // All three inputs fall in frame 5, after the last pad has arrived in frame 4. The unplug
    // waits for frame 8, so the first loop, frames 1 to 7, ends just before it.
    in.MoveStick(5, b, {0.5f, 0}).SetDpad(5, c, {0, 1}).PressButton(5, a, GamepadButton::South);
    in.UnplugPad(8, a);
    for (int f = 1; f <= 7; ++f) e.Frame(kStep);
    // Each rebuild logs the pad count, one "added" line per index and the count again. The first
    // block has count 0 and comes before any pad is plugged in. Every new pad makes the list start
    // over, so "added 0" appears again in each later block instead of only the new index.
    EXPECT_EQ(RegistryLines(),
              (std::vector<std::string>{"____________________________________UPDATEDGP0",
                                        "____________________________________LIST0",
                                        "____________________________________UPDATEDGP1", "added 0",
                                        "____________________________________LIST1",
                                        "____________________________________UPDATEDGP2", "added 0",
                                        "added 1", "____________________________________LIST2",
                                        "____________________________________UPDATEDGP3", "added 0",
                                        "added 1", "added 2",
                                        "____________________________________LIST3"}));
    // Indices follow the order of plugging in: A is 0, B is 1 and C is 2, and each answers with
    // its own scripted input.
    EXPECT_EQ(GamepadManager::LeftStickValue(1), Vector2(0.5f, 0));
    EXPECT_EQ(GamepadManager::DPadValue(2), Vector2(0, 1));
    EXPECT_EQ(GamepadManager::SouthButtonValue(0), 1.0f);
    EXPECT_FALSE(GamepadManager::DeviceDisconnected());

    // Losing pad A moves B from 1 to 0 and C from 2 to 1, so an index is a position in the list
    // and not a lasting name for a pad.
    for (int f = 8; f <= 12; ++f) e.Frame(kStep);
    ASSERT_EQ(GamepadManager::Gamepads.size(), 2u);
    EXPECT_EQ(GamepadManager::Gamepads[0], in.pad(b)) << "the former pads 1 and 2 are 0 and 1";
    EXPECT_FALSE(GamepadManager::GamepadExist(2));
    EXPECT_EQ(log.Count("Pad A"), 1) << "an unplugged pad is logged once, not every frame";

    // A new scene's registry keeps the list it finds.
    GameObject::Create("Pads2")->AddComponent<GamepadManager>();
    e.Frame(kStep);
    EXPECT_EQ(GamepadManager::Gamepads[0], in.pad(b));

    // A pad unplugged while no registry listens (a loading screen between two scenes): the
    // next scene's registry finds the list out of date and builds it anew.
    for (GamepadManager* m : FindObjectsOfType<GamepadManager>()) Destroy(m->gameObject());
    // Thirteen frames have run by now, so the four below are 14 to 17 and the unplug in 15 falls
    // among them, with no registry left to notice it.
    in.UnplugPad(15, b);
    for (int f = 0; f < 4; ++f) e.Frame(kStep);
    ASSERT_EQ(GamepadManager::Gamepads.size(), 2u) << "nobody saw the change";
    GameObject::Create("Pads3")->AddComponent<GamepadManager>();
    e.Frame(kStep);
    // Only C remains: B's stale entry is dropped although the new registry never saw it leave.
    EXPECT_EQ(GamepadManager::Gamepads, (std::vector<Gamepad>{in.pad(c)}));
    EXPECT_FALSE(GamepadManager::DeviceDisconnected());
}

TEST_F(GamepadManagerTest, TheActionSetHasItsMapActionsAndBindings) {
    auto* m = GameObject::Create("Pads")->AddComponent<GamepadManager>();
    ASSERT_TRUE(m->controls && m->controls->asset);
    EXPECT_EQ(m->controls->asset->name(), "GamePadControls");
    ASSERT_NE(m->controls->Action().Move(), nullptr);
    ASSERT_NE(m->controls->Action().Action(), nullptr);
    EXPECT_EQ(m->controls->Action().Move()->type(), InputActionType::Button);
    const std::vector<InputBinding> b = m->controls->bindings();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].path, "<Gamepad>/leftStick");
    EXPECT_EQ(b[1].path, "<Gamepad>/buttonSouth");
    EXPECT_TRUE(m->controls->Action().enabled());
    // The action map follows the component: disabling one disables the other, and it must be
    // enabled again below before a press can reach a receiver.
    m->set_enabled(false);
    EXPECT_FALSE(m->controls->Action().enabled());

    struct Receiver : IActionActions {
        int moves = 0, actions = 0;
        void OnMove(const InputActionContext&) override { ++moves; }
        void OnAction(const InputActionContext&) override { ++actions; }
    } first, second;
    m->set_enabled(true);
    m->controls->Action().SetCallbacks(&first);
    // Setting a receiver replaces the earlier one instead of adding to it, so the press below may
    // reach only the second.
    m->controls->Action().SetCallbacks(&second);
    const int pad = in.PlugPad(1, "Pad");
    in.PressButton(2, pad, GamepadButton::South);
    for (int f = 0; f < 3; ++f) e.Frame(kStep);
    EXPECT_EQ(first.actions, 0) << "the first receiver was unhooked";
    // A lower bound, because the test doesn't fix how many callbacks one press produces.
    EXPECT_GE(second.actions, 1);
    // The receivers are locals while the component lives on in the fixture's engine, so they are
    // unhooked before they go out of scope.
    m->controls->Action().SetCallbacks(nullptr);
}

}  // namespace
