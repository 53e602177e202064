/*
 * Runs the achievement manager against the real store backends and a fake one, and compares what
 * it logs, the status it keeps on its records and the ids it stores in PlayerPrefs. A typical test
 * places a manager in an engine's scene, lets a frame start it or calls Init() by hand with a
 * FakeApi, clears the log and then asks for unlocks. The log is matched line by line, so it has to
 * be cleared just before the step under test. Build settings and preferences are global: the
 * fixture resets them between tests, and a test that loops over cases has to do so itself. The
 * last three tests call two backends and the stored record directly, with no manager or engine.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "game/platform/achievements/PS4TrophyApi.h"
#include "game/platform/achievements/UnlockedAchievementRecord.h"
#include "game/platform/achievements/ViveportAchievementsApi.h"
#include "game/round/AchievementManager.h"
#include "tests/game/achievements/AchievementTest.h"

using namespace achievements_test;
using Tarnwick::Platform::Achievements::PS4TrophyApi;
using Tarnwick::Platform::Achievements::UnlockedAchievementRecord;
using Tarnwick::Platform::Achievements::ViveportAchievementsApi;

namespace {

// The quotes stand where a manager's line has its object's name, as in 'Managers'; a backend's
// lines leave them empty. There is no trailing space, so expected lines add their own.
const std::string kSteam = "[Tarnwick.Platform.Achievements.SteamAchievementsApi]''";

// Copies the statuses in record order, so that one comparison with twelve equal values covers the
// whole list.
std::vector<Status> Statuses(const Service& m) {
    std::vector<Status> out;
    for (const Achievement& a : m.Achievements) out.push_back(a.Status());
    return out;
}

class StoreAchievementsTest : public AchievementTest {};

}  // namespace

// The full path with the Steam backend: start-up, one unlock, then repeated and unknown ids.
TEST_F(StoreAchievementsTest, SteamSceneUnlocksEachAchievementOnce) {
    engine::Engine e;
    Service* m = PlaceManager(e);
    e.Frame(kFrame);
    // The second frame shows that start-up happens once: the list below still holds a single pair
    // of Init() lines for the manager.
    e.Frame(kFrame);
    EXPECT_EQ(Service::Instance(), m);
    EXPECT_TRUE(m->IsInitialized());
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "INFO -> " + kManager + "'Managers' Init()",
                  "DEBUG -> " + kSteam + " Init()",
                  "DEBUG <- " + kSteam + " Init()",
                  "INFO <- " + kManager + "'Managers' Init() : connected to achievement API: Steam",
              }));

    log.Clear();
    EXPECT_TRUE(m->UnlockAchievementIfPossible(3));
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "DEBUG -> " + kSteam + " UnlockAchievement(MasterAlchemist)",
                  "DEBUG <- " + kSteam + " UnlockAchievement()",
                  "INFO -- " + kManager + "'Managers' Unlocked Achievement MasterAlchemist",
              }));
    EXPECT_EQ(m->Achievements[3].Status(), Status::UNLOCKED);
    // The neighbouring record stays unasked: an unlock touches the status of its own record and
    // not the one beside it.
    EXPECT_EQ(m->Achievements[2].Status(), Status::UNKNOWN);

    log.Clear();
    e.Frame(kFrame);
    // Id 3 is already unlocked and 42 lies outside the records' 0 to 11. Both are refused with
    // false and without a log line.
    EXPECT_FALSE(m->UnlockAchievementIfPossible(3));
    EXPECT_FALSE(m->UnlockAchievementIfPossible(42));
    EXPECT_TRUE(log.lines.empty());

    EXPECT_EQ(Service::UnlockedIds(), std::vector<int>{3});
    // Read by the literal key rather than through UnlockedAchievementRecord::KEY, so a changed
    // key, which would lose the ids players already have stored, fails here.
    EXPECT_EQ(engine::PlayerPrefs::GetString("FizzmarketAchievements"), "3");
}

// Each row names a target store, the lines start-up must log for it and the lines its backend adds
// to an unlock. Stores without a backend must leave the manager uninitialised but harmless to
// call.
TEST_F(StoreAchievementsTest, BackendFollowsTheTargetStore) {
    struct Row {
        TargetStorePlatform store;
        // Lines after "Init()" is entered; empty display name: no backend.
        std::vector<std::string> initLines;
        // The backend's own lines on an unlock, before the manager's event.
        std::vector<std::string> unlockLines;
    };
    const std::string vive = "[Tarnwick.Platform.Achievements.ViveportAchievementsApi]''";
    const std::string oculus = "[Tarnwick.Platform.Achievements.OculusAchievementsApi]''";
    const std::string connected =
        "INFO <- " + kManager + "'Managers' Init() : connected to achievement API: ";
    // An unsupported store gives this one warning and no closing "INFO <-" line; the loop below
    // relies on that difference.
    auto unsupported = [](const char* name) {
        return std::vector<std::string>{
            "WARN -- " + kManager +
            "'Managers' Cannot initialize achievements Api: Unsupported store platform: " + name};
    };
    const std::vector<Row> rows = {
        {TargetStorePlatform::STEAM,
         {"DEBUG -> " + kSteam + " Init()", "DEBUG <- " + kSteam + " Init()", connected + "Steam"},
         {"DEBUG -> " + kSteam + " UnlockAchievement(FirstDay)",
          "DEBUG <- " + kSteam + " UnlockAchievement()"}},
        {TargetStorePlatform::VIVEPORT,
         {"DEBUG -> " + vive + " Init()", "DEBUG <- " + vive + " Init()", connected + "Viveport"},
         {}},
        {TargetStorePlatform::OCULUS, {"DEBUG <- " + oculus + " Init()", connected + "Oculus"}, {}},
        {TargetStorePlatform::QUEST, {"DEBUG <- " + oculus + " Init()", connected + "Oculus"}, {}},
        {TargetStorePlatform::UNKNOWN, unsupported("UNKNOWN"), {}},
        {TargetStorePlatform::PS4_SIEE, unsupported("PS4_SIEE"), {}},
        {TargetStorePlatform::PS4_SIEA, unsupported("PS4_SIEA"), {}},
        {TargetStorePlatform::WIN10, unsupported("WIN10"), {}},
        {TargetStorePlatform::SWITCH, unsupported("SWITCH"), {}},
        {TargetStorePlatform::XBOXONE, unsupported("XBOXONE"), {}},
    };
    for (const Row& r : rows) {
        const std::string store = Tarnwick::Platform::TargetStorePlatformName(r.store);
        // The store has to be set before the frame, because that is when the manager initialises
        // itself and picks its backend.
        BuildParameters::TargetStore() = r.store;
        // Supported rows store id 0, so the preferences are set up anew for the next row, which
        // unlocks the same id.
        engine::PlayerPrefs::UseMemoryOnly();
        // The previous row's engine ended after that row's last check, so whatever its shutdown
        // logged is dropped here.
        log.Clear();
        engine::Engine e;
        Service* m = PlaceManager(e);
        e.Frame(kFrame);
        std::vector<std::string> expected = {"INFO -> " + kManager + "'Managers' Init()"};
        expected.insert(expected.end(), r.initLines.begin(), r.initLines.end());
        EXPECT_EQ(Lines(), expected) << store;

        // The last start-up line decides what the row expects: Steam ends with "INFO <- ...
        // Steam", so true; SWITCH has only its "WARN --" line, so false. A row therefore needs at
        // least one line, or back() has nothing to read.
        const bool supported = r.initLines.back().starts_with("INFO <-");
        EXPECT_EQ(m->IsInitialized(), supported) << store;
        log.Clear();
        EXPECT_EQ(m->UnlockAchievementIfPossible(0), supported) << store;
        // Steam expects its two backend lines and then the manager's, Viveport and Oculus the
        // manager's line alone, and an unsupported store nothing.
        expected = r.unlockLines;
        if (supported) {
            expected.push_back("INFO -- " + kManager + "'Managers' Unlocked Achievement FirstDay");
        }
        EXPECT_EQ(Lines(), expected) << store;
        EXPECT_EQ(m->Achievements[0].Status(), supported ? Status::UNLOCKED : Status::UNKNOWN)
            << store;
    }
}

// A demo build still connects to its store; it is the unlock that is turned down, before any
// status, log line or stored id changes.
TEST_F(StoreAchievementsTest, DemoBuildRefusesEveryUnlockWithoutTouchingTheRecords) {
    BuildParameters::DemoMode() = true;
    engine::Engine e;
    Service* m = PlaceManager(e);
    e.Frame(kFrame);
    // Without this check the refusals below could just as well come from a manager that never
    // initialised.
    ASSERT_TRUE(m->IsInitialized());
    log.Clear();
    for (int id = 0; id < 12; ++id) EXPECT_FALSE(m->UnlockAchievementIfPossible(id));
    // The overload that takes a record must refuse as well as the one that takes an id.
    EXPECT_FALSE(m->UnlockAchievementIfPossible(m->Achievements[5]));
    EXPECT_EQ(Statuses(*m), std::vector<Status>(12, Status::UNKNOWN));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(Service::UnlockedIds().empty());
}

// With no manager in the scene Instance() still returns an object, so callers need no null check.
// The test follows the hand-over from dummy to real manager and back.
TEST_F(StoreAchievementsTest, DummyStandsInUntilARealManagerArrives) {
    engine::Engine e;
    e.Frame(kFrame);
    Service* dummy = Service::Instance();
    ASSERT_NE(dummy, nullptr);
    EXPECT_TRUE(dummy->IsDummy);
    EXPECT_FALSE(dummy->IsInitialized());
    EXPECT_EQ(dummy->gameObject()->components().size(), 2u);  // its Transform and itself
    // Asking again returns the same dummy instead of making another.
    EXPECT_EQ(Service::Instance(), dummy);

    // The game's rules reach the dummy, which refuses quietly.
    ::AchievementManager::UnlockAchievement(ACHIEVEMENT::FirstDay);
    EXPECT_FALSE(dummy->UnlockAchievementIfPossible(0));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(Service::UnlockedIds().empty());

    // Calling Init() on a dummy is allowed but stops at once, and its closing line says why.
    dummy->Init();
    const std::string at = kManager + "'AchievementManager (Dummy)'";
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "INFO -> " + at + " Init()",
                           "INFO <- " + at + " Init() : aborted - Dummy cannot be initialized!",
                       }));

    log.Clear();
    // The dummy still exists when the real manager arrives. Replacing it must not count as a
    // second instance, which would log an ERROR line.
    Service* real = PlaceManager(e);
    e.Frame(kFrame);
    EXPECT_EQ(Service::Instance(), real);
    EXPECT_TRUE(real->IsInitialized());
    for (const std::string& line : Lines()) EXPECT_FALSE(line.starts_with("ERROR")) << line;

    // Once the real one is gone, a fresh dummy stands in again.
    engine::Destroy(real->gameObject());
    e.Frame(kFrame);
    Service* next = Service::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsDummy);
    EXPECT_EQ(next->gameObject()->name, "AchievementManager (Dummy)");
}

// Unlike a dummy, a real manager is not replaced: the newcomer logs the error under its own object
// name and stays uninitialised, although it was placed to initialise itself.
TEST_F(StoreAchievementsTest, SecondRealManagerIsRefusedAndTheFirstStays) {
    engine::Engine e;
    Service* first = PlaceManager(e);
    e.Frame(kFrame);
    log.Clear();
    Service* second = PlaceManager(e, "MoreManagers");
    e.Frame(kFrame);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "ERROR -- " + kManager +
                               "'MoreManagers' Instance already existing! Trying to instanciate "
                               "singleton multiple times.",
                       }));
    // Lines() cuts every entry at its first line break, so the raw text has to be searched for the
    // trace.
    EXPECT_NE(log.lines[0].text.find('\n'), std::string::npos);  // the stack trace follows
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_FALSE(second->IsInitialized());
    EXPECT_FALSE(second->UnlockAchievementIfPossible(0));
    EXPECT_TRUE(first->UnlockAchievementIfPossible(0));
}

// A manager can be the current instance before it has a backend. Until then both unlock overloads
// return false and leave no mark.
TEST_F(StoreAchievementsTest, UnlockBeforeInitialisationIsRefused) {
    engine::Engine e;
    Service* m = PlaceManager(e, "Managers", /*selfInitialize=*/false);
    e.Frame(kFrame);
    EXPECT_EQ(Service::Instance(), m);
    EXPECT_FALSE(m->IsInitialized());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(m->UnlockAchievementIfPossible(0));
    EXPECT_FALSE(m->UnlockAchievementIfPossible(m->Achievements[1]));
    EXPECT_EQ(Statuses(*m), std::vector<Status>(12, Status::UNKNOWN));
    EXPECT_TRUE(log.lines.empty());

    // Init() without arguments takes the backend from the build's target store, Steam in this
    // fixture. Id 0 then unlocks, so the earlier refusal did not use it up.
    m->Init();
    EXPECT_TRUE(m->IsInitialized());
    EXPECT_TRUE(m->UnlockAchievementIfPossible(0));
}

// A backend that reports failure and one that throws end the same way: an error line, an aborted
// Init() and no further calls to that backend.
TEST_F(StoreAchievementsTest, FailedInitialisationDropsTheBackend) {
    struct Row {
        bool throws;
        bool editor;
        std::string line;
    };
    const std::string at = kManager + "'Managers' ";
    // When Init() returns false there is no reason to append, so the line ends after "! ". An
    // exception adds its text, and in the editor the thrown case is a warning instead of an error.
    const std::vector<Row> rows = {
        {false, false, "ERROR -- " + at + "Error on initializing achievement API! "},
        {true, false,
         "ERROR -- " + at + "Error on initializing achievement API! store client missing"},
        {true, true,
         "WARN -- " + at + "Error on initializing achievement API! store client missing"},
    };
    for (const Row& r : rows) {
        engine::Application::set_isEditor(r.editor);
        auto store = std::make_shared<FakeStore>();
        // The fake throws before it reads this result, so it matters only in the row that does not
        // throw.
        store->initResult = false;
        store->initThrows = r.throws;
        log.Clear();
        engine::Engine e;
        Service* m = PlaceManager(e, "Managers", false);
        // The manager takes ownership of the backend, while the shared FakeStore stays readable
        // here after the backend is gone.
        m->Init(std::make_unique<FakeApi>(store), "Fake");
        EXPECT_EQ(Lines(),
                  (std::vector<std::string>{"INFO -> " + at + "Init()", r.line,
                                            "INFO <- " + at + "Init() : initialization aborted"}))
            << r.line;
        EXPECT_FALSE(m->IsInitialized());
        EXPECT_FALSE(m->UnlockAchievementIfPossible(0));
        EXPECT_TRUE(store->unlocked.empty());
    }
}

// An unlock the store rejects by throwing still counts for the player: it returns true, sets the
// status and stores the id.
TEST_F(StoreAchievementsTest, FailingUnlockIsLoggedOnceAndStillCounts) {
    auto store = std::make_shared<FakeStore>();
    store->unlockThrows = true;
    engine::Engine e;
    Service* m = PlaceManager(e, "Managers", false);
    m->Init(std::make_unique<FakeApi>(store), "Fake");
    ASSERT_TRUE(m->IsInitialized());
    log.Clear();

    EXPECT_TRUE(m->UnlockAchievementIfPossible(0));
    EXPECT_TRUE(m->UnlockAchievementIfPossible(1));
    // Both unlocks throw, but the error appears only before the first "Unlocked" line; the second
    // failure is not logged again.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "ERROR -- " + kManager + "'Managers' Error from API on unlocking achievement.",
                  "INFO -- " + kManager + "'Managers' Unlocked Achievement FirstDay",
                  "INFO -- " + kManager + "'Managers' Unlocked Achievement JuniorAlchemist",
              }));
    // The fake notes the id before it throws, so this lists attempts, not successes.
    EXPECT_EQ(store->unlocked, (std::vector<std::string>{"FirstDay", "JuniorAlchemist"}));
    EXPECT_EQ(m->Achievements[1].Status(), Status::UNLOCKED);
    EXPECT_FALSE(m->UnlockAchievementIfPossible(1));  // not handed to the store again
    EXPECT_EQ(store->unlocked.size(), 2u);
    EXPECT_EQ(Service::UnlockedIds(), (std::vector<int>{0, 1}));
}

// Before unlocking, the manager asks the store whether it already has the achievement. A yes ends
// the matter; an exception is treated as no answer.
TEST_F(StoreAchievementsTest, StoreAnswersAreCachedAndAFailedQuestionDoesNotBlock) {
    auto store = std::make_shared<FakeStore>();
    engine::Engine e;
    Service* m = PlaceManager(e, "Managers", false);
    m->Init(std::make_unique<FakeApi>(store), "Fake");
    log.Clear();

    // The store already has it: remembered, not unlocked again, nothing logged.
    store->storeHasIt = true;
    EXPECT_FALSE(m->UnlockAchievementIfPossible(7));
    EXPECT_EQ(m->Achievements[7].Status(), Status::UNLOCKED);
    EXPECT_TRUE(store->unlocked.empty());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(Service::UnlockedIds(), std::vector<int>{7});

    // The question fails: the unlock goes ahead.
    store->questionThrows = true;
    EXPECT_TRUE(m->UnlockAchievementIfPossible(8));
    EXPECT_EQ(store->unlocked, std::vector<std::string>{"Rich"});
    EXPECT_EQ(m->Achievements[8].Status(), Status::UNLOCKED);
    EXPECT_EQ(Lines(), std::vector<std::string>{"INFO -- " + kManager +
                                                "'Managers' Unlocked Achievement Rich"});
}

// Every backend handed over gets one ShutDown() call, whether the engine ends, the manager's
// object is destroyed or a new backend takes its place.
TEST_F(StoreAchievementsTest, BackendIsShutDownWithItsManager) {
    // At the program's end: the engine goes, the manager with it.
    auto atEnd = std::make_shared<FakeStore>();
    {
        engine::Engine e;
        Service* m = PlaceManager(e, "Managers", false);
        m->Init(std::make_unique<FakeApi>(atEnd), "Fake");
        e.Frame(kFrame);
        // Checked while the engine still runs, so that the count of 1 after the block can only
        // come from the engine's end.
        EXPECT_EQ(atEnd->shutdowns, 0);
    }
    EXPECT_EQ(atEnd->shutdowns, 1);
    for (const std::string& line : Lines()) EXPECT_FALSE(line.starts_with("ERROR")) << line;

    // Earlier, when its object goes; a failing shutdown is logged.
    auto failing = std::make_shared<FakeStore>();
    failing->shutdownThrows = true;
    engine::Engine e;
    Service* m = PlaceManager(e, "Managers", false);
    m->Init(std::make_unique<FakeApi>(failing), "Fake");
    log.Clear();
    engine::Destroy(m->gameObject());
    e.Frame(kFrame);
    // The fake counts the call before it throws, so a failing shutdown still shows as 1 and is
    // seen not to be retried.
    EXPECT_EQ(failing->shutdowns, 1);
    EXPECT_EQ(Lines(),
              std::vector<std::string>{"ERROR -- " + kManager +
                                       "'Managers' Error on shutting down achievement API"});

    // Initialising again shuts the previous backend down first.
    auto before = std::make_shared<FakeStore>();
    auto after = std::make_shared<FakeStore>();
    // The earlier manager has been destroyed by now; with it still in place this one would be
    // refused as a second instance.
    Service* again = PlaceManager(e, "Managers", false);
    again->Init(std::make_unique<FakeApi>(before), "Fake");
    again->Init(std::make_unique<FakeApi>(after), "Fake");
    EXPECT_EQ(before->shutdowns, 1);
    EXPECT_EQ(after->shutdowns, 0);
    EXPECT_TRUE(again->UnlockAchievementIfPossible(0));
    // The unlock must reach the new backend alone; the replaced one is never asked to unlock.
    EXPECT_TRUE(before->unlocked.empty());
    EXPECT_EQ(after->unlocked, std::vector<std::string>{"FirstDay"});
}

// Init() returns true here while IsInitialized() stays false, so a caller cannot take the result
// of Init() as proof that trophies work. Questions get false and unlocks end early with a log
// line.
TEST_F(StoreAchievementsTest, ConsoleTrophiesStayUninitialised) {
    PS4TrophyApi api;
    EXPECT_TRUE(api.Init());
    EXPECT_FALSE(api.IsInitialized());
    Achievement withTrophy = TwelveRecords()[4];
    Achievement without = TwelveRecords()[5];
    // The expected line still reads Functionality(5), which shows that the number in brackets is
    // the record's IndexId and not its Ps4Id.
    without.Ps4Id = -1;
    EXPECT_FALSE(api.IsAchievementUnlocked(withTrophy));
    api.UnlockAchievement(withTrophy);
    api.UnlockAchievement(without);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "DEBUG -> [PS4TrophyApi]'' UnlockAchievement(FullHouse(4))",
                  "DEBUG <- [PS4TrophyApi]'' UnlockAchievement() : API not initialized yet!",
                  "DEBUG -> [PS4TrophyApi]'' UnlockAchievement(Functionality(5))",
                  "DEBUG <- [PS4TrophyApi]'' UnlockAchievement() : API not initialized yet!",
              }));
}

// Calls the status handlers directly with different codes to fix what each one logs, then checks
// the form of the application id.
TEST_F(StoreAchievementsTest, ViveportHandlersAndApplicationId) {
    ViveportAchievementsApi api;
    api.InitStatusHandler(0);
    api.IsReadyHandler(-3);
    api.UploadStatsHandler(1);
    api.DownloadStatsHandler(1);
    api.ShutdownHandler(1);
    const std::string vive = "[Tarnwick.Platform.Achievements.ViveportAchievementsApi]'' ";
    // Five calls give five lines, but not one each: the first two handlers log entry with their
    // code and exit, the upload handler logs its exit only, and the download and shutdown handlers
    // log nothing for code 1.
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "DEBUG -> " + vive + "InitStatusHandler(0)",
                           "DEBUG <- " + vive + "InitStatusHandler()",
                           "DEBUG -> " + vive + "IsReadyHandler(-3)",
                           "DEBUG <- " + vive + "IsReadyHandler()",
                           "DEBUG <- " + vive + "UploadStatsHandler()",
                       }));

    const std::string id = ViveportAchievementsApi::APP_ID;
    // Checks the form 8-4-4-4-12: 32 hex digits and 4 dashes make 36 characters, with the dashes
    // at 8, 13, 18 and 23. An ASSERT, as the positions below mean nothing for another length.
    ASSERT_EQ(id.size(), 36u);
    for (size_t i = 0; i < id.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            EXPECT_EQ(id[i], '-') << i;
        } else {
            // The cast matters because isxdigit is undefined for negative values, which a plain
            // char can hold.
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[i]))) << i;
        }
    }
}

// The stored text is a comma-separated list that may be damaged; reading keeps what parses as a
// whole int and skips the rest without failing.
TEST_F(StoreAchievementsTest, UnlockedRecordReadsOnlyWholeNumbers) {
    struct Row {
        std::string stored;
        std::vector<int> ids;
    };
    // "7,2,2" comes back sorted and without the duplicate. In the last row only 1 and -3 survive:
    // the empty piece, "x", "4 " and " 5" with their spaces, "6x" and the number too large for an
    // int are skipped.
    const std::vector<Row> rows = {
        {"", {}},
        {"3", {3}},
        {"7,2,2", {2, 7}},
        {"1,,x,4 , 5,-3,99999999999,6x", {-3, 1}},
    };
    for (const Row& r : rows) {
        engine::PlayerPrefs::SetString(UnlockedAchievementRecord::KEY, r.stored);
        EXPECT_EQ(UnlockedAchievementRecord::Read(), r.ids) << r.stored;
    }

    // Adding rewrites the list from what could be read: "junk" disappears, 4 and 0 join the 9, the
    // second 9 changes nothing, and the result is in ascending order whatever the order of the
    // calls.
    engine::PlayerPrefs::SetString(UnlockedAchievementRecord::KEY, "junk,9");
    UnlockedAchievementRecord::Add(4);
    UnlockedAchievementRecord::Add(9);
    UnlockedAchievementRecord::Add(0);
    EXPECT_EQ(engine::PlayerPrefs::GetString(UnlockedAchievementRecord::KEY), "0,4,9");
    EXPECT_TRUE(UnlockedAchievementRecord::Contains(4));
    EXPECT_FALSE(UnlockedAchievementRecord::Contains(5));
}
