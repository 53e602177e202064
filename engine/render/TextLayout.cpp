/*
 * Breaks rich text into lines and places its glyphs in a box. LayoutText parses the spans,
 * searches for a size if best fit is on, then runs Arrange at the final size and positions the
 * glyphs. Arrange only measures, so it can be repeated for each size tried; glyphs are rendered in
 * the last step, and only when drawing is asked for.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RichText.h"

namespace engine {

namespace {

struct Item {
    char32_t c;
    // Points at a face handed out by the font. Arrange collects these while asking for further
    // faces, so Font::Face must not move the ones it gave out earlier.
    FontFace* face;
    Color32 color;
    float advance;
    bool tagged;
};

struct Line {
    // Indexes into Laid::items, so the items must not be added to or removed once lines exist.
    size_t begin = 0, end = 0;  // items [begin, end)
    float width = 0;
    float ascent = 0;
    float height = 0;
};

struct Laid {
    std::vector<Item> items;
    std::vector<Line> lines;
    float width = 0;
    float height = 0;
};

Laid Arrange(const std::vector<RichSpan>& spans, const TextSettings& s, int size) {
    Laid out;
    Font& font = *s.font;
    FontFace& base = font.Face(size, s.fontStyle);
    Color32 baseColor = Color32::FromColor(s.color);
    for (const RichSpan& span : spans) {
        int style = s.fontStyle | (span.bold ? kStyleBold : 0) | (span.italic ? kStyleItalic : 0);
        // Tagged sizes scale with the size being tried, so best fit shrinks them too: a span of 20
        // in text of 40, tried at 30, gives 20 * 30 / 40 = 15.
        int spanSize =
            span.size > 0 ? std::max(1, span.size * size / std::max(1, s.fontSize)) : size;
        FontFace* face =
            (style == s.fontStyle && spanSize == size) ? &base : &font.Face(spanSize, style);
        Color32 color = baseColor;
        bool tagged = span.colored;
        if (span.colored) {
            Color c = span.color;
            // A tag replaces the colour but is still multiplied by the text's alpha, so tagged
            // words fade along with the rest.
            c.a *= s.color.a;
            color = Color32::FromColor(c);
        }
        for (char32_t c : span.text) {
            if (c == U'\r') continue;
            if (c == U'\t') c = U' ';
            out.items.push_back({c, face, color, 0.0f, tagged});
        }
    }
    // Advances with kerning inside a face.
    for (size_t i = 0; i < out.items.size(); ++i) {
        Item& it = out.items[i];
        if (it.c == U'\n') continue;
        float adv = static_cast<float>(it.face->Measure(it.c).info.advance);
        // Kerning belongs to a pair in one face and is stored in the advance of the second
        // character.
        if (i > 0 && out.items[i - 1].face == it.face && out.items[i - 1].c != U'\n') {
            adv += static_cast<float>(it.face->Kerning(out.items[i - 1].c, it.c));
        }
        it.advance = adv;
    }
    const float maxW = s.extents.x;
    auto finish = [&](size_t b, size_t e) {
        Line l;
        l.begin = b;
        l.end = e;
        size_t last = e;
        while (last > b && out.items[last - 1].c == U' ') --last;  // trailing blanks don't count
        for (size_t k = b; k < last; ++k) l.width += out.items[k].advance;
        // Starting from the base face gives an empty line its normal height; larger spans can only
        // raise it.
        const FaceMetrics* m = &base.metrics();
        float asc = static_cast<float>(m->ascent), skip = static_cast<float>(m->lineSkip);
        for (size_t k = b; k < e; ++k) {
            const FaceMetrics& fm = out.items[k].face->metrics();
            asc = std::max(asc, static_cast<float>(fm.ascent));
            skip = std::max(skip, static_cast<float>(fm.lineSkip));
        }
        l.ascent = asc;
        l.height = skip * s.lineSpacing;
        out.lines.push_back(l);
    };
    // lastBreak is the index just after the latest space. While it equals lineStart, the line has
    // no place to break yet.
    size_t lineStart = 0, lastBreak = 0;
    float x = 0;
    for (size_t i = 0; i < out.items.size(); ++i) {
        const Item& it = out.items[i];
        if (it.c == U'\n') {
            finish(lineStart, i);
            lineStart = i + 1;
            lastBreak = lineStart;
            x = 0;
            continue;
        }
        // Spaces never start a new line; they may hang over the edge. Requiring i > lineStart
        // leaves at least one character on each line, however narrow the box. The 0.01 absorbs
        // float rounding.
        if (s.wrap && it.c != U' ' && x + it.advance > maxW + 0.01f && i > lineStart) {
            // Falls back to breaking inside the word when the line has no space. With advances of
            // 10 and a width of 50, "ab cdef" overflows at 'e' (60): the line ends after the
            // space, and "cd" moves down.
            size_t breakAt = lastBreak > lineStart ? lastBreak : i;
            finish(lineStart, breakAt);
            lineStart = breakAt;
            while (lineStart < i && out.items[lineStart].c == U' ') ++lineStart;
            lastBreak = lineStart;
            x = 0;
            // The characters moved down already count towards the new line: "cd" above makes x 20
            // before 'e' is added.
            for (size_t k = lineStart; k < i; ++k) x += out.items[k].advance;
        }
        x += it.advance;
        if (it.c == U' ') lastBreak = i + 1;
    }
    // Runs even with no items left, so empty text has one line and a closing newline adds an empty
    // one.
    finish(lineStart, out.items.size());
    for (const Line& l : out.lines) {
        out.width = std::max(out.width, l.width);
        out.height += l.height;
    }
    return out;
}

bool Fits(const Laid& l, const TextSettings& s) {
    if (l.height > s.extents.y + 0.5f) return false;
    // With wrapping on, only the height decides; a single character wider than the box doesn't
    // count as a misfit.
    return s.wrap || l.width <= s.extents.x + 0.5f;
}

}  // namespace

TextLayoutResult LayoutText(std::string_view text, const TextSettings& in, bool draw) {
    TextSettings s = in;
    if (!s.font) s.font = Font::Default();
    std::vector<RichSpan> spans = ParseRichText(text, s.richText);
    int size = std::max(1, s.fontSize);
    Laid laid;
    if (s.bestFit) {
        int lo = std::max(1, std::min(s.minSize, s.maxSize)), hi = std::max(s.minSize, s.maxSize);
        // Stays at the smallest size if nothing fits. The halving relies on larger sizes fitting
        // no better: from 10 to 20 it tries 15, then 18 if that fits or 12 if it doesn't.
        int best = lo;
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (Fits(Arrange(spans, s, mid), s)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = best;
    }
    // The font has the last word on the size, so the text is arranged again and `fits` is judged
    // at the size it returns, not the one the search found.
    size = s.font->FaceSize(size);
    laid = Arrange(spans, s, size);

    TextLayoutResult r;
    r.fontSize = size;
    r.fits = Fits(laid, s);
    // Lines shown.
    size_t shown = laid.lines.size();
    float total = laid.height;
    if (s.truncate) {
        float y = 0;
        shown = 0;
        for (const Line& l : laid.lines) {
            // Only whole lines are kept, and none if the first is already too tall. `fits` was
            // taken from the full text, so it still tells that something was cut.
            if (y + l.height > s.extents.y + 0.5f) break;
            y += l.height;
            ++shown;
        }
        total = y;
    }
    r.lineCount = static_cast<int>(shown);
    r.height = total;
    for (size_t i = 0; i < shown; ++i) r.width = std::max(r.width, laid.lines[i].width);
    if (!draw) return r;

    const float hx = HorizontalFraction(s.alignment), vy = VerticalFraction(s.alignment);
    // A pixel font's lines start on whole font pixels, so its glyphs stay on its grid.
    const int grid = s.font->pixelGrid();
    // With a grid of 8 and size 24 a font pixel is 3 units, so snap(10) gives 9. Other fonts use 1
    // and snap to whole pixels.
    const float unit = grid > 0 ? static_cast<float>(size / grid) : 1.0f;
    auto snap = [unit](float v) { return std::round(v / unit) * unit; };
    float top = std::round((s.extents.y - total) * vy);
    const float page = static_cast<float>(GlyphAtlas::kPageSize);
    for (size_t li = 0; li < shown; ++li) {
        const Line& line = laid.lines[li];
        // Line heights include the spacing factor and may be fractional, so each line is snapped
        // again.
        top = snap(top);
        float pen = snap(std::round((s.extents.x - line.width) * hx));
        float baseline = top + line.ascent;
        for (size_t k = line.begin; k < line.end; ++k) {
            const Item& it = laid.items[k];
            if (it.c != U' ') {
                const Glyph& g = it.face->Render(it.c);
                // A glyph without a page has nothing to draw, but the pen still moves on by its
                // advance below.
                if (g.slot.page >= 0) {
                    PlacedGlyph pg;
                    pg.x = pen + static_cast<float>(g.left);
                    // g.top counts from the top of the glyph's own face. In a line with ascent 20,
                    // a face with ascent 12 starts 8 lower, so mixed sizes share one baseline.
                    pg.y = baseline - static_cast<float>(it.face->metrics().ascent) +
                           static_cast<float>(g.top);
                    pg.w = static_cast<float>(g.slot.w);
                    pg.h = static_cast<float>(g.slot.h);
                    pg.page = g.slot.page;
                    pg.u0 = g.slot.x / page;
                    pg.v0 = g.slot.y / page;
                    pg.u1 = (g.slot.x + g.slot.w) / page;
                    pg.v1 = (g.slot.y + g.slot.h) / page;
                    pg.color = it.color;
                    pg.tagged = it.tagged;
                    r.glyphs.push_back(pg);
                }
            }
            pen += it.advance;
        }
        top += line.height;
    }
    return r;
}

// Newlines still break lines here, but the box doesn't affect the size. Rounding up keeps a box of
// this size from being a fraction too small.
Vector2 PreferredTextSize(std::string_view text, const TextSettings& in) {
    TextSettings s = in;
    s.bestFit = false;
    s.wrap = false;
    s.truncate = false;
    TextLayoutResult r = LayoutText(text, s, false);
    return {std::ceil(r.width), std::ceil(r.height)};
}

}  // namespace engine
