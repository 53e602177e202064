/*
 * Works out the format, channel count, rate and duration of WAV and Ogg data without decoding it.
 * Read wraps an open file and Parse a string in the same byte reader, and ReadAny then picks a
 * parser by the first four bytes. The WAV parser walks the chunks up to the sample data, while the
 * Ogg parser takes the rate from the first page and searches backwards from the end for the final
 * position. When a parser fails, the info may be partly filled, so its fields mean something only
 * after a true result.
 */
#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <fstream>
#include <functional>

namespace engine {

namespace {

// Random access to the file's bytes: `read(offset, count)` gives what is there (shorter at the
// end of the file).
struct Bytes {
    std::int64_t size = 0;
    std::function<std::string(std::int64_t offset, std::int64_t count)> read;
};

// Little-endian: the bytes 80 BB (hex) give 0xBB80 = 48000. The casts to uint8_t matter where char
// is signed, as a byte of 0x80 or more would otherwise sign-extend over the higher bits. The
// caller must make sure that both bytes are there.
std::uint32_t U16(const std::string& s, size_t at) {
    return static_cast<std::uint8_t>(s[at]) | (static_cast<std::uint8_t>(s[at + 1]) << 8);
}
std::uint32_t U32(const std::string& s, size_t at) {
    return U16(s, at) | (U16(s, at + 2) << 16);
}
std::uint64_t U64(const std::string& s, size_t at) {
    return U32(s, at) | (static_cast<std::uint64_t>(U32(s, at + 4)) << 32);
}

constexpr std::uint16_t kWavePcm = 1;
constexpr std::uint16_t kWaveFloat = 3;
constexpr std::uint16_t kWaveExtensible = 0xFFFE;

bool ReadWav(const Bytes& b, AudioFileInfo& info, std::string& error) {
    std::string head = b.read(0, 12);
    if (head.size() < 12 || head.compare(8, 4, "WAVE") != 0) {
        error = "not a WAVE file";
        return false;
    }
    bool haveFormat = false;
    std::uint16_t tag = 0;
    std::uint32_t blockAlign = 0;
    std::int64_t factFrames = -1;
    std::int64_t at = 12;
    // `at` is always the start of a chunk header. The 32-bit chunk size is held in 64 bits, so it
    // can't turn negative and each round moves forward by at least 8 bytes, even for an empty
    // chunk.
    while (at + 8 <= b.size) {
        std::string chunk = b.read(at, 8);
        if (chunk.size() < 8) break;
        std::string id = chunk.substr(0, 4);
        std::int64_t size = U32(chunk, 4);
        std::int64_t body = at + 8;
        if (id == "fmt ") {
            std::string f = b.read(body, std::min<std::int64_t>(size, 40));
            // The first 16 bytes hold every field read here except the extensible tag, so both the
            // declared size and the bytes really present must reach that far.
            if (size < 16 || f.size() < 16) {
                error = "broken format chunk";
                return false;
            }
            tag = static_cast<std::uint16_t>(U16(f, 0));
            info.channels = static_cast<int>(U16(f, 2));
            info.frequency = static_cast<int>(U32(f, 4));
            blockAlign = U16(f, 12);
            // An extensible header keeps the real format tag in the first two bytes of its
            // sub-format, at offset 24, hence the 26 bytes. If they are missing, the tag stays
            // extensible and the length has to come from a fact chunk.
            if (tag == kWaveExtensible && f.size() >= 26) tag = static_cast<std::uint16_t>(U16(f, 24));
            haveFormat = true;
        } else if (id == "fact" && size >= 4) {
            std::string f = b.read(body, 4);
            // This count is used only for formats whose frames can't be worked out from the byte
            // size. It must come before the data chunk, because parsing ends there.
            if (f.size() == 4) factFrames = U32(f, 0);
        } else if (id == "data") {
            if (!haveFormat) {
                error = "sample data before the format chunk";
                return false;
            }
            // The divisions below need a nonzero frame size and rate. A rate too large for int has
            // turned negative by now and is refused here too.
            if (info.channels <= 0 || info.frequency <= 0 || blockAlign == 0) {
                error = "format chunk has no channels, rate or frame size";
                return false;
            }
            // A file cut short keeps the frames that are there.
            std::int64_t bytes = std::min(size, b.size - body);
            // Frames of these formats have a fixed size: 176400 bytes at 4 bytes a frame are 44100
            // frames, or 1 second at 44100 Hz. The integer division drops an incomplete last
            // frame.
            if (tag == kWavePcm || tag == kWaveFloat) {
                info.frames = bytes / blockAlign;
            } else if (factFrames >= 0) {
                info.frames = factFrames;
            } else {
                error = "compressed WAVE without a sample count";
                return false;
            }
            info.format = "wav";
            info.length = static_cast<double>(info.frames) / info.frequency;
            return true;
        }
        // A chunk at 36 with size 5 has its body at 44, and the next chunk starts at 50 rather
        // than 49.
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    error = haveFormat ? "no sample data" : "no format chunk";
    return false;
}

// An Ogg page header: "OggS", version, flags, granule position (8), serial (4), sequence (4),
// checksum (4), segment count, segment sizes.
constexpr size_t kPageHeader = 27;

bool ReadOgg(const Bytes& b, AudioFileInfo& info, std::string& error) {
    std::string first = b.read(0, std::min<std::int64_t>(b.size, 4096));
    if (first.size() < kPageHeader || first.compare(0, 4, "OggS") != 0) {
        error = "not an Ogg file";
        return false;
    }
    // The serial identifies the logical stream; the search at the end uses it to pass over pages
    // of other streams in the same file.
    std::uint32_t serial = U32(first, 14);
    size_t segments = static_cast<std::uint8_t>(first[26]);
    // The segment table has one byte per segment, so with one segment the first packet starts at
    // 28.
    size_t packet = kPageHeader + segments;
    // The furthest field read below ends at packet + 16, so this check keeps all the header reads
    // inside the string.
    if (first.size() < packet + 19) {
        error = "broken first page";
        return false;
    }
    std::int64_t skip = 0;  // frames before the first audible one
    std::int64_t granuleRate = 0;
    if (first.compare(packet, 7, "\x01vorbis") == 0) {
        info.channels = static_cast<std::uint8_t>(first[packet + 11]);
        info.frequency = static_cast<int>(U32(first, packet + 12));
        granuleRate = info.frequency;
    } else if (first.compare(packet, 8, "OpusHead") == 0) {
        info.channels = static_cast<std::uint8_t>(first[packet + 9]);
        // Opus positions include these lead-in frames. An end position of 96312 with a skip of 312
        // leaves 96000 frames, which is 2 seconds at 48 kHz.
        skip = U16(first, packet + 10);
        info.frequency = 48000;  // Opus positions always count 48 kHz frames
        granuleRate = 48000;
    } else {
        error = "Ogg stream is neither Vorbis nor Opus";
        return false;
    }
    if (info.channels <= 0 || granuleRate <= 0) {
        error = "broken stream header";
        return false;
    }
    // The last page of the stream holds the position of its last frame (the first page, which
    // holds only the stream header, doesn't count).
    const std::int64_t window = std::min<std::int64_t>(b.size, 65536);
    // A page is at most 27 + 255 + 255 * 255 = 65307 bytes, so a 65536-byte window reaches the
    // header of a last page that ends with the file.
    const std::int64_t tailStart = b.size - window;
    std::string tail = b.read(tailStart, window);
    std::int64_t granule = -1;
    // Goes backwards so that the first match is the last page. The first index tried is size - 27,
    // the last place where a whole header fits: 73 for a tail of 100 bytes. A tail shorter than a
    // header skips the loop.
    for (size_t i = tail.size() >= kPageHeader ? tail.size() - kPageHeader + 1 : 0; i-- > 0;) {
        if (tailStart + static_cast<std::int64_t>(i) == 0) break;
        // "OggS" can also turn up by chance inside packet data, so the version byte and then the
        // serial have to match before the position is believed.
        if (tail.compare(i, 4, "OggS") != 0 || tail[i + 4] != 0) continue;
        if (U32(tail, i + 14) != serial) continue;
        std::uint64_t g = U64(tail, i + 6);
        if (g == ~std::uint64_t{0}) continue;  // a page on which no packet ends
        granule = static_cast<std::int64_t>(g);
        break;
    }
    if (granule < 0) {
        error = "no end position in the stream";
        return false;
    }
    info.format = "ogg";
    // A stream that ends within its lead-in would come out negative, so it counts as zero frames.
    info.frames = std::max<std::int64_t>(0, granule - skip);
    info.length = static_cast<double>(info.frames) / static_cast<double>(granuleRate);
    return true;
}

bool ReadAny(const Bytes& b, AudioFileInfo& info, std::string& error) {
    // Clears what an earlier call left in `info`, so a failed parse can't show old values.
    info = {};
    std::string magic = b.read(0, 4);
    if (magic == "RIFF") return ReadWav(b, info, error);
    if (magic == "OggS") return ReadOgg(b, info, error);
    error = b.size == 0 ? "empty file" : "not a WAV or Ogg file";
    return false;
}

}  // namespace

bool AudioFileInfo::Read(const std::string& path, AudioFileInfo& info, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "no such file";
        return false;
    }
    in.seekg(0, std::ios::end);
    Bytes b;
    b.size = static_cast<std::int64_t>(in.tellg());
    if (b.size < 0) {
        error = "can't read the file";
        return false;
    }
    // The reader refers to the local stream and to `b` itself, so it is usable only until this
    // function returns. Clamping both arguments makes a request past the end come back short or
    // empty.
    b.read = [&in, &b](std::int64_t offset, std::int64_t count) {
        offset = std::clamp<std::int64_t>(offset, 0, b.size);
        count = std::clamp<std::int64_t>(count, 0, b.size - offset);
        std::string s(static_cast<size_t>(count), '\0');
        // A short read leaves the stream in a failed state, in which seekg does nothing, so the
        // flags are cleared before each seek.
        in.clear();
        in.seekg(offset);
        in.read(s.data(), count);
        s.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
        return s;
    };
    return ReadAny(b, info, error);
}

bool AudioFileInfo::Parse(const std::string& bytes, AudioFileInfo& info, std::string& error) {
    Bytes b;
    b.size = static_cast<std::int64_t>(bytes.size());
    b.read = [&bytes](std::int64_t offset, std::int64_t count) {
        // substr throws for an offset past the end; this returns an empty string instead, which
        // the parsers treat as a short read.
        if (offset < 0 || offset >= static_cast<std::int64_t>(bytes.size()) || count <= 0) {
            return std::string();
        }
        return bytes.substr(static_cast<size_t>(offset), static_cast<size_t>(count));
    };
    return ReadAny(b, info, error);
}

}  // namespace engine
