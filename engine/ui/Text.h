#pragma once

#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A label: text in a font, size, colour and alignment, wrapped to its rectangle or running past
// it, optionally sized to fit (best fit between the min and max sizes). Colour tags
// (<color=#RRGGBB>..</color>, <b>, <i>, <size=N>) work unless `supportRichText` is off. The
// layout is kept until something about it changes; glyphs come from the shared glyph pages, so a
// label that changes every frame costs a re-layout and a few quads.
class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    std::shared_ptr<Font> font;  // nullptr: the default font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1.0f;

    void set_text(const std::string& t) { text = t; }

    // The layout for the current text and rectangle.
    const TextLayoutResult& layout();
    // The size the text wants unwrapped, and its height at the rectangle's width.
    float preferredWidth();
    float preferredHeight();
    Vector2 preferredSize() const override;
    // The size best fit chose (or fontSize).
    int fontSizeUsed() { return layout().fontSize; }
    TextSettings settings() const;

    void Populate(DrawList& out, const UIDrawContext& ctx) override;

private:
    bool Stale(const TextSettings& s) const;

    // Measurements depend only on the text and its font settings (and the width, for height).
    bool SameFont(const TextSettings& a, const TextSettings& b) const;

    TextLayoutResult layout_;
    std::string laidText_;
    std::string plain_;
    TextSettings laidSettings_;
    bool haveLayout_ = false;
    mutable std::string measuredText_;
    mutable TextSettings measuredSettings_;
    mutable Vector2 measured_{-1.0f, -1.0f};
    mutable float heightForWidth_ = -1.0f;
    mutable float heightAtWidth_ = 0.0f;
};

}  // namespace engine
