/*
 * Parses arbitrary text as a whole recording, then line by line as single events, and checks that
 * whatever is accepted survives formatting and a second parse. A rejected recording must explain
 * itself; a rejected line is simply skipped.
 */
#include "engine/input/InputEvent.h"
#include "engine/input/InputRecording.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

int InputRecordingInput(const std::uint8_t* data, std::size_t size) {
    using engine::InputRecording;
    const std::string text = Text(data, size);

    // A recording that reads writes out as one that reads back the same.
    std::string error;
    if (auto rec = InputRecording::Parse(text, error)) {
        const std::string written = rec->ToText();
        std::string again;
        auto back = InputRecording::Parse(written, again);
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(back->seed == rec->seed);
        FUZZ_CHECK(back->scene == rec->scene);
        FUZZ_CHECK(back->frames == rec->frames);
        FUZZ_CHECK(back->events == rec->events);
        FUZZ_CHECK(back->ToText() == written);
    } else {
        FUZZ_CHECK(error.rfind("line ", 0) == 0 || error.rfind("not an input recording", 0) == 0);
    }

    // Each line as one event, the same way.
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t nl = rest.find('\n');
        const std::string_view line = rest.substr(0, nl);
        // On the last line npos + 1 would wrap to 0 and keep the same text forever, so the rest is
        // emptied instead.
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        if (auto e = engine::ParseInputEvent(line)) {
            const std::string written = engine::FormatInputEvent(*e);
            auto back = engine::ParseInputEvent(written);
            FUZZ_CHECK(back.has_value() && *back == *e);
        }
    }
    return 0;
}

}  // namespace fuzz
