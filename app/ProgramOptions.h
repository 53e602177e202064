#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The program's command line.
struct ProgramOptions {
    bool help = false;
    bool headless = false;
    bool realtime = false;  // headless only: pace frames by the real clock
    bool demo = false;      // the headless demo that scripts/play runs without a display
    long long frames = -1;
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    std::string scene;
    // Starting a day without the menus (the game reads them through engine::LaunchOptions).
    std::optional<int> players;  // 1 to 4
    std::optional<int> mode;     // -1 to 3 (story, coop, versus, endless by name)
    bool autoplay = false;
    int days = 1;  // --days N: a headless autoplay run plays N days in a row
    // The build kind a run acts as (empty: the build's own): --store NAME (a target store such
    // as STEAM or PS4_SIEE), --device-platform NAME (Windows, Mobile, NintendoSwitch...) and
    // --company NAME (the publisher's name the build carries).
    std::string store;
    std::string devicePlatform;
    std::string company;
    std::string dump;  // the active scene's objects, one JSON line each, when the run ends
    std::string date;  // the local date the run sees ("2026-12-24" or "2026-12-24T18:30")
    std::string screenshot;
    std::string record;
    std::string replay;
    std::optional<int> stage;  // 1 to 13, the story stage of a shop day
    // Arguments that carry a run-flag word ("developertestmode", "demomode", "debugmode").
    std::vector<std::string> runFlagArgs;
    // A subcommand ("prefs", "save") and its words.
    std::vector<std::string> command;
};

struct ProgramOptionsResult {
    bool ok = true;
    std::string error;  // one line, without the program name
    ProgramOptions options;
};

// Parses the arguments after the program name.
ProgramOptionsResult ParseProgramOptions(const std::vector<std::string>& args);

// True when the argument carries one of the run-flag words, in any letter case.
bool IsRunFlagArgument(const std::string& arg);

const char* ProgramUsage();
