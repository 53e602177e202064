#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlGamepadsVirtual.h"
#include "engine/backend/sdl/SdlHost.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/input/BotInput.h"
#include "engine/input/GamepadRegistry.h"
#include "engine/input/PlayerDevices.h"
#include "game/bots/AutoPlayer.h"
#include "game/bots/BotClaims.h"
#include "game/bots/BotGrid.h"
#include "game/bots/BotWorld.h"
#include "game/input/GamepadManager.h"
#include "game/input/PadLossWatcher.h"
#include "tests/scenes/ShopDayFixture.h"

using namespace engine;

// Two people play a shop day on SDL pads while bots play the other two players, and the pads are
// unplugged and plugged in again over and over: one pad, the other or both, back in either order,
// with a button pressed on the remaining pad while the other is away. After every return each
// player holds its own pad again and reads it, the day goes on, nobody else holds a pad, the
// number of players stays the same and the log says a few lines per change, none per frame.
// FM_TORTURE_CYCLES sets the number of cycles (default 1000) for a longer run by hand.
namespace {

constexpr int kHumans = 2;

int Cycles() {
    const char* asked = std::getenv("FM_TORTURE_CYCLES");
    const int n = asked ? std::atoi(asked) : 0;
    return n > 0 ? n : 1000;
}

class HotPlugTorture : public ShopDay {
protected:
    void SetUp() override {
        ShopDay::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        WindowOptions w;
        w.width = 320;
        w.height = 240;
        w.vsync = false;
        ASSERT_TRUE(host.Open(w)) << host.error();
        SdlInputOptions o;
        o.pads.allowBackgroundEvents = true;  // the dummy window never has the focus
        input = std::make_unique<SdlInput>(e, host, o);
        ASSERT_NE(input->gamepads(), nullptr);
    }
    void TearDown() override {
        pads.clear();
        input.reset();
        ShopDay::TearDown();
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            host.PumpEvents();
            e.Frame(kFrame);
        }
    }
    // The players' pads (preset 4 is gamepad 0, preset 5 gamepad 1); the bots play on keys.
    void StartTheDay() {
        Choose(1, 1, 4);
        const int presets[4] = {4, 5, 1, 2};
        for (int i = 0; i < 4; ++i) {
            SaveFileManager::SetIntAtIndex(
                presets[i],
                static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::PRESET_CONTROL_PLAYER_1) + i));
        }
        GameSettings::EnableTutorials = false;
        GameSettings::EnableSoftTutorials = false;
        pads.push_back(std::make_unique<SdlVirtualGamepad>("Torture Pad One"));
        pads.push_back(std::make_unique<SdlVirtualGamepad>("Torture Pad Two"));
        for (auto& pad : pads) ASSERT_TRUE(pad->Plug()) << pad->error();
        Step();
        ASSERT_NO_FATAL_FAILURE(LoadTheDay());
        PlayerDevices& devices = PlayerDevices::Of(e);
        for (int p = 0; p < kHumans; ++p) {
            ASSERT_TRUE(devices.connected(p)) << "player " << p + 1 << " took no pad";
            own.push_back(devices.pad(p));
        }
        ASSERT_EQ(own[0].name(), "Torture Pad One");
        ASSERT_EQ(own[1].name(), "Torture Pad Two");
        players = static_cast<int>(GameObject::FindGameObjectsWithTag("Player").size());
        ASSERT_EQ(players, 4);
    }

    // The shop day, with bots on the players after the two on pads.
    void LoadTheDay() {
        Load();
        Step();  // the floor's shapes are in place: the bots can scan it
        auto claims = std::make_shared<BotClaims>();
        auto grid = std::make_shared<BotGrid>(BotWorld::ScanFloor());
        for (int slot = kHumans; slot < 4; ++slot) {
            auto* bot = GameObject::Create("AutoPlayer" + std::to_string(slot + 1))
                            ->AddComponent<AutoPlayer>();
            bot->Slot = slot;
            bot->Claims = claims;
            bot->Grid = grid;
        }
        Step(30);
        watcher = FindObjectOfType<PadLossWatcher>();
        ASSERT_NE(watcher, nullptr);
    }

    // Everything a returned set of pads must show; the first fault, or empty.
    std::string Fault() {
        PlayerDevices& devices = PlayerDevices::Of(e);
        for (int p = 0; p < kHumans; ++p) {
            if (!(devices.pad(p) == own[static_cast<size_t>(p)]))
                return "player " + std::to_string(p + 1) + " holds '" + devices.pad(p).name() + "'";
            if (!devices.connected(p))
                return "player " + std::to_string(p + 1) + "'s pad reads as away";
        }
        for (int p = kHumans; p < PlayerDevices::kMaxPlayers; ++p) {
            if (devices.bound(p)) return "player " + std::to_string(p + 1) + " holds a pad";
        }
        if (GamepadRegistry::Of(e).devices().size() != pads.size())
            return std::to_string(GamepadRegistry::Of(e).devices().size()) + " pads listed";
        if (GamepadManager::Gamepads != GamepadRegistry::Of(e).devices())
            return "the numbered pads are not the connected ones";
        if (watcher->Holding()) return "the day is still held";
        if (Time::timeScale() != 1.0f) return "the game time is stopped";
        if (static_cast<int>(GameObject::FindGameObjectsWithTag("Player").size()) != players)
            return "the number of players changed";
        return "";
    }

    SdlHost host;
    std::unique_ptr<SdlInput> input;
    std::vector<std::unique_ptr<SdlVirtualGamepad>> pads;
    std::vector<Gamepad> own;
    PadLossWatcher* watcher = nullptr;
    int players = 0;
};

}  // namespace

TEST_F(HotPlugTorture, PlayersKeepTheirPadsThroughAThousandReplugs) {
    ASSERT_NO_FATAL_FAILURE(StartTheDay());
    std::mt19937 random(21);
    const int cycles = Cycles();
    const size_t linesBefore = log.lines.size();
    size_t mostLines = 0;
    std::set<std::string> tasks;  // what the bots were doing after the long stretches
    int days = 1;
    int timeBefore = round->TimeSecounds;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const size_t linesAtStart = log.lines.size();
        // One pad, the other or both go away, for none to a few frames each.
        const int which = static_cast<int>(random() % 3);  // 0: one, 1: two, 2: both
        std::vector<int> out;
        if (which != 1) out.push_back(0);
        if (which != 0) out.push_back(1);
        for (int i : out) {
            pads[static_cast<size_t>(i)]->Unplug();
            Step(static_cast<int>(random() % 3));
        }
        Step();
        PlayerDevices& devices = PlayerDevices::Of(e);
        for (int i : out) {
            ASSERT_FALSE(devices.connected(i)) << "cycle " << cycle;
            ASSERT_EQ(devices.pad(i), own[static_cast<size_t>(i)]) << "cycle " << cycle;
        }
        ASSERT_TRUE(watcher->Holding()) << "cycle " << cycle;
        if (out.size() == 1) {
            // The other player's button does not take the lost player over.
            SdlVirtualGamepad& stays = *pads[static_cast<size_t>(1 - out[0])];
            stays.SetButton(GamepadButton::South, true);
            Step();
            stays.SetButton(GamepadButton::South, false);
            ASSERT_EQ(devices.pad(1 - out[0]), own[static_cast<size_t>(1 - out[0])]);
            ASSERT_EQ(devices.pad(out[0]), own[static_cast<size_t>(out[0])]);
        }
        if (random() % 2) std::reverse(out.begin(), out.end());
        for (int i : out) {
            ASSERT_TRUE(pads[static_cast<size_t>(i)]->Plug())
                << pads[static_cast<size_t>(i)]->error();
            Step(static_cast<int>(random() % 2));
        }
        Step(2);  // the round manager lets the time run from the frame after the release
        const std::string fault = Fault();
        ASSERT_EQ(fault, "") << "cycle " << cycle;
        // Each pad moves its own player only.
        if (cycle % 50 == 0) {
            const size_t moved = random() % 2;
            pads[moved]->SetAxis(GamepadAxis::LeftStickX, 1.0f);
            Step();
            EXPECT_NEAR(devices.pad(static_cast<int>(moved)).leftStick().x, 1.0f, 1e-3);
            EXPECT_EQ(devices.pad(static_cast<int>(1 - moved)).leftStick().x, 0.0f);
            pads[moved]->SetAxis(GamepadAxis::LeftStickX, 0.0f);
        }
        mostLines = std::max(mostLines, log.lines.size() - linesAtStart);
        // Every 500 cycles the next day: the players keep their pads over the change of scene.
        if (cycle % 500 == 250) {
            ASSERT_NO_FATAL_FAILURE(LoadTheDay());
            ++days;
            timeBefore = round->TimeSecounds;
            ASSERT_EQ(Fault(), "") << "day " << days;
        }
        // Play goes on between the cycles (the frames after the return); now and then for long
        // enough that the bots, who plan anew after every pause, finish what they set out to do.
        if (cycle % 50 == 49) {
            Step(120);
            for (AutoPlayer* bot : FindObjectsOfType<AutoPlayer>()) tasks.insert(bot->Doing());
        }
    }
    const size_t torture = log.lines.size() - linesBefore;
    std::printf(
        "%d cycles over %d days: %zu log lines, at most %zu in one cycle; %zu different bot "
        "tasks\n",
        cycles, days, torture, mostLines, tasks.size());
    // A handful of lines per change; nothing that grows with the frames.
    EXPECT_LE(mostLines, 60u);
    const size_t quietStart = log.lines.size();
    Step(120);
    int padLines = 0;
    for (size_t i = quietStart; i < log.lines.size(); ++i) {
        const std::string& t = log.lines[i].text;
        padLines += t.find("Torture Pad") != std::string::npos ||
                    t.find("REEEE") != std::string::npos ||
                    t.find("UPDATEDGP") != std::string::npos;
    }
    EXPECT_EQ(padLines, 0) << "pad lines while nothing changes";
    // The day went on between the changes, and the bots played it.
    EXPECT_LT(round->TimeSecounds, timeBefore);
    EXPECT_FALSE(round->DayEnded());
    EXPECT_GE(tasks.size(), 3u) << "the bots did not get on with the day";
}

// A pad that goes while a scene without players is loaded (a loading screen) is missing from the
// next day's numbered list, and the player whose pad it was waits for it there.
TEST_F(HotPlugTorture, APadUnpluggedBetweenScenesIsMissedInTheNextOne) {
    ASSERT_NO_FATAL_FAILURE(StartTheDay());
    e.RegisterScene("Between", [](Scene&) {});
    ASSERT_TRUE(e.LoadSceneNow("Between"));
    pads[0]->Unplug();
    Step(3);
    ASSERT_EQ(GamepadManager::Gamepads.size(), 2u) << "no scene listened";
    Load();
    Step(2);
    EXPECT_EQ(GamepadManager::Gamepads, GamepadRegistry::Of(e).devices());
    ASSERT_EQ(GamepadManager::Gamepads.size(), 1u);
    EXPECT_EQ(GamepadManager::Gamepads[0], own[1]);
    PlayerDevices& devices = PlayerDevices::Of(e);
    EXPECT_EQ(devices.pad(0), own[0]);
    EXPECT_FALSE(devices.connected(0));
    watcher = FindObjectOfType<PadLossWatcher>();
    ASSERT_NE(watcher, nullptr);
    EXPECT_TRUE(watcher->Holding());
    ASSERT_TRUE(pads[0]->Plug()) << pads[0]->error();
    Step(3);
    EXPECT_EQ(Fault(), "");
}
