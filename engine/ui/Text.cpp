/*
 * Lays out a string inside its rectangle and emits the glyphs as textured quads. settings()
 * gathers the fields and the current rectangle into one value, which layout() and preferredSize()
 * compare with the copies they kept, so fields can be written directly with no call to invalidate
 * anything. Drawing reads the cached layout; measuring keeps a cache of its own, whose unwrapped
 * size survives a change of rectangle.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RichText.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TextSettings Text::settings() const {
    TextSettings s;
    s.font = font ? font : Font::Default();
    s.fontSize = fontSize;
    s.fontStyle =
        (fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic ? kStyleBold : 0) |
        (fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic ? kStyleItalic
                                                                                 : 0);
    s.color = Color::white();  // the label's colour is applied when drawing
    s.alignment = alignment;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    if (RectTransform* rt = const_cast<Text*>(this)->rectTransform()) {
        Rect r = rt->rect();
        // A rectangle squeezed to a negative size counts as empty, which also keeps -1 free to
        // mean "no width yet" in heightForWidth_.
        s.extents = {std::max(0.0f, r.width), std::max(0.0f, r.height)};
    }
    return s;
}

// Colour is left out on purpose: settings() always gives white, so fading or tinting a label needs
// no new layout. A field added to TextSettings that affects layout must be compared here too.
bool Text::Stale(const TextSettings& s) const {
    const TextSettings& o = laidSettings_;
    return !haveLayout_ || laidText_ != text || s.font != o.font || s.fontSize != o.fontSize ||
           s.fontStyle != o.fontStyle || s.alignment != o.alignment || s.wrap != o.wrap ||
           s.truncate != o.truncate || s.lineSpacing != o.lineSpacing || s.richText != o.richText ||
           s.bestFit != o.bestFit || s.minSize != o.minSize || s.maxSize != o.maxSize ||
           !(s.extents == o.extents);
}

const TextLayoutResult& Text::layout() {
    TextSettings s = settings();
    if (Stale(s)) {
        layout_ = LayoutText(text, s, true);
        laidText_ = text;
        laidSettings_ = s;
        // The tag-free copy is refreshed together with the layout, so the text Populate records
        // matches the glyphs it draws.
        plain_ = supportRichText ? StripRichText(text) : text;
        haveLayout_ = true;
    }
    return layout_;
}

bool Text::SameFont(const TextSettings& a, const TextSettings& b) const {
    return a.font == b.font && a.fontSize == b.fontSize && a.fontStyle == b.fontStyle &&
           a.richText == b.richText && a.lineSpacing == b.lineSpacing;
}

Vector2 Text::preferredSize() const {
    TextSettings s = settings();
    if (measured_.x < 0.0f || measuredText_ != text || !SameFont(s, measuredSettings_)) {
        measured_ = PreferredTextSize(text, s);
        measuredText_ = text;
        measuredSettings_ = s;
        // The wrapped height belonged to the old text or font. Extents are never negative, so -1
        // matches no width and forces a new measurement.
        heightForWidth_ = -1.0f;
    }
    return measured_;
}

float Text::preferredWidth() {
    return preferredSize().x;
}

float Text::preferredHeight() {
    TextSettings s = settings();
    preferredSize();  // refreshes the cache when the text or font changed
    // Text that fits on its unwrapped width needs no second layout: measured 300 wide, it returns
    // here at a width of 300 or more and is wrapped below that.
    if (!s.wrap || s.extents.x >= measured_.x) return measured_.y;
    if (heightForWidth_ != s.extents.x || !(s.alignment == measuredSettings_.alignment)) {
        // Best fit and truncation are switched off in the local copy, so the height is asked for
        // the whole text at the set font size.
        s.bestFit = false;
        s.truncate = false;
        heightAtWidth_ = std::ceil(LayoutText(text, s, false).height);
        heightForWidth_ = s.extents.x;
    }
    return heightAtWidth_;
}

void Text::Populate(DrawList& out, const UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    Color c = FinalColor(ctx);
    if (c.a <= 0.0f) return;
    const TextLayoutResult& l = layout();
    if (l.glyphs.empty()) return;
    Rect r = rt->rect();
    LocalToLogical map(*rt);
    const auto& pages = FontLibrary::Current().atlas()->pages();
    // Glyph positions run from the rectangle's top-left corner downward. A pixel font's label
    // moves to the nearest whole font pixel of the frame, so its glyphs keep to the grid that
    // the window's scale turns into whole screen pixels.
    Vector2 shift{0.0f, 0.0f};
    const int grid = font ? font->pixelGrid() : 0;
    if (grid > 0) {
        // With a font size of 16 and a grid of 8, unit is 2; a corner at x = 13.2 rounds to 14,
        // giving a shift of 0.8. Every glyph gets the same shift, so spacing is unchanged.
        const float unit = static_cast<float>(l.fontSize / grid);
        const Vector2 corner = map(r.x, r.yMax());
        shift = {std::round(corner.x / unit) * unit - corner.x,
                 std::round(corner.y / unit) * unit - corner.y};
    }
    auto at = [&](float x, float y) { return map(r.x + x, r.yMax() - y) + shift; };
    int pageCount = static_cast<int>(pages.size());
    // A record holds one texture, so each atlas page in use gets its own; pages without a glyph of
    // this label are skipped before Begin.
    for (int page = 0; page < pageCount; ++page) {
        bool any = std::any_of(l.glyphs.begin(), l.glyphs.end(),
                               [page](const PlacedGlyph& g) { return g.page == page; });
        if (!any) continue;
        DrawRecord& rec = out.Begin(DrawLayer::UI, DrawKind::Text);
        rec.texture = out.TextureIndex(pages[page]);
        rec.text = out.Keep(plain_);
        rec.color = c;
        rec.sortingOrder = ctx.sortingOrder;
        rec.objectId = gameObject()->GetInstanceID();
        rec.position = transform()->position();
        rec.clipped = ctx.clipped;
        rec.clip = ctx.clip;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const PlacedGlyph& g : l.glyphs) {
            if (g.page != page) continue;
            Color gc = g.color;
            // A glyph coloured by a tag keeps its own red, green and blue and takes only the
            // label's alpha: opaque blue in a half-transparent red label comes out
            // half-transparent blue.
            Color vcol = g.tagged ? Color(gc.r, gc.g, gc.b, gc.a * c.a) : gc * c;
            Vector2 q[4] = {at(g.x, g.y), at(g.x + g.w, g.y), at(g.x + g.w, g.y + g.h),
                            at(g.x, g.y + g.h)};
            out.AddQuad(q, Color32::FromColor(vcol), g.u0, g.v0, g.u1, g.v1);
            // All four mapped corners are taken, so the bounds hold even if the mapping turns or
            // flips the quad. The page has at least one glyph, so the huge starting values are
            // always replaced.
            for (const Vector2& p : q) {
                x0 = std::min(x0, p.x);
                y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x);
                y1 = std::max(y1, p.y);
            }
        }
        out.End(rec);
        rec.bounds = Rect::MinMaxRect(x0, y0, x1, y1);
    }
}

}  // namespace engine
