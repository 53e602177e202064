#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class Engine;

// How the program was asked to start, for scenes that can skip the menus: read-only for the
// game, set once by the program before the first scene loads. Tests set their own.
//
//   const LaunchOptions& launch = LaunchOptions::Current();
//   if (launch.stage) StoryManager::CurrentStage = *launch.stage;
//   if (launch.autoplay) ...  // bots play every enabled player
struct LaunchOptions {
    std::string scene;           // the scene the run started in
    std::uint32_t seed = 0;      // the run's random seed
    bool headless = false;       // no window and no sound device
    std::optional<int> stage;    // --stage N: the story stage, 1 to 12 (13: past the story)
    std::optional<int> players;  // --players N: how many players take part, 1 to 4
    std::optional<int> mode;     // --mode M: the game mode number, -1 to 3
    bool autoplay = false;       // --autoplay: bots play every enabled player
    std::string store;           // --store NAME: the target store the run acts as ("" = build's)
    std::string devicePlatform;  // --device-platform NAME: the device kind ("" = build's)

    // "stage 3, players 2, mode 2, autoplay": what was asked for; empty when nothing was.
    std::string Describe() const;

    // The engine's options; the defaults above when nobody set any.
    static const LaunchOptions& Of(const Engine& engine);
    static const LaunchOptions& Current();
    static void Set(Engine& engine, LaunchOptions options);
};

}  // namespace engine
