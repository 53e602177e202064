/*
 * Checks how the assets folder is located and how files are read from it by a path relative to
 * that folder. Locate gets the starting folder and the variable's value as arguments, so the
 * search is tested without touching the environment. Find, Exists and the Read calls work on the
 * root given to SetRoot, which is static and is reset at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Assets.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(Assets, TheFolderIsFoundFromTheVariableOrByWalkingUpFromTheProgram) {
    TempDir t;
    const std::string src = t / "src";
    fs::create_directories(src + "/assets");
    fs::create_directories(src + "/build/dev/app");
    // From tests/a the climb to src takes four steps: tests, dev, build, src. From tests/a/b it
    // takes five, one more than the search allows.
    fs::create_directories(src + "/build/dev/tests/a/b");
    fs::create_directories(t / "installed/assets");
    fs::create_directories(t / "elsewhere/assets");
    LogCapture log;

    // A build tree finds the source tree's folder; an installed game the one next to it.
    EXPECT_EQ(Assets::Locate(src + "/build/dev/app", nullptr), src + "/assets");
    EXPECT_EQ(Assets::Locate(t / "installed", nullptr), t / "installed/assets");
    EXPECT_EQ(Assets::Locate(src + "/build/dev/tests/a", nullptr), src + "/assets");
    // A slash at the end doesn't use up one of the steps.
    EXPECT_EQ(Assets::Locate(src + "/build/dev/tests/a/", nullptr), src + "/assets");
    // Five levels up is too far.
    EXPECT_EQ(Assets::Locate(src + "/build/dev/tests/a/b", nullptr), "");
    // The variable wins; one that names no folder finds nothing, loudly.
    const std::string elsewhere = t / "elsewhere/assets";
    EXPECT_EQ(Assets::Locate(src + "/build/dev/app", elsewhere.c_str()), elsewhere);
    EXPECT_EQ(Assets::Locate(src + "/build/dev/app", "/no/such/folder"), "");
    EXPECT_TRUE(log.Has(LogType::Error, "FIZZMARKET_ASSETS"));
    // An empty variable counts as not set, so the search climbs as usual.
    EXPECT_EQ(Assets::Locate(src + "/build/dev/app", ""), src + "/assets");

    EXPECT_FALSE(Assets::ExecutableDirectory().empty());
}

TEST(Assets, ReadingTextAndBytesWithClearErrors) {
    TempDir t;
    fs::create_directories(t / "assets/loca");
    platform_test::WriteFile(t / "assets/loca/English.txt", "@Hello|Hello\n");
    // The length is given because the bytes hold a NUL, where a plain C string would end.
    const std::string bytes("\x89PNG\r\n\x1a\n\0\xff", 10);
    platform_test::WriteFile(t / "assets/icon.png", bytes);
    platform_test::WriteFile(t / "secret.txt", "outside");
    Assets::SetRoot(t / "assets");
    LogCapture log;

    EXPECT_EQ(Assets::Find("loca/English.txt"), t / "assets/loca/English.txt");
    EXPECT_EQ(Assets::ReadText("loca/English.txt"), "@Hello|Hello\n");
    auto png = Assets::ReadBytes("icon.png");
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(std::string(png->begin(), png->end()), bytes);
    // Successful reads log nothing, so a line in the log below comes from a failure.
    EXPECT_TRUE(log.lines.empty());

    EXPECT_FALSE(Assets::ReadText("loca/Klingon.txt").has_value());
    EXPECT_TRUE(log.Has(LogType::Error, "missing asset 'loca/Klingon.txt'"));
    EXPECT_FALSE(Assets::ReadText("loca").has_value());  // a folder is no asset
    EXPECT_FALSE(Assets::Exists("loca/Klingon.txt"));
    EXPECT_TRUE(Assets::Exists("icon.png"));
    // Both paths to secret.txt lead to a file that exists, so these are refused for leaving the
    // root and not because something is missing.
    for (const char* outside : {"../secret.txt", "loca/../../secret.txt", "/etc/passwd", ""}) {
        EXPECT_FALSE(Assets::ReadText(outside).has_value()) << outside;
        EXPECT_TRUE(log.Has(LogType::Error, std::string("refused the path '") + outside + "'"));
    }
    // A path in another style is still refused or missing, with the name it should have had.
    log.Clear();
    EXPECT_FALSE(Assets::Exists("assets/icon.png"));
    EXPECT_EQ(Assets::Find("assets/icon.png"), "");
    EXPECT_EQ(Assets::Find(t / "assets/loca/English.txt"), "");
    EXPECT_EQ(Assets::Find("assets/loca/Klingon.txt"), "");
    // One line for each Find; Exists gave its false without logging.
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[0].text.find("it is 'icon.png' in the assets folder"), std::string::npos);
    EXPECT_NE(log.lines[1].text.find("it is 'loca/English.txt' in the assets folder"),
              std::string::npos);
    EXPECT_EQ(log.lines[2].text.find("it is"), std::string::npos);  // no such file: no hint
    Assets::SetRoot("");
}

}  // namespace
