/*
 * Turns label markup into spans of text that each have one look. The bytes are decoded to code
 * points first, then scanned once, with a stack that remembers the look to return to at each
 * closing tag. Bad input does not stop the work: a byte that does not decode becomes U+FFFD, and a
 * tag that is not understood stays in the text. Stripping runs the same parser, so it removes
 * exactly the tags that a rich label would obey.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {

// A failed sequence uses up one byte only, and decoding tries again at the next, so a broken lead
// byte does not swallow good text: C3 41 gives U+FFFD and then "A".
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The number of continuation bytes, read from the lead byte's top bits: 110 means 1, 1110
        // means 2, 11110 means 3. The 9 marks a byte that cannot start a sequence.
        size_t extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
        if (extra == 0) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (extra == 9 || i + extra >= s.size()) {
            // Not a lead byte, or the sequence runs past the end.
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes. C3
        // A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t cp = c & (0x3F >> extra);
        bool ok = true;
        for (size_t k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The smallest value that needs each length. C0 80 would decode to 0, which is below 0x80,
        // so this overlong form is refused, as are surrogates and values above 0x10FFFF.
        static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp < kMin[extra]) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// Picks the length from the value alone and does not check for surrogates or values past 0x10FFFF;
// text from DecodeUtf8 contains neither.
std::string EncodeUtf8(std::u32string_view t) {
    std::string out;
    out.reserve(t.size());
    for (char32_t c : t) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

namespace {

struct NamedColor {
    const char* name;
    std::uint32_t rgb;
};
// Names must be lower case here, because ParseHtmlColor lowers its input before comparing.
constexpr NamedColor kNames[] = {
    {"aqua", 0x00ffff},      {"black", 0x000000},  {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},      {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},      {"gray", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff},   {"maroon", 0x800000}, {"navy", 0x000080},    {"olive", 0x808000},
    {"orange", 0xffa500},    {"purple", 0x800080}, {"red", 0xff0000},     {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff},  {"yellow", 0xffff00},
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

bool ParseHtmlColor(std::string_view t, Color& out) {
    // Quotes come off only as a matching pair; the size test keeps a lone quote from counting as
    // both ends.
    if (t.size() >= 2 && (t.front() == '"' || t.front() == '\'') && t.back() == t.front()) {
        t = t.substr(1, t.size() - 2);
    }
    if (t.empty()) return false;
    if (t[0] == '#') {
        std::string_view h = t.substr(1);
        int v[8];
        // Stops at 8 digits to stay inside `v`; longer input is then turned down by the length
        // tests below, which accept only 3, 4, 6 or 8.
        for (size_t i = 0; i < h.size() && i < 8; ++i) {
            v[i] = Hex(h[i]);
            if (v[i] < 0) return false;
        }
        if (h.size() == 3 || h.size() == 4) {
            // Multiplying by 17 repeats the digit, as in CSS: 8 becomes 136 (0x88) and f becomes
            // 255.
            out = Color(v[0] * 17 / 255.0f, v[1] * 17 / 255.0f, v[2] * 17 / 255.0f,
                        h.size() == 4 ? v[3] * 17 / 255.0f : 1.0f);
            return true;
        }
        if (h.size() == 6 || h.size() == 8) {
            auto byte = [&](int i) { return (v[i] * 16 + v[i + 1]) / 255.0f; };
            out = Color(byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 1.0f);
            return true;
        }
        return false;
    }
    std::string lower(t);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const NamedColor& n : kNames) {
        if (lower == n.name) {
            out = Color(((n.rgb >> 16) & 255) / 255.0f, ((n.rgb >> 8) & 255) / 255.0f,
                        (n.rgb & 255) / 255.0f, 1.0f);
            return true;
        }
    }
    return false;
}

namespace {

enum class TagKind { Color, Bold, Italic, Size };

// An open tag, with the look that was in force before it and returns when it closes.
struct State {
    TagKind kind;
    RichSpan look;
};

// Reads "<...>" at text[i]; true with the tag's inside when it closes on the same text.
bool ReadTag(const std::u32string& text, size_t i, std::string& inside, size_t& end) {
    size_t close = text.find(U'>', i + 1);
    // Allows at most 63 characters inside, so a stray "<" does not pair up with a distant ">".
    if (close == std::u32string::npos || close - i > 64) return false;
    inside.clear();
    for (size_t k = i + 1; k < close; ++k) {
        // An inner "<" rejects the outer one: in "a < <b>" the first stays text and the second is
        // then read as a tag. Keeping to ASCII makes the cast to char lossless.
        if (text[k] >= 128 || text[k] == U'<') return false;
        inside.push_back(static_cast<char>(text[k]));
    }
    end = close + 1;
    return true;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::vector<RichSpan> ParseRichText(std::string_view utf8, bool rich) {
    std::u32string text = DecodeUtf8(utf8);
    std::vector<RichSpan> spans;
    RichSpan current;
    // Plain text always gives one span, even when it is empty; rich text that comes out empty
    // gives none.
    if (!rich) {
        current.text = std::move(text);
        spans.push_back(std::move(current));
        return spans;
    }
    std::vector<State> stack;
    // Ends the current span before the look changes. Empty runs are dropped, so "<b></b>" leaves
    // nothing behind.
    auto flush = [&]() {
        if (!current.text.empty()) {
            spans.push_back(current);
            current.text.clear();
        }
    };
    std::string inside;
    for (size_t i = 0; i < text.size();) {
        size_t end = 0;
        if (text[i] == U'<' && ReadTag(text, i, inside, end)) {
            std::string tag = Lower(inside);
            bool handled = false;
            if (!tag.empty() && tag[0] == '/') {
                std::string name = tag.substr(1);
                TagKind kind = name == "color" ? TagKind::Color
                               : name == "b"   ? TagKind::Bold
                               : name == "i"   ? TagKind::Italic
                                               : TagKind::Size;
                // Needed because `kind` falls back to Size for any other name; without it "</u>"
                // could close a size tag.
                bool known = name == "color" || name == "b" || name == "i" || name == "size";
                // Only the innermost open tag can be closed. In "<b><i>x</b>" the top of the stack
                // is Italic, so "</b>" is shown as text.
                if (known && !stack.empty() && stack.back().kind == kind) {
                    flush();
                    RichSpan restored = stack.back().look;
                    stack.pop_back();
                    restored.text.clear();
                    current = restored;
                    handled = true;
                }
            } else {
                // Works on a copy that is thrown away unless the tag proves valid, so the branches
                // may set fields before `ok` is known.
                RichSpan next = current;
                next.text.clear();
                TagKind kind = TagKind::Bold;
                bool ok = false;
                if (tag.rfind("color=", 0) == 0) {
                    Color c;
                    ok = ParseHtmlColor(std::string_view(inside).substr(6), c);
                    next.colored = true;
                    next.color = c;
                    kind = TagKind::Color;
                } else if (tag == "b") {
                    ok = true;
                    next.bold = true;
                } else if (tag == "i") {
                    ok = true;
                    next.italic = true;
                    kind = TagKind::Italic;
                } else if (tag.rfind("size=", 0) == 0) {
                    int n = 0;
                    const char* b = tag.data() + 5;
                    auto [p, ec] = std::from_chars(b, tag.data() + tag.size(), n);
                    // The whole argument must be a number from 1 to 512: "12px" parses 12 but
                    // stops before the end, so the tag stays as text.
                    ok = ec == std::errc() && p == tag.data() + tag.size() && n > 0 && n <= 512;
                    next.size = n;
                    kind = TagKind::Size;
                }
                if (ok) {
                    // Text read so far must leave with the old look before `current` changes.
                    // "a<b>c</b>d" gives "a" plain, "c" bold and "d" plain.
                    flush();
                    RichSpan saved = current;
                    saved.text.clear();
                    stack.push_back({kind, saved});
                    current = next;
                    handled = true;
                }
            }
            if (handled) {
                i = end;
                continue;
            }
        }
        // For a tag that was not handled, only the "<" is added here; the rest follows character
        // by character.
        current.text.push_back(text[i]);
        ++i;
    }
    // Tags still open at the end need no closing; their look simply runs to the last character.
    flush();
    return spans;
}

std::string StripRichText(std::string_view utf8) {
    std::u32string all;
    for (const RichSpan& s : ParseRichText(utf8, true)) all += s.text;
    return EncodeUtf8(all);
}

}  // namespace engine
