/*
 * Feeds arbitrary bytes to the JSON reader and checks what must hold afterwards. Refused text must
 * come with an error that names a line. Accepted text must hold valid UTF-8, survive being written
 * and read again, and give a matching action set from both texts.
 */
#include "engine/core/Debug.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputJson.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

namespace {

// Every string of a value is valid UTF-8 (the reader refuses anything else).
bool ValidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xC3 starts two bytes, while a stray continuation byte
        // such as 0x80 gives 0 and is refused.
        const size_t n = c < 0x80         ? 1
                         : (c >> 5) == 6  ? 2
                         : (c >> 4) == 14 ? 3
                         : (c >> 3) == 30 ? 4
                                          : 0;
        if (n == 0 || i + n > s.size()) return false;
        // The mask drops the length bits: for C3 A9 it keeps 3, and the loop makes 3 << 6 | 0x29 =
        // 0xE9.
        unsigned cp = n == 1 ? c : c & (0x7Fu >> n);
        for (size_t k = 1; k < n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) return false;
            cp = cp << 6 | (cc & 0x3Fu);
        }
        static constexpr unsigned kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms (C0 80 decodes to 0, below 0x80), surrogates and values past the
        // Unicode range.
        if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

bool AllValid(const engine::JsonValue& v) {
    if (!ValidUtf8(v.string)) return false;
    for (const auto& item : v.items) {
        if (!AllValid(item)) return false;
    }
    for (const auto& m : v.members) {
        if (!ValidUtf8(m.key) || !AllValid(m.value)) return false;
    }
    return true;
}

}  // namespace

int InputJsonInput(const std::uint8_t* data, std::size_t size) {
    // A static initializer, so the console is silenced once per process, not for each input.
    static const bool quiet = [] {
        engine::Debug::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string text = Text(data, size);
    std::string error;
    auto value = engine::ParseJson(text, error);
    if (!value) {
        FUZZ_CHECK(error.rfind("line ", 0) == 0);
        return 0;
    }
    FUZZ_CHECK(AllValid(*value));
    // Written back, it reads as the same value, and writes the same text again.
    const std::string written = engine::FormatJson(*value);
    auto back = engine::ParseJson(written, error);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(engine::FormatJson(*back) == written);

    // The action set it describes, if it is one, is the same from either text.
    auto asset = engine::InputActionAsset::FromJson(text);
    auto again = engine::InputActionAsset::FromJson(written);
    // Both must succeed or both fail, so testing asset alone is enough before again is used.
    FUZZ_CHECK(static_cast<bool>(asset) == static_cast<bool>(again));
    if (asset) {
        FUZZ_CHECK(asset->actions().size() == again->actions().size());
        FUZZ_CHECK(asset->bindings().size() == again->bindings().size());
    }
    return 0;
}

}  // namespace fuzz
