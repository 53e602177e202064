/*
 * Turns a run's input into line-based text and back. ToText writes the header, the events in their
 * stored order and an optional end line, while Parse walks the text line by line and stops at the
 * first one that breaks the format. Load only adds file reading and puts the path in front of the
 * error. RecordingHeader stands apart so that InputRecorder, which appends events as they are
 * seen, starts its file with the same head.
 */
#include "engine/input/InputRecording.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {

// The seed is tested for presence, not value, so a seed of 0 is still written. Each piece ends
// with a newline, which lets event lines be appended directly.
std::string RecordingHeader(std::optional<std::uint32_t> seed, const std::string& scene) {
    std::string out = std::string(InputRecording::kFirstLine) + "\n";
    out += "# one event per line after the frame in which it is first seen\n";
    if (seed) out += "seed " + std::to_string(*seed) + "\n";
    if (!scene.empty()) out += "scene " + scene + "\n";
    return out;
}

std::string InputRecording::ToText() const {
    std::string out = RecordingHeader(seed, scene);
    for (const RecordedInput& r : events) {
        out += std::to_string(r.frame) + " " + FormatInputEvent(r.event) + "\n";
    }
    // With frames at -1 no end line appears, and Parse leaves the field at -1 when reading such
    // text back; 0 is a real value and gives "end 0".
    if (frames >= 0) out += "end " + std::to_string(frames) + "\n";
    return out;
}

namespace {
// The whole of `s` has to be the number: "12x" stops at the x and is refused, as are empty text, a
// leading "+" and a value too large for N. `out` may have been written even when this returns
// false ("12x" leaves 12), so use it only on success.
template <class N>
bool ParseNumber(std::string_view s, N& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

// Pads, fingers and mouse buttons are numbered from 0; a recording never names more than a
// few, and the replay counts on one more than any number still being an int.
constexpr int kLargestNumber = 1000000;

// Names the thing that an event's index counts, for the range error in Parse. A nullptr means that
// Parse leaves the index of that type unchecked.
const char* NumberedThing(InputEvent::Type type) {
    using T = InputEvent::Type;
    switch (type) {
        case T::MouseButton:
            return "mouse button";
        case T::TouchDown:
        case T::TouchMove:
        case T::TouchUp:
            return "finger";
        case T::PadAdded:
        case T::PadRemoved:
        case T::PadButton:
        case T::PadAxis:
            return "pad";
        default:
            return nullptr;
    }
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // "\r" is dropped here so that files with Windows line ends parse the same.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}
}  // namespace

std::optional<InputRecording> InputRecording::Parse(std::string_view text, std::string& error) {
    InputRecording rec;
    bool started = false;
    bool ended = false;
    long long lineNo = 0;
    auto fail = [&](const std::string& why) -> std::optional<InputRecording> {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = Trim(text.substr(0, nl));
        // A last line without a newline is still read: find gives npos, substr takes all that
        // remains, and the empty view then ends the loop.
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        ++lineNo;
        // Skipped lines are already counted in lineNo, so errors match an editor's numbering.
        // Because this comes before the other checks, comments may stand above the first line and
        // below the end line.
        if (line.empty() || line.front() == '#') continue;
        if (!started) {
            if (line != kFirstLine)
                return fail("not an input recording (it must start with \"" +
                            std::string(kFirstLine) + "\")");
            started = true;
            continue;
        }
        size_t sp = line.find(' ');
        std::string_view word = line.substr(0, sp);
        std::string_view rest =
            sp == std::string_view::npos ? std::string_view() : Trim(line.substr(sp + 1));
        if (ended) return fail("nothing may follow the end line");
        // Seed and scene lines are accepted anywhere between the first line and the end; a
        // repeated one replaces the earlier value.
        if (word == "seed") {
            std::uint32_t seed = 0;
            if (!ParseNumber(rest, seed))
                return fail("the seed must be a whole number from 0 to 4294967295");
            rec.seed = seed;
        } else if (word == "scene") {
            rec.scene = std::string(rest);
        } else if (word == "end") {
            if (!ParseNumber(rest, rec.frames) || rec.frames < 0)
                return fail("the end needs a frame number");
            // Events are kept in frame order, so comparing with the last one covers them all. An
            // event in frame 600 fits "end 600"; one in frame 601 does not.
            if (!rec.events.empty() && rec.events.back().frame > rec.frames) {
                return fail("the run ends before its last event");
            }
            ended = true;
        } else {
            long long frame = 0;
            // Any word that is not a keyword has to be a frame number, so a misspelt keyword ends
            // up in this error too.
            if (!ParseNumber(word, frame) || frame < 1) {
                return fail("expected a frame number (1 or more) or seed, scene, end; found '" +
                            std::string(word) + "'");
            }
            // Equal frames are fine, since one frame can see several events: 12, 12, 40 passes,
            // but 12, 40, 13 fails at 13.
            if (!rec.events.empty() && frame < rec.events.back().frame) {
                return fail("frame " + std::to_string(frame) + " comes after frame " +
                            std::to_string(rec.events.back().frame));
            }
            std::string why;
            auto e = ParseInputEvent(rest, &why);
            if (!e) return fail(why);
            if (const char* what = NumberedThing(e->type);
                what && (e->index < 0 || e->index > kLargestNumber)) {
                return fail("the " + std::string(what) + " number " + std::to_string(e->index) +
                            " is out of range (0 to " + std::to_string(kLargestNumber) + ")");
            }
            rec.events.push_back({frame, std::move(*e)});
        }
    }
    if (!started) {
        error = "not an input recording (it is empty)";
        return std::nullopt;
    }
    return rec;
}

std::optional<InputRecording> InputRecording::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "can't open '" + path + "'";
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string why;
    auto rec = Parse(ss.str(), why);
    if (!rec) error = path + ": " + why;
    return rec;
}

}  // namespace engine
