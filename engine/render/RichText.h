#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A piece of label text in one look. Labels understand <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=name> ("blue", "red", ...), <b>, <i> and <size=N>, each closed by its </tag>; a tag
// that is not one of these, or a closing tag that closes nothing, is shown as it stands.
struct RichSpan {
    std::u32string text;
    bool colored = false;
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0: the label's size
};

std::vector<RichSpan> ParseRichText(std::string_view utf8, bool rich = true);
// The text without its markup.
std::string StripRichText(std::string_view utf8);

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

// "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name; false leaves `out` alone.
bool ParseHtmlColor(std::string_view text, Color& out);

}  // namespace engine
