#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

// Small sound files written by the tests themselves (into a TempDir).
namespace audiotest {

// 0.4 s of a 440 Hz tone as Ogg Vorbis (22050 Hz mono), encoded with libvorbisenc for these tests.
inline const std::string kToneOgg = FM_SOURCE_DIR "/tests/engine/audio/Tone.ogg";

inline void Put16(std::string& s, std::uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& s, std::uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}
inline void Put64(std::string& s, std::uint64_t v) {
    Put32(s, static_cast<std::uint32_t>(v));
    Put32(s, static_cast<std::uint32_t>(v >> 32));
}

// A 16-bit PCM WAV of a quiet sine tone; `extraChunk` goes between the format and the data.
inline std::string Wav(double seconds, int frequency = 22050, int channels = 1,
                       const std::string& extraChunk = {}) {
    const auto frames = static_cast<std::uint32_t>(std::lround(seconds * frequency));
    std::string data;
    for (std::uint32_t i = 0; i < frames; ++i) {
        auto v = static_cast<std::int16_t>(2000.0 * std::sin(i * 2.0 * std::numbers::pi * 440.0 / frequency));
        for (int c = 0; c < channels; ++c) Put16(data, static_cast<std::uint16_t>(v));
    }
    std::string w = "RIFF";
    Put32(w, static_cast<std::uint32_t>(4 + 24 + extraChunk.size() + 8 + data.size()));
    w += "WAVEfmt ";
    Put32(w, 16);
    Put16(w, 1);
    Put16(w, static_cast<std::uint32_t>(channels));
    Put32(w, static_cast<std::uint32_t>(frequency));
    Put32(w, static_cast<std::uint32_t>(frequency * channels * 2));
    Put16(w, static_cast<std::uint32_t>(channels * 2));
    Put16(w, 16);
    w += extraChunk;
    w += "data";
    Put32(w, static_cast<std::uint32_t>(data.size()));
    return w + data;
}

// One Ogg page holding `packet` (no checksum: nothing here checks it).
inline std::string OggPage(std::uint32_t serial, std::uint64_t granule, std::uint8_t flags,
                           const std::string& packet) {
    std::string p = "OggS";
    p += '\0';
    p += static_cast<char>(flags);
    Put64(p, granule);
    Put32(p, serial);
    Put32(p, 0);
    Put32(p, 0);
    std::vector<std::uint8_t> lacing;
    size_t left = packet.size();
    while (left >= 255) {
        lacing.push_back(255);
        left -= 255;
    }
    lacing.push_back(static_cast<std::uint8_t>(left));
    p += static_cast<char>(lacing.size());
    for (auto l : lacing) p += static_cast<char>(l);
    return p + packet;
}

// The headers and the closing page of a Vorbis stream ending at sample frame `lastFrame`.
inline std::string OggVorbis(int frequency, int channels, std::uint64_t lastFrame) {
    std::string id = "\x01vorbis";
    Put32(id, 0);
    id += static_cast<char>(channels);
    Put32(id, static_cast<std::uint32_t>(frequency));
    Put32(id, 0);
    Put32(id, 128000);
    Put32(id, 0);
    id += '\xB8';
    id += '\x01';
    std::string audio(300, 'x');
    return OggPage(7, 0, 2, id) + OggPage(7, lastFrame / 2, 0, audio) +
           OggPage(7, ~std::uint64_t{0}, 0, audio) + OggPage(7, lastFrame, 4, audio);
}

inline std::string OggOpus(int channels, std::uint16_t preSkip, std::uint64_t lastGranule) {
    std::string id = "OpusHead";
    id += '\x01';
    id += static_cast<char>(channels);
    Put16(id, preSkip);
    Put32(id, 44100);
    Put16(id, 0);
    id += '\0';
    return OggPage(9, 0, 2, id) + OggPage(9, lastGranule, 4, std::string(100, 'y'));
}

}  // namespace audiotest
