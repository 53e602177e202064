#include <cmath>

#include "engine/render/RichText.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

namespace {

using engine::RichSpan;

bool SameLook(const RichSpan& a, const RichSpan& b) {
    return a.colored == b.colored &&
           (!a.colored || (a.color.r == b.color.r && a.color.g == b.color.g &&
                           a.color.b == b.color.b && a.color.a == b.color.a)) &&
           a.bold == b.bold && a.italic == b.italic && a.size == b.size;
}

// Neighbours in the same look are one piece of text ("a<b></b>b" is two spans of one look).
std::vector<RichSpan> Merged(const std::vector<RichSpan>& spans) {
    std::vector<RichSpan> out;
    for (const RichSpan& s : spans) {
        if (!out.empty() && SameLook(out.back(), s)) {
            out.back().text += s.text;
        } else {
            out.push_back(s);
        }
    }
    return out;
}

std::string Hex2(float channel) {
    static constexpr char kHex[] = "0123456789abcdef";
    const int v = static_cast<int>(std::lround(channel * 255.0f));
    return {kHex[(v >> 4) & 15], kHex[v & 15]};
}

// The spans as tags again: each in its own tags, closed before the next.
std::string Written(const std::vector<RichSpan>& spans) {
    std::string out;
    for (const RichSpan& s : spans) {
        std::string open, close;
        if (s.colored) {
            open += "<color=#" + Hex2(s.color.r) + Hex2(s.color.g) + Hex2(s.color.b) +
                    Hex2(s.color.a) + ">";
            close = "</color>" + close;
        }
        if (s.size > 0) {
            open += "<size=" + std::to_string(s.size) + ">";
            close = "</size>" + close;
        }
        if (s.bold) {
            open += "<b>";
            close = "</b>" + close;
        }
        if (s.italic) {
            open += "<i>";
            close = "</i>" + close;
        }
        out += open + engine::EncodeUtf8(s.text) + close;
    }
    return out;
}

}  // namespace

int RichTextInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Text(data, size);
    const std::u32string decoded = engine::DecodeUtf8(text);
    // UTF-8: what decodes encodes to text that decodes the same.
    FUZZ_CHECK(engine::DecodeUtf8(engine::EncodeUtf8(decoded)) == decoded);

    const std::vector<RichSpan> spans = engine::ParseRichText(text);
    std::u32string all;
    bool tagFree = true;
    for (const RichSpan& s : spans) {
        FUZZ_CHECK(!s.text.empty());
        FUZZ_CHECK(s.size >= 0 && s.size <= 512);
        all += s.text;
        tagFree = tagFree && s.text.find(U'<') == std::u32string::npos;
    }
    FUZZ_CHECK(engine::StripRichText(text) == engine::EncodeUtf8(all));
    FUZZ_CHECK(all.size() <= decoded.size());
    // Plain text keeps every character.
    const std::vector<RichSpan> plain = engine::ParseRichText(text, false);
    FUZZ_CHECK(decoded.empty() ? plain.size() <= 1 : plain.size() == 1 && plain[0].text == decoded);

    // Written back as tags, the spans read the same (unless their text holds a '<', which the
    // tags can't escape).
    if (tagFree) {
        const std::vector<RichSpan> merged = Merged(spans);
        const std::vector<RichSpan> back = Merged(engine::ParseRichText(Written(merged)));
        FUZZ_CHECK(back.size() == merged.size());
        for (size_t i = 0; i < back.size(); ++i) {
            FUZZ_CHECK(back[i].text == merged[i].text && SameLook(back[i], merged[i]));
        }
    }
    engine::Color c;
    engine::ParseHtmlColor(text, c);
    return 0;
}

}  // namespace fuzz
