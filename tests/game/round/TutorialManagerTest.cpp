/*
 * Runs the tutorial panel and the soft hints in a small scene built in code, from the request for
 * a panel to the saved record that keeps it from coming back. A trigger or a direct ShowTutorial
 * call opens the panel; the game runs on for half a second and stops, and the OK button wakes up
 * after a further delay in real time. What has been shown is held in static lists, which reach the
 * save array through SaveTutorialStates and the stored game through SaveGame. Tests prepare the
 * triggers and the record before Load, because loading reads both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessMixer.h"
#include "engine/backend/headless/HeadlessMixerSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/presentation/UIAnimationManager.h"
#include "game/round/TutorialCaller.h"
#include "game/round/TutorialManager.h"
#include "game/round/TutorialStates.h"
#include "scenes/AudioSetup.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kEntries = 18;
constexpr int kSoftHints = 12;

// Builds the expected text of a record: zeros except at the given places, so States({{1, 1}}) is
// 0,1,0 and so on, 25 numbers long. Places must be below `count`, since they are not checked.
std::string States(std::initializer_list<std::pair<int, int>> set, int count = 25) {
    std::vector<int> s(count, 0);
    for (auto [i, v] : set) s[i] = v;
    return TutorialStates::Format(s);
}

// Counts tenths of a second of game time: it stands still while the game does.
class GameClock : public Behaviour {
public:
    int ticks = 0;
    // The wait inside the routine runs on scaled time, so a time scale of 0 freezes the count
    // while frames go on.
    void Start() override { StartCoroutine(Tick()); }

private:
    Routine Tick() {
        while (true) {
            co_await WaitForSeconds{0.1f};
            ++ticks;
        }
    }
};

// A tutorial trigger the scene holds.
struct CallerSetup {
    TutorialType type;
    std::vector<int> entries;
    bool enabled = true;  // a switched-off trigger waits for the floor to switch it on
};

// A shop-floor scene as far as tutorials go: the interface with the tutorial panel (content
// entries 0 to 17 and the OK button), twelve soft hints (the first shown by the scene), the
// audio and animation managers, a game-time clock and the tutorial triggers of `callers`.
class TutorialScene : public ::testing::Test {
protected:
    // Storage is switched to memory before LoadGame, so a test starts without the player's real
    // save. The scene builder is only registered here and runs at Load, which lets a test still
    // change `callers` and `allHintsShown` after this.
    void SetUp() override {
        Assets::SetRoot(FM_SOURCE_DIR "/assets");
        PlayerPrefs::UseMemoryOnly();
        SaveFileManager::SaveStringArr.reset();
        SaveFileManager::LoadGame();
        ResetStatics();
        e.RegisterScene("Shop", [this](Scene&) { Build(); });
    }
    void TearDown() override {
        ResetStatics();
        SaveFileManager::SaveStringArr.reset();
        Assets::SetRoot("");
    }
    // These statics outlive both scene and engine. Without the reset, a test would inherit the
    // marks of the one before, and `tutman` could point at a manager that is gone. SaveAndRestart
    // uses the same reset to imitate a new process.
    static void ResetStatics() {
        TutorialManager::TutorialIsActive = false;
        TutorialManager::SavedTutorialState.clear();
        TutorialManager::SavedSoftTutorialState.clear();
        TutorialManager::tutman = nullptr;
        UIAnimationManager::EnableAnimationRunning = false;
        UIAnimationManager::DisableAnimationRunning = false;
        GameSettings::EnableTutorials = true;
        GameSettings::EnableSoftTutorials = true;
    }

    void Build() {
        CreateAudioManager(SceneMusic::ShopDay);
        auto* canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        aniMan = GameObject::Create("UIAnimationManager")->AddComponent<UIAnimationManager>();

        panel = RectTransform::Create("TutorialPanel", canvas);
        panel->Stretch();
        panel->gameObject()->AddComponent<Image>();
        panel->gameObject()->SetActive(false);
        // The builder runs again at each Load, so the lists are emptied first; otherwise they
        // would keep pointers to objects of the previous scene.
        entries.clear();
        for (int i = 0; i < kEntries; ++i) {
            auto* entry = RectTransform::Create("Entry" + std::to_string(i), panel);
            entry->gameObject()->AddComponent<Text>()->text = "@Tutorial" + std::to_string(i);
            entry->gameObject()->SetActive(false);
            entries.push_back(entry->gameObject());
        }
        auto* okRect = RectTransform::Create("OkButton", panel);
        okRect->Place({0.5f, 0.5f}, {0, -300}, {240, 80});
        okRect->gameObject()->AddComponent<Image>();
        ok = okRect->gameObject()->AddComponent<Button>();

        hints.clear();
        for (int i = 0; i < kSoftHints; ++i) {
            auto* hint = RectTransform::Create("SoftHint" + std::to_string(i), canvas);
            // Normally hint 0 alone starts visible. With all of them visible, a test can tell
            // which ones the manager hides by itself.
            hint->gameObject()->SetActive(i == 0 || allHintsShown);
            hints.push_back(hint->gameObject());
        }

        auto* go = GameObject::Create("TutorialManager");
        // The references are filled in after the component has been added. The manager hides
        // finished hints while the scene loads, which works only once the hint list below is
        // complete.
        man = go->AddComponent<TutorialManager>();
        man->AniMan = aniMan;
        man->TutorialPanel = panel->gameObject();
        man->OkButton = ok;
        for (GameObject* entry : entries) man->ContentEntries.push_back(entry);
        for (GameObject* hint : hints) man->SoftTutorialObjects.push_back(hint);

        clock = GameObject::Create("Clock")->AddComponent<GameClock>();
        callerObjects.clear();
        for (const CallerSetup& setup : callers) {
            auto* station = GameObject::Create("Station");
            auto* caller = station->AddComponent<TutorialCaller>();
            caller->Type = setup.type;
            caller->Tutorials = setup.entries;
            // Set during the build, before the first frame can start the trigger, so a
            // switched-off one stays quiet until a test enables it through `callerObjects`.
            caller->set_enabled(setup.enabled);
            callerObjects.push_back(caller);
        }
    }

    void Load() {
        ASSERT_TRUE(e.LoadSceneNow("Shop"));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(kFrame);
    }
    // Adding a half rounds to the nearest frame instead of cutting off: 0.1 s is 6 frames even if
    // the product comes out slightly below 6.
    void FramesFor(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Takes two frames. The release needs a frame of its own, or the next tap would look like a
    // key still held.
    void TapKey(KeyCode key) {
        InputState::Current().SetKey(key, true);
        Frames(1);
        InputState::Current().SetKey(key, false);
        Frames(1);
    }
    // Takes four frames in all, which the tests of the button delay have to count in: layout,
    // pointer move, press and release.
    void ClickOk() {
        Frames(1);  // laid out
        Vector2 at = ok->rectTransform()->logicalRect().center();
        // The rect and the mouse count y from opposite edges of a screen 1080 units high, so a
        // centre at 840 becomes a mouse position of 240.
        InputState::Current().SetMousePosition({at.x, 1080.0f - at.y, 0.0f});
        Frames(1);
        InputState::Current().SetMouseButton(0, true);
        Frames(1);
        InputState::Current().SetMouseButton(0, false);
        Frames(1);
    }
    // Stays true while the panel slides out, unlike TutorialIsActive, which drops as soon as OK is
    // accepted. Before the first Load there is no panel and the answer is false.
    bool PanelOpen() const { return panel && panel->gameObject()->activeSelf(); }
    // Reads the entries' own flags in ascending order, whatever order the trigger named them in:
    // {9, 3} comes back as {3, 9}.
    std::vector<int> ShownEntries() const {
        std::vector<int> out;
        for (int i = 0; i < kEntries; ++i) {
            if (entries[i]->activeSelf()) out.push_back(i);
        }
        return out;
    }
    std::vector<int> ShownHints() const {
        std::vector<int> out;
        for (int i = 0; i < kSoftHints; ++i) {
            if (hints[i]->activeSelf()) out.push_back(i);
        }
        return out;
    }
    // The sound plays once when a panel opens, so the count tells how many openings there were.
    // The mixer belongs to the engine and keeps counting across scene loads.
    int TimerEndSounds() const { return static_cast<int>(mixer.PlaysOf("TimerEnd").size()); }
    // Saves the record and starts the next run of the game from the stored one.
    static void SaveAndRestart() {
        // The order matters: the static lists go into the save array, the array goes into storage,
        // and only then are both thrown away. Clearing earlier would lose the marks. The old scene
        // stays loaded until the test calls Load.
        TutorialManager::SaveTutorialStates();
        SaveFileManager::SaveGame();
        SaveFileManager::SaveStringArr.reset();
        ResetStatics();
        SaveFileManager::LoadGame();
    }

    LogCapture log;
    Engine e;
    // Needs the engine, so it has to be declared after `e`; members are initialised in the order
    // of declaration.
    HeadlessMixer& mixer = UseHeadlessMixer(e);
    std::vector<CallerSetup> callers;
    bool allHintsShown = false;

    UIAnimationManager* aniMan = nullptr;
    TutorialManager* man = nullptr;
    RectTransform* panel = nullptr;
    Button* ok = nullptr;
    GameClock* clock = nullptr;
    std::vector<GameObject*> entries;
    std::vector<GameObject*> hints;
    std::vector<TutorialCaller*> callerObjects;
};

TEST_F(TutorialScene, ATriggerShowsItsTutorialOnceHoldsTheGameAndIsRememberedAfterARestart) {
    callers = {{TutorialType::Well, {9, 3}}};
    Load();
    Frames(1);  // the trigger starts
    EXPECT_TRUE(TutorialManager::TutorialIsActive);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(ShownEntries(), (std::vector<int>{3, 9}));
    EXPECT_EQ(TimerEndSounds(), 1);
    EXPECT_TRUE(Cursor::visible());
    // The Well kind has place 1 in the record, and it is marked on opening, not on closing.
    EXPECT_EQ(TutorialStates::At(TutorialManager::SavedTutorialState, 1), 1);
    EXPECT_FALSE(ok->interactable());

    // The game goes on for half a second (the panel drops in meanwhile), then stands still.
    FramesFor(0.45);
    // 27 frames after the opening are 0.45 s, just short of the stop; the six frames that follow
    // make it 0.55 s.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    FramesFor(0.1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(panel->anchoredPosition(), Vector2(0, 0));
    const int ticks = clock->ticks;
    // Half a second of game time at a tick each tenth gives about five; asking for four leaves
    // room for frame rounding.
    EXPECT_GE(ticks, 4);

    // Return does nothing while the button waits out its two seconds.
    FramesFor(1.0);
    TapKey(KeyCode::Return);
    EXPECT_TRUE(TutorialManager::TutorialIsActive);
    EXPECT_FALSE(ok->interactable());
    FramesFor(1.0);
    // 0.55 s, 1 s, the two frames of the tap and another second make about 2.58 s, past the 2.5 s
    // made up of the half second and the button's two seconds.
    EXPECT_TRUE(ok->interactable());
    // Being selected is what lets Return press the button without the mouse.
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), ok->gameObject());
    EXPECT_EQ(clock->ticks, ticks);  // no game time has passed

    TapKey(KeyCode::Return);
    EXPECT_FALSE(TutorialManager::TutorialIsActive);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Cursor::visible());
    // Switched off at once, so a second press during the slide has nothing to act on.
    EXPECT_FALSE(ok->interactable());
    EXPECT_TRUE(PanelOpen());  // sliding out
    FramesFor(0.4);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(panel->anchoredPosition(), Vector2(0, -1080));
    EXPECT_GT(clock->ticks, ticks);

    // The end of the day writes the states; the next run of the game does not show it again.
    SaveAndRestart();
    EXPECT_EQ(SaveFileManager::GetStringAtIndex(SAVECONSTS::PLAYER_TUTORIAL), States({{1, 1}}));
    Load();
    Frames(60);
    EXPECT_FALSE(TutorialManager::TutorialIsActive);
    EXPECT_FALSE(PanelOpen());
    // Still the one sound from before the restart: the reloaded trigger found its kind marked and
    // opened nothing.
    EXPECT_EQ(TimerEndSounds(), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TutorialScene, OneTriggerAtATimeAndTheOthersWaitForTheirOwnTurn) {
    // Two kinds met in the same frame: the second finds a panel open and stays unmarked.
    callers = {{TutorialType::Plant, {13}}, {TutorialType::Ghost, {14}}, {TutorialType::Thief, {15}, false}};
    Load();
    Frames(1);
    EXPECT_EQ(ShownEntries(), std::vector<int>{13});
    EXPECT_EQ(TutorialStates::At(TutorialManager::SavedTutorialState, 2), 1);
    // Left at 0, so the ghost tutorial is not lost and can be shown at a later meeting.
    EXPECT_EQ(TutorialStates::At(TutorialManager::SavedTutorialState, 8), 0);

    // Just over the 2.5 s the button needs before it accepts Return.
    FramesFor(2.6);
    TapKey(KeyCode::Return);
    ASSERT_FALSE(TutorialManager::TutorialIsActive);

    // A tutorial that comes while the panel is still sliding out opens it again.
    Frames(3);
    ASSERT_TRUE(PanelOpen());
    // Enabling the trigger starts it in the next frame, a few frames into the slide that is
    // closing the first panel.
    callerObjects[2]->set_enabled(true);
    Frames(1);
    EXPECT_TRUE(TutorialManager::TutorialIsActive);
    EXPECT_EQ(ShownEntries(), std::vector<int>{15});
    // Long enough for the interrupted slide to have ended. If it still finished its work, it would
    // hide the panel that has just been reopened.
    FramesFor(1.0);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(panel->anchoredPosition(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    FramesFor(2.0);
    ClickOk();
    EXPECT_FALSE(TutorialManager::TutorialIsActive);
    EXPECT_EQ(TutorialStates::At(TutorialManager::SavedTutorialState, 9), 1);
}

TEST_F(TutorialScene, TheOkButtonIgnoresClicksUntilItsDelayHasPassed) {
    Load();
    // Has to follow Load, which creates the manager, and come before ShowTutorial, where the
    // waiting begins. The button then opens after 0.5 + 1.0 = 1.5 s.
    man->ButtonActiveDelay = 1.0f;
    TutorialManager::ShowTutorial({17});
    ClickOk();  // at once
    EXPECT_TRUE(TutorialManager::TutorialIsActive);
    FramesFor(1.2);
    ClickOk();  // about 1.3 s of the 1.5
    EXPECT_TRUE(TutorialManager::TutorialIsActive);
    // The first click and the 1.2 s took 76 frames and the second click four. Twelve more make 92
    // frames, about 1.53 s, so the third click falls after the delay.
    FramesFor(0.2);
    ClickOk();
    EXPECT_FALSE(TutorialManager::TutorialIsActive);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TutorialScene, AClosedPanelDoesNotStopTheGameLater) {
    Load();
    TutorialManager::ShowTutorial({8});
    Frames(5);
    // Called directly, because the button would not accept a click yet. The stop still pending at
    // half a second must be dropped with the panel; otherwise the game would freeze with nothing
    // on screen to resume it.
    man->HideTutorial();  // before the half second is over
    FramesFor(1.0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(PanelOpen());
}

// One way of keeping the panel away. `hintsHidden` tells whether the soft hints vanish as well,
// including the one the scene shows from the start.
struct Suppressed {
    const char* name;
    std::function<void()> setUp;
    std::vector<int> entries;
    bool hintsHidden;
};

class SuppressedTutorials : public TutorialScene,
                            public ::testing::WithParamInterface<Suppressed> {};

TEST_P(SuppressedTutorials, ShowNothingButStillCountAsShown) {
    // Runs after the fixture's SetUp, which would overwrite these settings, and before Load, so
    // the scene is created under them.
    GetParam().setUp();
    callers = {{TutorialType::Slime, GetParam().entries}};
    Load();
    Frames(1);
    TutorialManager::ShowSoftTutorial(3);
    FramesFor(1.0);
    EXPECT_FALSE(TutorialManager::TutorialIsActive);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(TimerEndSounds(), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // The kind is marked although no panel appeared, so it will not come up later when tutorials
    // are on again.
    EXPECT_EQ(TutorialStates::At(TutorialManager::SavedTutorialState, 7), 1);
    const std::vector<int> shown = GetParam().hintsHidden ? std::vector<int>{} : std::vector<int>{0, 3};
    EXPECT_EQ(ShownHints(), shown);
}

// Versus mode and switched-off soft hints silence both panel and hints, while switched-off panels
// leave the hints alone. Entries 2 and 3 by themselves open no panel, though 3 does appear beside
// 9 in the first test.
INSTANTIATE_TEST_SUITE_P(
    Tutorials, SuppressedTutorials,
    ::testing::Values(
        Suppressed{"Versus", [] { SaveFileManager::SetIntAtIndex(2, SAVECONSTS::PRESET_MODE); },
                   {8}, true},
        Suppressed{"SoftHintsOff", [] { GameSettings::EnableSoftTutorials = false; }, {8}, true},
        Suppressed{"PanelsOff", [] { GameSettings::EnableTutorials = false; }, {8}, false},
        Suppressed{"NoEntryOfItsOwn", [] {}, {2, 3}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialScene, SoftHintsShowAndHideByIndexAndStayDone) {
    Load();
    Frames(1);
    EXPECT_EQ(ShownHints(), std::vector<int>{0});
    // Hiding also marks the hint as done, which is why showing 0 and 1 again below has no effect.
    TutorialManager::HideSoftTutorial(0);  // a bucket picked up
    TutorialManager::ShowSoftTutorial(1);
    TutorialManager::ShowSoftTutorial(5);
    EXPECT_EQ(ShownHints(), (std::vector<int>{1, 5}));
    TutorialManager::HideSoftTutorial(1);
    TutorialManager::ShowSoftTutorial(1);  // done: stays hidden
    TutorialManager::ShowSoftTutorial(0);
    TutorialManager::ShowSoftTutorial(40);  // no such hint
    // An index past the end is ignored here too: the record checked below still has 25 places.
    // Hint 5 is visible but not done, so its place stays 0.
    TutorialManager::HideSoftTutorial(40);
    EXPECT_EQ(ShownHints(), std::vector<int>{5});
    // Hiding writes the record in memory at once.
    EXPECT_EQ(SaveFileManager::GetStringAtIndex(SAVECONSTS::PLAYER_SOFT_TUTORIAL),
              States({{0, 1}, {1, 1}}));

    // The next run: the scene shows every hint, the manager hides the done ones at creation.
    SaveAndRestart();
    // Read while the scene is built, so it has to be set before Load.
    allHintsShown = true;
    Load();
    std::vector<int> rest;
    for (int i = 2; i < kSoftHints; ++i) rest.push_back(i);
    EXPECT_EQ(ShownHints(), rest);
    TutorialManager::ShowSoftTutorial(0);
    TutorialManager::ShowSoftTutorial(1);
    EXPECT_EQ(ShownHints(), rest);
}

TEST_F(TutorialScene, StoredStatesReadAsTheCommaListAndAreWrittenBackTheSame) {
    struct Case {
        std::string stored;
        std::vector<int> read;
        std::string written;
    };
    const std::vector<int> zeros(25, 0);
    const std::string zerosText = TutorialStates::kNewStates;
    // Text without a comma counts as no record and gives 25 zeros, even for 7. In a list, 0 reads
    // as 0 and anything else as 1, blank items included: 1,,x,0,10 becomes 1,1,1,0,1. The length
    // follows the list and is not filled up to 25.
    const std::vector<Case> cases = {
        {"", zeros, zerosText},
        {"0", zeros, zerosText},
        {"7", zeros, zerosText},
        {"1,0,1", {1, 0, 1}, "1,0,1"},
        {"1,,x,0,10", {1, 1, 1, 0, 1}, "1,1,1,0,1"},
        {"0,", {0, 1}, "0,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored '" + c.stored + "'");
        SaveFileManager::SetStringAtIndex(c.stored, SAVECONSTS::PLAYER_TUTORIAL);
        SaveFileManager::SetStringAtIndex(c.stored, SAVECONSTS::PLAYER_SOFT_TUTORIAL);
        // Emptied before each load, so the lines found below belong to this case and not to an
        // earlier one.
        log.Clear();
        Load();
        EXPECT_EQ(TutorialManager::SavedTutorialState, c.read);
        EXPECT_EQ(TutorialManager::SavedSoftTutorialState, c.read);
        // Rebuilds the logged line, trailing comma included: for 1,0,1 it reads "Tuts: 1,0,1," and
        // the line before it is the count, 3.
        std::string tuts = "Tuts: ";
        for (int s : c.read) tuts += std::to_string(s) + ",";
        const std::vector<std::string> lines = log.Texts();
        auto at = std::find(lines.begin(), lines.end(), tuts);
        ASSERT_NE(at, lines.end());
        // Checked before stepping back one line, which is invalid at the start of the list.
        ASSERT_NE(at, lines.begin());
        EXPECT_EQ(*(at - 1), std::to_string(c.read.size()));
        TutorialManager::SaveTutorialStates();
        EXPECT_EQ(SaveFileManager::GetStringAtIndex(SAVECONSTS::PLAYER_TUTORIAL), c.written);
        EXPECT_EQ(SaveFileManager::GetStringAtIndex(SAVECONSTS::PLAYER_SOFT_TUTORIAL), c.written);
    }
}

TEST_F(TutorialScene, WithoutAManagerTheStoredStatesAreKept) {
    // A scene with a trigger but no tutorial manager: nothing shows, and saving at the end of
    // the day neither wipes what is stored nor forgets the kind just met.
    SaveFileManager::SetStringAtIndex("1,1,0", SAVECONSTS::PLAYER_TUTORIAL);
    SaveFileManager::SetStringAtIndex("0,1", SAVECONSTS::PLAYER_SOFT_TUTORIAL);
    e.RegisterScene("Bare", [](Scene&) {
        auto* caller = GameObject::Create("Station")->AddComponent<TutorialCaller>();
        caller->Type = TutorialType::Furnace;
        caller->Tutorials = {8};
    });
    ASSERT_TRUE(e.LoadSceneNow("Bare"));
    Frames(2);
    EXPECT_FALSE(TutorialManager::TutorialIsActive);
    TutorialManager::SaveTutorialStates();
    // The Furnace kind has place 5, so the stored three numbers are extended with zeros up to it:
    // 1,1,0 becomes 1,1,0,0,0,1.
    EXPECT_EQ(SaveFileManager::GetStringAtIndex(SAVECONSTS::PLAYER_TUTORIAL), "1,1,0,0,0,1");
    EXPECT_EQ(SaveFileManager::GetStringAtIndex(SAVECONSTS::PLAYER_SOFT_TUTORIAL), "0,1");
}

}  // namespace
