#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/RunShell.h"
#include "tests/support/TempDir.h"

namespace {

struct MenuRun {
    std::string out;
    std::string overlay;  // the demo overlay's dump line
};

// The main menu for a few frames, headless, with the scene's objects written out at the end.
MenuRun RunMenu(const TempDir& dir, const std::string& flags) {
    const std::string dump = dir / "dump.jsonl";
    ShellResult r = RunShell("ASAN_OPTIONS=detect_leaks=0 " + std::string(FM_BINARY) +
                             " --headless --scene MainMenu --frames 30 --data-dir " + dir.path() +
                             " --dump " + dump + " " + flags + " 2>&1");
    EXPECT_EQ(r.code, 0) << r.out;
    MenuRun run{r.out, {}};
    std::ifstream in(dump);
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"OverlayTextController\"") != std::string::npos) run.overlay = line;
    }
    return run;
}

}  // namespace

// A run with the demomode flag is a demo build: the menu's overlay says so. Without the flag
// the same menu shows the full game.
TEST(DemoRunProgram, TheDemoFlagShowsTheDemoBuildAndNoFlagTheFullGame) {
    TempDir dir("demo-run");
    const MenuRun demo = RunMenu(dir, "-DemoMode");
    EXPECT_NE(demo.out.find("Running in demo mode!"), std::string::npos) << demo.out;
    EXPECT_NE(demo.out.find("Demo build: the demo switches are on"), std::string::npos);
    EXPECT_NE(demo.overlay.find("\"shows\":\"demo\""), std::string::npos) << demo.overlay;

    const MenuRun full = RunMenu(dir, "");
    EXPECT_EQ(full.out.find("Demo build"), std::string::npos) << full.out;
    EXPECT_NE(full.overlay.find("\"shows\":\"full\""), std::string::npos) << full.overlay;
}
