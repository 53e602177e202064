#include <cstring>

#include "engine/platform/PrefsFile.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

namespace {

using engine::PrefsFile;
using engine::PrefsValues;

std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Equal to the last bit: a NaN's payload, and the sign of zero.
bool SameValues(const PrefsValues& a, const PrefsValues& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.index() != j->second.index()) return false;
        if (const float* f = std::get_if<float>(&i->second)) {
            if (Bits(*f) != Bits(std::get<float>(j->second))) return false;
        } else if (i->second != j->second) {
            return false;
        }
    }
    return true;
}

}  // namespace

int PrefsFileInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Text(data, size);

    // A whole file reads back from what it encodes to, and encodes to the same bytes again.
    PrefsValues values;
    std::string error, checkError;
    const bool decoded = PrefsFile::Decode(text, values, error);
    FUZZ_CHECK(decoded == PrefsFile::Check(text, checkError));
    FUZZ_CHECK(decoded || !error.empty());
    PrefsValues salvaged;
    int lost = 0;
    const bool salvageable = PrefsFile::Salvage(text, salvaged, lost);
    if (decoded) {
        const std::string again = PrefsFile::Encode(values);
        PrefsValues back;
        FUZZ_CHECK(PrefsFile::Decode(again, back, error));
        FUZZ_CHECK(SameValues(values, back));
        FUZZ_CHECK(PrefsFile::Encode(back) == again);
        // What decodes whole, salvage reads whole.
        FUZZ_CHECK(salvageable && lost == 0 && SameValues(salvaged, values));
    }
    if (salvageable) {
        // What salvage keeps is a store of its own: it encodes and decodes.
        PrefsValues back;
        FUZZ_CHECK(PrefsFile::Decode(PrefsFile::Encode(salvaged), back, error));
        FUZZ_CHECK(SameValues(salvaged, back));
    }

    // Escapes of any bytes, and numbers from any bits.
    std::string raw;
    FUZZ_CHECK(PrefsFile::Unescape(PrefsFile::Escape(text), raw) && raw == text);
    if (size >= 4) {
        float f;
        std::memcpy(&f, data, sizeof f);
        float back = 0;
        FUZZ_CHECK(PrefsFile::ParseFloat(PrefsFile::FormatFloat(f), back) && Bits(back) == Bits(f));
        int i;
        std::memcpy(&i, data, sizeof i);
        int j = 0;
        FUZZ_CHECK(PrefsFile::ParseInt(std::to_string(i), j) && i == j);
    }
    float f = 0;
    if (PrefsFile::ParseFloat(text, f)) {
        float back = 0;
        FUZZ_CHECK(PrefsFile::ParseFloat(PrefsFile::FormatFloat(f), back) && Bits(back) == Bits(f));
    }
    return 0;
}

}  // namespace fuzz
