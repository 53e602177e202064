#pragma once

#include <cstdint>
#include <string>

namespace engine {

// What a sound file's headers say about it, read without decoding the samples: WAV (PCM, float,
// or any format with a sample count) and Ogg (Vorbis or Opus). Used wherever a clip's length is
// needed without a sound device (the headless and silent mixers).
struct AudioFileInfo {
    std::string format;      // "wav" or "ogg"
    int frequency = 0;       // sample frames a second
    int channels = 0;
    std::int64_t frames = 0; // sample frames in the file
    double length = 0.0;     // seconds

    // Reads the file's headers; false with the reason in `error` when the file is missing,
    // not a sound file we know, or broken.
    static bool Read(const std::string& path, AudioFileInfo& info, std::string& error);
    // The same for a file already in memory.
    static bool Parse(const std::string& bytes, AudioFileInfo& info, std::string& error);
};

}  // namespace engine
