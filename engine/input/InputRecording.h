#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

struct RecordedInput {
    long long frame = 0;  // the frame in which the event is first seen, counted from 1
    InputEvent event;
    bool operator==(const RecordedInput&) const = default;
};

// The input of one run as a text file:
//
//   fizzmarket-input 1
//   seed 12345
//   scene Startup
//   12 key Space down
//   40 pad-added 1 "Pad" "product"
//   41 pad-axis 1 LeftStickX 0.5
//   end 600
//
// One event per line after its frame number (see FormatInputEvent for the events); "seed"
// (the random seed of the run), "scene" (where it started) and "end N" (its last frame) are
// optional. Blank lines and lines starting with "#" are ignored.
struct InputRecording {
    static constexpr const char* kFirstLine = "fizzmarket-input 1";

    std::optional<std::uint32_t> seed;
    std::string scene;
    long long frames = -1;  // the last frame; -1 when the run did not say
    std::vector<RecordedInput> events;

    std::string ToText() const;
    // Nothing on failure, with "line N: reason" in `error`.
    static std::optional<InputRecording> Parse(std::string_view text, std::string& error);
    static std::optional<InputRecording> Load(const std::string& path, std::string& error);
};

// The head of a recording (the first line, the seed and the scene), one line each.
std::string RecordingHeader(std::optional<std::uint32_t> seed, const std::string& scene);

}  // namespace engine
