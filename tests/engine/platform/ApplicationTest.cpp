/*
 * Checks how the program meets its surroundings: the language taken from the environment, the web
 * addresses that may go to the browser opener, quitting, platform and build flags, log listeners,
 * the log file and the local clock. The settings behind Application are static and outlive a test,
 * so a test that changes one puts it back before it ends. Environment changes go through an
 * EnvGuard, and files go into a TempDir. Outcomes are read from return values, from captured log
 * lines or from the files themselves.
 */
#include <gtest/gtest.h>

#include "tests/support/EnvGuard.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using namespace engine;
using platform_test::ReadFile;

namespace {

TEST(Application, SystemLanguageFromTheEnvironment) {
    // The four variables stand in order of precedence: LANGUAGE, then LC_ALL, LC_MESSAGES and
    // LANG. LANGUAGE may hold a list, and an unknown entry is passed over: "xx:pt-BR:en" gives
    // Portuguese. An empty LANGUAGE falls through to the next variable, but "C" in LC_ALL ends the
    // search with Unknown even though LANG says German.
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        SystemLanguage expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", SystemLanguage::German},
        {nullptr, nullptr, nullptr, "zh_TW.UTF-8", SystemLanguage::Chinese},
        {nullptr, nullptr, "ru_RU", "de_DE.UTF-8", SystemLanguage::Russian},
        {nullptr, "es_MX.UTF-8", "ru_RU", "de_DE", SystemLanguage::Spanish},
        {"fr_CA:en", "es_MX.UTF-8", nullptr, "de_DE", SystemLanguage::French},
        {"xx:pt-BR:en", nullptr, nullptr, "de_DE", SystemLanguage::Portuguese},
        {"", nullptr, nullptr, "sr_RS@latin", SystemLanguage::SerboCroatian},
        {nullptr, "C", nullptr, "de_DE", SystemLanguage::Unknown},
        {nullptr, nullptr, nullptr, "POSIX", SystemLanguage::Unknown},
        {nullptr, nullptr, nullptr, nullptr, SystemLanguage::Unknown},
        {nullptr, nullptr, nullptr, "EN_gb", SystemLanguage::English},
    };
    for (const Case& c : cases) {
        EnvGuard env;
        // The four variables are set for each row, null ones included, so that the result depends
        // on the row and not on the machine's own settings.
        env.Set("LANGUAGE", c.language);
        env.Set("LC_ALL", c.lcAll);
        env.Set("LC_MESSAGES", c.lcMessages);
        env.Set("LANG", c.lang);
        EXPECT_EQ(Application::systemLanguage(), c.expected)
            << (c.lang ? c.lang : "-") << " " << SystemLanguageName(c.expected);
    }
    EXPECT_STREQ(SystemLanguageName(SystemLanguage::German), "German");
    // A language set by hand is returned in place of the one from the environment; nullopt
    // afterwards takes it back.
    Application::set_systemLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);
    Application::set_systemLanguage(std::nullopt);
}

// An address needs the scheme http or https, in either case, then "//" and a host that isn't
// empty. User info, a port and a bracketed IPv6 host are accepted, and so are shell characters in
// the path, because the opener gets the address without a shell in between.
TEST(Application, OnlyHttpAndHttpsAddressesAreOpened) {
    const char* allowed[] = {
        "http://example.com",  "https://example.com/shop?item=1&x=2#top",
        "HTTPS://Example.COM", "https://user:pw@example.com:8443/a",
        "https://[::1]:8080/", "https://example.com/$(touch%20x);rm%20-rf%20~|`id`&a=\"'",
    };
    const char* refused[] = {
        "",
        "example.com",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com",
        "mailto:shop@example.com",
        "http:example.com",
        "http://",
        "https:///path",
        "https://:443/",
        "https://user@/",
        "https://[]/",
        " https://example.com",
        "https://exa mple.com",
        "https://example.com/\n--new-window",
        "-https://example.com",
        "--help",
    };
    for (const char* a : allowed) EXPECT_TRUE(Application::IsOpenableURL(a)) << a;
    for (const char* r : refused) EXPECT_FALSE(Application::IsOpenableURL(r)) << r;
}

// The opener receives the address as its one argument, with nothing interpreted; a refused
// address starts nothing. (A recorder stands in for the browser opener.)
TEST(Application, OpenURLPassesTheAddressAsOneArgument) {
    TempDir dir;
    EnvGuard env;
    const std::string out = dir / "argv";
    // The recorder runs as a separate process, so it learns through the environment where to write
    // its arguments.
    env.Set("FM_ARGV_OUT", out.c_str());
    Application::SetURLOpener(FM_ARGV_RECORDER);
    LogCapture log;

    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(log.Has(LogType::Warning, "refused 'file:///etc/passwd'"));

    const std::string address = "https://example.com/a b?$(touch " + (dir / "pwned") + ")";
    EXPECT_FALSE(Application::OpenURL(address));  // the space
    // Like the address before, but with %20 for the space, so it passes the check and reaches the
    // opener with its shell characters intact.
    const std::string tricky = "https://example.com/?q=$(touch%20" + (dir / "pwned") + ");x|y`id`";
    ASSERT_TRUE(Application::OpenURL(tricky));
    // OpenURL doesn't wait for the opener to finish, so the test polls for the output file, for at
    // most 200 times 10 ms, which is two seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The recorder ends an argument with a NUL, so an address split in two or an extra argument
    // would make this comparison fail.
    EXPECT_EQ(ReadFile(out), tricky + std::string(1, '\0'));
    // A shell would have run the touch command inside $( ) and made this file.
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));

    // An accepted address still gives false when the opener can't be started, and the error names
    // the program.
    Application::SetURLOpener(dir / "no-such-opener");
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(log.Has(LogType::Error, "no-such-opener"));
    Application::SetURLOpener("");
}

// Quit takes no engine: it finds the current one, here the one just built, and sets its request
// flag.
TEST(Application, QuitStopsTheCurrentEngine) {
    Engine e;
    EXPECT_FALSE(e.quitRequested());
    Application::Quit();
    EXPECT_TRUE(e.quitRequested());
}

TEST(Application, BuildFactsAndFlags) {
    EXPECT_EQ(Application::targetFrameRate(), -1);
    Application::set_targetFrameRate(60);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    // Zero means no target and reads back as -1, the same as the value at the start.
    Application::set_targetFrameRate(0);
    EXPECT_EQ(Application::targetFrameRate(), -1);

    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
    // The mobile flag follows the platform until it is set by hand. The forced false wins while
    // the platform is still Android, and nullopt lets the flag follow the platform again.
    Application::set_platform(RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    Application::set_isMobilePlatform(false);
    EXPECT_FALSE(Application::isMobilePlatform());
    Application::set_isMobilePlatform(std::nullopt);
    Application::set_platform(RuntimePlatform::LinuxPlayer);

#ifdef NDEBUG
    EXPECT_FALSE(Application::isDevelopmentBuild());
#else
    EXPECT_TRUE(Application::isDevelopmentBuild());
#endif
    // The forced value hides the one chosen by NDEBUG, until nullopt removes it.
    Application::set_isDevelopmentBuild(false);
    EXPECT_FALSE(Application::isDevelopmentBuild());
    Application::set_isDevelopmentBuild(std::nullopt);

    // The name is kept here because the setter replaces it for the rest of the process.
    const std::string company = Application::companyName();
    Application::set_companyName("Kelvaro Interactive");
    EXPECT_EQ(Application::companyName(), "Kelvaro Interactive");
    Application::set_companyName(company);

    Application::SetCommandLine({"/usr/bin/fizzmarket", "-DemoMode"});
    EXPECT_EQ(Application::GetCommandLineArgs(),
              (std::vector<std::string>{"/usr/bin/fizzmarket", "-DemoMode"}));
    Application::SetCommandLine({});
}

TEST(Application, LogMessagesReachTheListeners) {
    // Captures the messages this test logs; listeners added to Application still hear them.
    LogCapture quiet;
    struct Got {
        std::string message, trace;
        LogType type;
    };
    std::vector<Got> got;
    // The listener holds a reference to `got`, so it has to be removed by its id before `got` goes
    // out of scope.
    int id = Application::AddLogMessageListener(
        [&got](const std::string& m, const std::string& t, LogType type) {
            got.push_back({m, t, type});
        });
    Debug::Log("plain");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    Application::RemoveLogMessageListener(id);
    Debug::Log("unheard");
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].message, "plain");
    EXPECT_EQ(got[0].type, LogType::Log);
    EXPECT_EQ(got[0].trace, "");
    EXPECT_EQ(got[1].type, LogType::Warning);
    EXPECT_EQ(got[2].message, "broken");
    EXPECT_EQ(got[2].type, LogType::Error);
    EXPECT_NE(got[2].trace, "");  // errors carry the stack they were raised from
}

TEST(Application, TheLogFileRotatesWhenItGrowsTooLarge) {
    TempDir dir;
    LogCapture quiet;
    // The limit is 100 bytes. The first two lines take 11 + 19 = 30 bytes and the twelve errors 10
    // * 14 + 2 * 15 = 170, so the 200 bytes can't stay in one file.
    ASSERT_TRUE(LogFile::Open(dir.path(), 100));
    EXPECT_EQ(LogFile::Path(), dir / "fizzmarket.log");
    Debug::Log("first line");
    Debug::LogWarning("a warning");
    // Read while the log is still open, so a line has to reach the file as soon as it is logged.
    EXPECT_EQ(ReadFile(dir / "fizzmarket.log"), "first line\nWarning: a warning\n");
    for (int i = 0; i < 12; ++i) Debug::LogError("line " + std::to_string(i));
    LogFile::Close();
    Debug::Log("after closing");

    const std::string current = ReadFile(dir / "fizzmarket.log");
    const std::string previous = ReadFile(dir / "fizzmarket.log.1");
    EXPECT_LE(current.size(), 100u);
    EXPECT_LE(previous.size(), 100u);
    EXPECT_NE(current.find("Error: line 11\n"), std::string::npos);
    EXPECT_EQ(current.find("after closing"), std::string::npos);
    // Nothing lost between the two files: the newest lines run on from the older file.
    EXPECT_EQ(previous.substr(previous.size() - 1), "\n");
    // The older file goes first, which puts the lines in the order they were logged.
    const std::string both = previous + current;
    size_t first = both.find("Error: line ");
    ASSERT_NE(first, std::string::npos);
    // "Error: line " is 12 characters long, so atoi starts at the number and stops at the line
    // break. From the oldest error still there up to 11, no number may be missing.
    int n = std::atoi(both.c_str() + first + 12);
    for (int i = n; i < 12; ++i) {
        EXPECT_NE(both.find("Error: line " + std::to_string(i) + "\n"), std::string::npos) << i;
    }

    // The program's switch: the log file in the data directory.
    EnvGuard env;
    env.Set("XDG_DATA_HOME", dir.path().c_str());
    PlayerPrefs::SetDirectory("");  // the default folder, whatever an earlier test chose
    ASSERT_TRUE(Application::EnableLogFile());
    Debug::Log("in the data directory");
    Application::DisableLogFile();
    EXPECT_EQ(ReadFile(dir / "fizzmarket/fizzmarket.log"), "in the data directory\n");
}

TEST(LocalClock, LocalDateAndTimeInTheRoundTripForm) {
    using namespace std::chrono;
    // 2024-05-17 12:03:09.1234567 UTC
    const auto moment = system_clock::time_point(
        duration_cast<system_clock::duration>(seconds(1715947389) + nanoseconds(123456789)));
    struct Case {
        const char* tz;
        const char* expected;
        int offset;
    };
    // POSIX writes these offsets with the sign turned round: "<+02>-2" is two hours ahead of UTC.
    // "<-0330>3:30" gives -(3 * 60 + 30) = -210 minutes, and 14 hours ahead moves the date on to
    // the 18th.
    const Case cases[] = {
        {"UTC0", "2024-05-17T12:03:09.1234567+00:00", 0},
        {"<+02>-2", "2024-05-17T14:03:09.1234567+02:00", 120},
        {"<-0330>3:30", "2024-05-17T08:33:09.1234567-03:30", -210},
        {"<+14>-14", "2024-05-18T02:03:09.1234567+14:00", 840},
    };
    // The zone changes between calls in one process, so At has to take up the new TZ each time.
    for (const Case& c : cases) {
        EnvGuard env;
        env.Set("TZ", c.tz);
        LocalDateTime d = LocalClock::At(moment);
        EXPECT_EQ(d.ToRoundTripString(), c.expected) << c.tz;
        EXPECT_EQ(d.utcOffsetMinutes, c.offset) << c.tz;
    }
    EnvGuard env;
    env.Set("TZ", "UTC0");
    LocalDateTime d = LocalClock::At(moment);
    EXPECT_EQ(d.year, 2024);
    EXPECT_EQ(d.month, 5);
    EXPECT_EQ(d.day, 17);
    // A tick is 100 ns: the 123456789 ns of the moment are cut, not rounded, to 1234567.
    EXPECT_EQ(d.ticks, 1234567);
    EXPECT_EQ(d.dayOfWeek, 5);  // a Friday
    // Before 1970 the fraction still counts forward within its second.
    EXPECT_EQ(LocalClock::At(system_clock::time_point(-milliseconds(250))).ToRoundTripString(),
              "1969-12-31T23:59:59.7500000+00:00");
    // Date 10, "T" 1, time 8, point 1, fraction 7 and offset 6 make 33 characters.
    EXPECT_EQ(LocalClock::Now().ToRoundTripString().size(), 33u);
}

}  // namespace
