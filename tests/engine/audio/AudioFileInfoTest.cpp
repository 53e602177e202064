/*
 * Checks how AudioFileInfo gets length, frequency and channels from a sound file's headers. Most
 * inputs are WAV and Ogg bytes built in memory and handed to Parse, first valid ones and then
 * broken ones that must be refused with a reason. The last test goes through Read with files on
 * disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioFileInfo.h"
#include "tests/engine/audio/AudioTestFiles.h"

using namespace engine;
using namespace audiotest;

namespace {

// Builds one RIFF chunk: the id, the body's size, the body, and a zero byte if the size is odd.
// The size leaves that byte out: "abc" is stored as size 3 followed by four bytes. A reader that
// forgets the padding looks for the next chunk one byte too early.
std::string Chunk(const std::string& id, const std::string& body) {
    std::string c = id;
    Put32(c, static_cast<std::uint32_t>(body.size()));
    c += body;
    if (body.size() % 2) c += '\0';
    return c;
}

}  // namespace

TEST(AudioFileInfo, LengthsFromHeaders) {
    struct Case {
        const char* what;
        std::string bytes;
        double length;
        int frequency;
        int channels;
    };
    std::string cut = Wav(1.0, 8000);
    cut.resize(cut.size() - 8000);  // half the samples missing
    // A WAV file's length follows the samples present, so the cut file gives 0.5 s and not the
    // second it was made with. For Ogg it comes from the end position: 66150 / 44100 is 1.5 s, and
    // Opus first takes off the pre-skip, (48312 - 312) / 48000 = 1 s.
    const Case cases[] = {
        {"mono PCM", Wav(0.5, 22050, 1), 0.5, 22050, 1},
        {"stereo PCM", Wav(0.25, 44100, 2), 0.25, 44100, 2},
        {"odd-sized chunk before the data", Wav(0.1, 8000, 1, Chunk("LIST", "abc")), 0.1, 8000, 1},
        {"data cut short", cut, 0.5, 8000, 1},
        {"Vorbis", OggVorbis(44100, 2, 66150), 1.5, 44100, 2},
        {"Opus with pre-skip", OggOpus(1, 312, 48000 + 312), 1.0, 48000, 1},
    };
    for (const Case& c : cases) {
        AudioFileInfo info;
        std::string error;
        ASSERT_TRUE(AudioFileInfo::Parse(c.bytes, info, error)) << c.what << ": " << error;
        EXPECT_NEAR(info.length, c.length, 1e-6) << c.what;
        EXPECT_EQ(info.frequency, c.frequency) << c.what;
        EXPECT_EQ(info.channels, c.channels) << c.what;
    }
}

TEST(AudioFileInfo, BrokenFilesAreRefusedWithAReason) {
    std::string noFormat = "RIFF";
    Put32(noFormat, 12);
    noFormat += "WAVE" + Chunk("data", "abcd");
    std::string shortFormat = "RIFF";
    Put32(shortFormat, 20);
    shortFormat += "WAVE" + Chunk("fmt ", "abcd") + Chunk("data", "abcd");
    std::string noChannels = Wav(0.1);
    // Bytes 22 and 23 hold the channel count in a plain WAV header.
    noChannels[22] = noChannels[23] = 0;
    // The first 36 bytes are the 12-byte RIFF header and the 24-byte format chunk, so the cut
    // falls just before the data chunk.
    std::string noData = Wav(0.1).substr(0, 36);
    std::string oggNoEnd = OggPage(3, 0, 2, std::string("\x01vorbis") + std::string(23, '\x01'));
    std::string oggOther = OggPage(3, 0, 2, "\x80theora" + std::string(40, '\0'));
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", "hello, this is not a sound"},
        {"RIFF but not WAVE", "RIFF\x04\0\0\0AVI "},
        {"no format chunk", noFormat},
        {"format chunk too short", shortFormat},
        {"no channels", noChannels},
        {"no data chunk", noData},
        {"Ogg without an end position", oggNoEnd},
        {"Ogg of another codec", oggOther},
        {"Ogg cut inside its first page", OggVorbis(44100, 2, 100).substr(0, 30)},
    };
    for (const auto& [what, bytes] : cases) {
        AudioFileInfo info;
        std::string error;
        EXPECT_FALSE(AudioFileInfo::Parse(bytes, info, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

TEST(AudioFileInfo, ReadsFilesAndSaysWhenOneIsMissing) {
    TempDir dir;
    std::string path = dir.Write("tone.wav", Wav(0.75));
    AudioFileInfo info;
    std::string error;
    ASSERT_TRUE(AudioFileInfo::Read(path, info, error)) << error;
    EXPECT_NEAR(info.length, 0.75, 1e-4);
    EXPECT_EQ(info.format, "wav");
    // A real Vorbis file: 0.4 s of a 440 Hz tone, 22050 Hz mono.
    ASSERT_TRUE(AudioFileInfo::Read(kToneOgg, info, error)) << error;
    EXPECT_NEAR(info.length, 0.4, 1e-6);
    EXPECT_EQ(info.frequency, 22050);
    EXPECT_EQ(info.format, "ogg");
    // The error string is reused from the reads above, so the exact text shows that a failure sets
    // it.
    EXPECT_FALSE(AudioFileInfo::Read(dir.path() + "/nothing.wav", info, error));
    EXPECT_EQ(error, "no such file");
}
