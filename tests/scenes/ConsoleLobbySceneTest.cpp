/*
 * Drives the console lobby with virtual pads and checks slot states, game modes, the start
 * condition and the panel changes. Most tests write a save record, load the scene, then tap single
 * buttons with a few frames in between and read the lobby manager, the UI objects and the mixer's
 * play counts. The record has to be complete before the scene loads, since the lobby takes its
 * mode and stage from it. Much of the game state is static, so the fixtures put it back around
 * each test. Two tests take other routes to the lobby: one starts the program as a separate
 * process, the other goes through the main menu.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/BotInput.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileConstants.h"
#include "game/core/SaveFileManager.h"
#include "game/input/GamepadManager.h"
#include "game/input/PS4LobbyDefaultNavigation.h"
#include "game/input/PS4LobbyManager.h"
#include "game/menus/LocaText.h"
#include "game/platform/BuildParameters.h"
#include "game/presentation/InactivatibleUIElement.h"
#include "game/presentation/UIAnimationManager.h"
#include "game/round/StoryManager.h"
#include "scenes/ConsoleLobbyScene.h"
#include "tests/scenes/MenuRunFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

using namespace engine;
using Tarnwick::Platform::BuildParameters;
using Tarnwick::Platform::TargetStorePlatform;
using Status = PS4LobbyManager::PlayerStatus;
using Mode = PS4LobbyManager::GameMode;

namespace {

// The console lobby scene on the program's headless backend with four virtual pads, plugged in
// player order, so pad n is joystick n. A press is down for one frame, then two more frames go
// by.
class ConsoleLobby : public ::testing::Test {
protected:
    // The engine run is a member, so it already exists when this body starts. If it is not ok, the
    // fatal assertion returns before any pad is made, and the pointers in `pads` stay null.
    void SetUp() override {
        Assets::SetRoot(FM_SOURCE_DIR "/assets");
        PlayerPrefs::UseMemoryOnly();
        // The save array is static and outlives a test. It is emptied before loading so that a
        // record from an earlier test cannot carry over.
        SaveFileManager::SaveStringArr.reset();
        SaveFileManager::LoadGame();
        ResetStatics();
        BuildParameters::TargetStore() = TargetStorePlatform::PS4_SIEE;
        ASSERT_TRUE(run.ok()) << run.error;
        for (int i = 0; i < 4; ++i) {
            pads[i] = std::make_unique<BotInput>(run.engine, "Pad " + std::to_string(i + 1));
            pads[i]->PlugPad();
        }
    }
    // The pads were built on `run.engine`, so they go first, while it still exists. Resetting a
    // null pad does nothing, which covers a SetUp that stopped early.
    void TearDown() override {
        for (auto& p : pads) p.reset();
        ResetStatics();
        BuildParameters::Reset();
        SaveFileManager::SaveStringArr.reset();
        Assets::SetRoot("");
    }
    // Called from both SetUp and TearDown: the first call guards against what other suites left
    // behind, the second keeps this suite's changes from reaching them.
    static void ResetStatics() {
        StoryManager::CurrentStage = 0;
        UIAnimationManager::EnableAnimationRunning = false;
        UIAnimationManager::DisableAnimationRunning = false;
        GameSettings::CurrentPlatform = GameSettings::Platform::Windows;
        GameSettings::PlayersEnabled = {true, false, false, false};
        GameSettings::PlayerCharacterSkins = {0, 0, 0, 0};
        GameSettings::PlayerInputPresets = {0, 1, 2, 3};  // a console day gives each a pad
        GamepadManager::Gamepads.clear();                 // the day's list of our pads
        GameSettings::NewModeHintRequired = false;
        // The time scale is shared by the whole process, and a leftover value would change how
        // much scaled time the fixed frame counts in these tests cover.
        Time::set_timeScale(1.0f);
    }

    // The record as the game leaves it: the stored mode and the highest stage reached.
    void Record(int mode, int shopLevel) {
        // These calls edit the array that SetUp loaded, and a test has to make them before `Load`
        // for the lobby to show them.
        SaveFileManager::SetIntAtIndex(mode, SAVECONSTS::PRESET_MODE);
        SaveFileManager::SetIntAtIndex(shopLevel, SAVECONSTS::PLAYER_SHOP_LEVEL);
        // Starts at 1 so that skin 0 keeps its loaded value. The slot is found by offset, skin 2
        // at PLAYER_SKIN_0 + 2, which needs the skin constants to be consecutive.
        for (int skin = 1; skin < GameSettings::Skins; ++skin) {  // only the first skin bought
            SaveFileManager::SetIntAtIndex(
                0, static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::PLAYER_SKIN_0) + skin));
        }
        SaveFileManager::SaveGame();
    }
    // `frames` 70: past the first showing's cool-down of 1 s.
    void Load(int frames = 70) {
        // A fatal failure in here leaves only this helper, and the calling test runs on. After a
        // second load in one test, pointers taken from the earlier scene are stale; `lobby` is
        // looked up again for that reason.
        ASSERT_TRUE(run.Load(kConsoleLobbyScene));
        run.Frames(frames);
        lobby = FindObjectOfType<PS4LobbyManager>();
        ASSERT_NE(lobby, nullptr);
    }
    // Pads count from 0 and players from 1, so `Press(0, ...)` is player 1.
    void Press(int pad, GamepadButton b) {
        pads[pad]->Tap(b);
        run.Frames(3);
    }
    // Pad 1's lobby-wide buttons wait for the cool-down after every lobby-wide action.
    void LobbyPress(GamepadButton b) {
        // Makes 19 frames in all, 3 from `Press` and 16 more, so the next lobby-wide button is not
        // swallowed.
        Press(0, b);
        run.Frames(16);
    }
    // Comparing all four slots at once also catches a press that changes somebody else's slot.
    std::array<Status, 4> Statuses() const {
        return {lobby->Status(0), lobby->Status(1), lobby->Status(2), lobby->Status(3)};
    }
    // The count includes plays from before the action under test, so exact checks take a count
    // first and compare the difference.
    int Plays(const std::string& clip) {
        return static_cast<int>(run.mixer().PlaysOf(clip).size());
    }
    // The search includes inactive objects. A hidden object and a missing one both give false, so
    // a false result does not prove that the object exists.
    static bool Active(const std::string& name) {
        GameObject* go = GameObject::Find(name, true);
        return go && go->activeInHierarchy();
    }

    // Members are destroyed in reverse order: the pads before the run they are built on, and the
    // run before its log capture and data directory.
    TempDir data{"console-lobby"};
    LogCapture log;
    HeadlessRun run;
    std::array<std::unique_ptr<BotInput>, 4> pads;
    PS4LobbyManager* lobby = nullptr;
};

// In these tests South joins and confirms, East cancels or goes back, West changes the mode and
// North opens the shop. On pad 1, South also starts the game once player 1 is confirmed and the
// start is allowed.
constexpr auto A = GamepadButton::South;
constexpr auto B = GamepadButton::East;
constexpr auto X = GamepadButton::West;
constexpr auto Y = GamepadButton::North;
// Short names let an expected array read as one row, slot 1 first. An INACTIVE slot can be joined,
// while a BLOCKED one ignores its pad.
constexpr Status I = Status::INACTIVE, Ac = Status::ACTIVE, C = Status::CONFIRMED,
                 Bl = Status::BLOCKED;

}  // namespace

TEST_F(ConsoleLobby, SoloJoinConfirmLeaveAndBlockedSlots) {
    Record(0, 1);
    // Only 30 frames, so the cool-down is still running at the next press. That press adds 3
    // frames and the wait below 40, which makes 73 and passes the 70 that `Load` normally waits.
    Load(30);
    // Pad 1's cancel is also the lobby's back button, which waits for the cool-down: within it,
    // player 1 cannot leave the slot.
    Press(0, B);
    EXPECT_EQ(lobby->Status(0), Ac);
    EXPECT_TRUE(Active("Canvas/PS4Lobby"));
    run.Frames(40);
    EXPECT_TRUE(UsesConsoleLobby());
    EXPECT_EQ(Statuses(), (std::array{Ac, Bl, Bl, Bl}));
    EXPECT_FALSE(lobby->StartAllowed());  // player 1 still choosing
    auto* startHint = GameObject::Find("StartHint")->GetComponent<InactivatibleUIElement>();
    EXPECT_TRUE(startHint->IsDisabled());

    Press(1, A);  // a blocked slot ignores its pad
    Press(3, B);
    EXPECT_EQ(Statuses(), (std::array{Ac, Bl, Bl, Bl}));

    const int confirms = Plays("UISelect");
    Press(0, A);
    EXPECT_EQ(lobby->Status(0), C);
    EXPECT_EQ(Plays("UISelect"), confirms + 1);
    EXPECT_TRUE(lobby->StartAllowed());
    EXPECT_FALSE(startHint->IsDisabled());
    // While player 1 is confirmed, cancel takes back the confirmation instead of leaving the
    // lobby, so the back hint is disabled.
    EXPECT_TRUE(GameObject::Find("BackHint")->GetComponent<InactivatibleUIElement>()->IsDisabled());
    EXPECT_TRUE(Active("Canvas/PS4Lobby/Slot1/Ready"));

    Press(0, B);  // cancel on a confirmed player 1 only un-confirms
    EXPECT_EQ(lobby->Status(0), Ac);
    EXPECT_FALSE(Active("Canvas/PS4Lobby/Slot1/Ready"));

    // Holding the stick to the right changes the character once; the second skin is not bought.
    pads[0]->SetStick({1, 0});
    run.Frames(20);
    EXPECT_EQ(GameSettings::PlayerCharacterSkins[0], 1);
    // Centring the stick for two frames makes the later push to the left a new movement.
    pads[0]->SetStick({0, 0});
    run.Frames(2);
    Text* name =
        GameObject::Find("Canvas/PS4Lobby/Slot1/Info/CharacterName", true)->GetComponent<Text>();
    EXPECT_EQ(name->text, "Mary");
    // `Record` stored 0 for this skin, so the confirm is refused: the slot stays ACTIVE and the
    // sound plays once more.
    const int denies = Plays("Fail");
    Press(0, A);
    EXPECT_EQ(lobby->Status(0), Ac);
    EXPECT_EQ(Plays("Fail"), denies + 1);
    pads[0]->SetStick({-1, 0});
    run.Frames(3);
    pads[0]->SetStick({0, 0});
    run.Frames(2);
    EXPECT_EQ(GameSettings::PlayerCharacterSkins[0], 0);
    // At least two plays, one for the change to the right and one for the change back. The count
    // covers the whole run, so it is a lower bound.
    EXPECT_GE(Plays("Swing1"), 2);
}

// A co-op start needs at least two CONFIRMED slots and no ACTIVE one; an INACTIVE slot does not
// hold it up.
TEST_F(ConsoleLobby, CoopNeedsTwoReadyAndNobodyChoosingAndSoloDropsTheOthers) {
    Record(1, 10);
    Load();
    EXPECT_EQ(lobby->CurrentMode(), Mode::COOP);
    EXPECT_EQ(Statuses(), (std::array{Ac, I, I, I}));
    EXPECT_EQ(GameObject::Find("ModeText")->GetComponent<Text>()->text, "Co-op story");

    // The first press only joins, giving ACTIVE, and a second one confirms. Player 1 is ACTIVE
    // from the beginning and needs just one.
    Press(1, A);
    Press(2, A);
    EXPECT_EQ(Statuses(), (std::array{Ac, Ac, Ac, I}));
    // A player counts as enabled from joining on, before confirming.
    EXPECT_EQ(GameSettings::PlayersEnabled, (std::array{true, true, true, false}));
    Press(0, A);
    Press(2, A);
    EXPECT_EQ(Statuses(), (std::array{C, Ac, C, I}));
    EXPECT_FALSE(lobby->StartAllowed());  // player 2 is still choosing
    Press(1, B);                          // ... and leaves
    EXPECT_EQ(Statuses(), (std::array{C, I, C, I}));
    EXPECT_TRUE(lobby->StartAllowed());
    // Rejoining makes the slot ACTIVE and takes the start away again; the second press confirms
    // and gives it back.
    Press(1, A);
    EXPECT_FALSE(lobby->StartAllowed());
    Press(1, A);
    EXPECT_TRUE(lobby->StartAllowed());

    // The mode button at stage 10 goes back to solo: players 2 to 4 drop out.
    LobbyPress(X);
    EXPECT_EQ(lobby->CurrentMode(), Mode::SOLO);
    EXPECT_EQ(Statuses(), (std::array{C, Bl, Bl, Bl}));
    EXPECT_EQ(GameSettings::PlayersEnabled, (std::array{true, false, false, false}));
    // The mode is stored as soon as the button changes it, without waiting for a start.
    EXPECT_EQ(SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE), 0);
    EXPECT_FALSE(Active("Canvas/PS4Lobby/Slot2/Background"));
    LobbyPress(X);
    EXPECT_EQ(lobby->CurrentMode(), Mode::COOP);
    // Player 1's confirmation survives the trip through solo, but players 2 to 4 are not brought
    // back and have to join again.
    EXPECT_EQ(Statuses(), (std::array{C, I, I, I}));  // free for joining
    EXPECT_TRUE(Active("Canvas/PS4Lobby/Slot2/JoinHint"));
    EXPECT_FALSE(lobby->StartAllowed());  // one ready player is not a co-op shop

    // Start in co-op goes to the stage selection, which opens the day.
    Press(1, A);
    Press(1, A);
    EXPECT_TRUE(lobby->StartAllowed());
    // The button that confirmed player 1 now starts, because the slot is already CONFIRMED and the
    // start is allowed.
    Press(0, A);
    EXPECT_TRUE(Active("StageSelectPanel"));
    EXPECT_FALSE(Active("PS4Lobby"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), kConsoleLobbyScene);
}

TEST_F(ConsoleLobby, ModeButtonCyclesThroughTheModesTheStageHasOpened) {
    // `cycle` lists the mode expected after each successive press, beginning from a stored solo.
    struct Row {
        int level;
        std::vector<Mode> cycle;
    };
    // Stage 10 has two modes, so the third press wraps round to co-op. Stage 12 has three and is
    // back at solo after three presses; stage 13 has four and needs four.
    const std::vector<Row> rows = {
        {10, {Mode::COOP, Mode::SOLO, Mode::COOP}},
        {12, {Mode::COOP, Mode::VERSUS, Mode::SOLO}},
        {13, {Mode::COOP, Mode::VERSUS, Mode::ENDLESS, Mode::SOLO}},
    };
    for (const Row& r : rows) {
        // Mode changes are stored, and the stage 10 row ends in co-op, so each row has to write
        // solo again before loading.
        Record(0, r.level);
        Load();
        std::vector<Mode> seen;
        for (size_t i = 0; i < r.cycle.size(); ++i) {
            LobbyPress(X);
            seen.push_back(lobby->CurrentMode());
        }
        EXPECT_EQ(seen, r.cycle) << "stage " << r.level;
        EXPECT_GE(Plays("Bubble1"), static_cast<int>(r.cycle.size()));
    }
    // Stage 11 is where versus opens: the rows show two modes at stage 10 and three at 12, and
    // this pins the step between them.
    EXPECT_EQ(PS4LobbyManager::ModesAvailable(11), 3);
}

TEST_F(ConsoleLobby, UnknownStoredModesReadAsSoloAndVersusHasAText) {
    // One value below the modes and one above them. Stage 13 opens all four modes of the cycle
    // test, so the fall back to solo is not caused by a locked stage.
    for (int stored : {-1, 7}) {
        Record(stored, 13);
        Load();
        EXPECT_EQ(lobby->CurrentMode(), Mode::SOLO) << stored;
        EXPECT_EQ(GameObject::Find("ModeText")->GetComponent<LocaText>()->Alias, "@ModeStory");
        EXPECT_EQ(GameObject::Find("ModeText")->GetComponent<Text>()->text, "Story");
    }
    Record(2, 13);
    Load();
    EXPECT_EQ(GameObject::Find("ModeText")->GetComponent<Text>()->text, "Versus");
    EXPECT_TRUE(Active("Canvas/PS4Lobby/VersusLine"));
}

TEST_F(ConsoleLobby, FourPadsJoinConfirmAndStartAVersusDay) {
    Record(1, 11);
    Load();
    // The record starts in co-op, so a single press reaches versus.
    LobbyPress(X);
    ASSERT_EQ(lobby->CurrentMode(), Mode::VERSUS);
    for (int pad = 1; pad < 4; ++pad) Press(pad, A);
    EXPECT_EQ(Statuses(), (std::array{Ac, Ac, Ac, Ac}));
    Press(0, A);
    Press(2, A);
    Press(1, B);
    Press(3, B);
    // Two confirmed players would be enough in co-op, but slots 1 and 3 are on the same side here,
    // so versus still refuses the start.
    EXPECT_EQ(Statuses(), (std::array{C, I, C, I}));
    EXPECT_FALSE(lobby->StartAllowed());  // nobody on the other side
    Press(1, A);
    Press(3, A);
    // The second press confirms player 4, leaving player 2 as the only one who has joined without
    // confirming.
    Press(3, A);
    EXPECT_FALSE(lobby->StartAllowed());  // player 2 still choosing
    Press(1, A);
    EXPECT_EQ(Statuses(), (std::array{C, C, C, C}));
    EXPECT_TRUE(lobby->StartAllowed());

    Press(0, A);
    run.Frames(2);
    // The lobby scene has been left, so `lobby` must not be used from here on; the checks read the
    // scene name, statics and the save record. The scene is named "1" although the stage is the
    // recorded 11.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "1");
    EXPECT_EQ(StoryManager::CurrentStage, 11);
    EXPECT_EQ(GameSettings::PlayersEnabled, (std::array{true, true, true, true}));
    EXPECT_EQ(SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE), 2);
}

TEST_F(ConsoleLobby, BackAndShopButtonsGoToTheirPanels) {
    Record(0, 1);
    Load();
    auto* nav = FindObjectOfType<PS4LobbyDefaultNavigation>();
    ASSERT_NE(nav, nullptr);
    EXPECT_TRUE(nav->IsInPS4Lobby());
    // Confirming first gives the next cancel something to undo. The cancel after that finds player
    // 1 merely ACTIVE and goes back to the title.
    Press(0, A);
    LobbyPress(B);  // un-confirms player 1; the back hint was disabled, so no panel change
    EXPECT_TRUE(Active("PS4Lobby"));
    LobbyPress(B);
    EXPECT_TRUE(Active("TitlePanel"));
    EXPECT_FALSE(Active("PS4Lobby"));
    EXPECT_FALSE(nav->IsInPS4Lobby());

    // Back into the lobby from the title (once the slides are over), then to the shop, whose
    // first entry is pressed.
    run.Frames(30);
    GameObject::Find("Canvas/TitlePanel/LobbyButton", true)->GetComponent<Button>()->Press();
    run.Frames(40);
    EXPECT_TRUE(Active("PS4Lobby"));
    EXPECT_FALSE(Active("TitlePanel"));
    // A position of zero shows that the slide has ended with the panel at its resting place.
    EXPECT_EQ(lobby->GetComponent<RectTransform>()->anchoredPosition(), Vector2(0, 0));
    EXPECT_TRUE(nav->IsInPS4Lobby());
    // The shop button is lobby-wide too, so more frames pass before it is pressed.
    run.Frames(20);
    LobbyPress(Y);
    EXPECT_TRUE(Active("ShopPanel"));
    EXPECT_TRUE(Active("Canvas/ShopPanel/Characters"));
}

// Runs the real executable, so the command line, the log output and the dump are tested together,
// without the fixture's statics.
TEST(ConsoleLobbyProgram, TheStoreSwitchShowsTheConsoleLobby) {
    TempDir dir("console-lobby-run");
    const std::string dump = dir.path() + "/dump.jsonl";
    ShellResult r =
        RunFizzmarket("--headless --data-dir '" + dir.path() +
                      "' --store PS4_SIEE --scene ConsoleLobby --frames 30 --dump '" + dump + "'");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("Target store: PS4_SIEE"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Console lobby shown on a desktop build"), std::string::npos);
    std::ifstream in(dump);
    std::string line;
    // Each matching line overwrites the result, so the last match decides. It stays false if the
    // dump cannot be opened or has no such line.
    bool lobbyShown = false;
    while (std::getline(in, line)) {
        // The closing quote in the search text keeps out children such as Canvas/PS4Lobby/Slot1.
        if (line.find("\"Canvas/PS4Lobby\"") != std::string::npos &&
            line.find("PS4LobbyManager") != std::string::npos) {
            lobbyShown =
                line.find("\"activeInHierarchy\":true") != std::string::npos &&
                line.find("\"slots\":\"ACTIVE BLOCKED BLOCKED BLOCKED\"") != std::string::npos;
        }
    }
    EXPECT_TRUE(lobbyShown);

    // The same scene without the store switch has to log the message that was absent above, which
    // shows that the earlier check can tell the two apart.
    ShellResult desk =
        RunFizzmarket("--headless --data-dir '" + dir.path() + "' --scene ConsoleLobby --frames 3");
    EXPECT_NE(desk.out.find("Console lobby shown on a desktop build"), std::string::npos);
}

namespace {

// The main menu of a PlayStation build with four more virtual pads, plugged in player order.
class ConsoleMenuRun : public MenuRun {
protected:
    // The store is set before the base class sets up, so everything built there sees a console
    // build. The pads come last because they need the base's `run`.
    void SetUp() override {
        BuildParameters::TargetStore() = TargetStorePlatform::PS4_SIEE;
        MenuRun::SetUp();
        for (int i = 0; i < 4; ++i) {
            pads[i] = std::make_unique<BotInput>(run->engine, "Pad " + std::to_string(i + 1));
            pads[i]->PlugPad();
        }
    }
    // Undoes SetUp in reverse: pads while the base's engine still exists, then the base, then the
    // store.
    void TearDown() override {
        for (auto& p : pads) p.reset();
        GamepadManager::Gamepads.clear();
        MenuRun::TearDown();
        BuildParameters::Reset();
    }
    void Press(int pad, GamepadButton b) {
        pads[pad]->Tap(b);
        Frames(3);
    }
    std::array<std::unique_ptr<BotInput>, 4> pads;
};

}  // namespace

TEST_F(ConsoleMenuRun, TheMenuShowsTheConsoleLobbyAndFourPadsStartAVersusDay) {
    // Loading comes first so that there is a record to edit, and the edits are saved before the
    // menu opens.
    SaveFileManager::LoadGame();
    SaveFileManager::SetIntAtIndex(11, SAVECONSTS::PLAYER_SHOP_LEVEL);
    SaveFileManager::SetIntAtIndex(2, SAVECONSTS::PRESET_MODE);
    SaveFileManager::SaveGame();
    OpenMenu();
    ASSERT_TRUE(menu->LobbyPanelPS4);
    auto* lobby = menu->LobbyPanelPS4->GetComponent<PS4LobbyManager>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(Shown(menu->LobbyPanelPS4.get()));
    EXPECT_FALSE(menu->QuitButton);  // a desktop-only button

    menu->OpenLobby();
    // As long as the default wait of `Load`, so the presses below come after the cool-down.
    Frames(70);
    EXPECT_TRUE(Shown(menu->LobbyPanelPS4.get()));
    EXPECT_FALSE(Shown(menu->LobbyPanel.get()));
    EXPECT_TRUE(menu->gamepadMenuManager->IsInPS4Lobby);
    EXPECT_EQ(lobby->CurrentMode(), Mode::VERSUS);
    EXPECT_EQ(lobby->Status(1), Status::INACTIVE);  // on the console everyone joins by pad

    for (int pad = 0; pad < 4; ++pad) Press(pad, A);  // join (player 1 is in already)
    // Pad 1 already confirmed in the first round. Its second press does nothing because players 2
    // to 4 are still ACTIVE; if it came last in this round, it would start the game before the
    // checks.
    for (int pad = 0; pad < 4; ++pad) Press(pad, A);  // confirm
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(lobby->Status(slot), Status::CONFIRMED);
    ASSERT_TRUE(lobby->StartAllowed());
    Press(0, A);
    ASSERT_TRUE(RunUntilScene("1"));
    EXPECT_EQ(StoryManager::CurrentStage, 11);
    EXPECT_EQ(GameSettings::PlayersEnabled, (std::array{true, true, true, true}));
}
