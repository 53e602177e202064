#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// The sprites of one sheet. The index file beside the sheet reads
//     sheet items.png
//     name x y w h pivot_x pivot_y [border=left,right,top,bottom]
// one sprite per line: its pixel rect (origin at the sheet's top-left), pivot (0..1 from the
// sprite's top-left, as the art generator writes it) and, for panels and frames that stretch,
// optional nine-slice insets in pixels. Blank lines and lines starting with '#' are skipped. A
// sprite that is asked for but missing comes back as a visible placeholder, with one log line per
// name.
class SpriteAtlas {
public:
    struct Entry {
        std::string name;
        Rect rect;
        Vector2 pivot{0.5f, 0.5f};
        SpriteBorder border;
    };

    // An index file as it is written: each sprite's rect and its pivot from the top-left.
    struct IndexLine {
        std::string name;
        float x = 0, y = 0, w = 0, h = 0, pivotX = 0, pivotY = 0;
        SpriteBorder border;
        int line = 0;  // where it stands in the file
    };
    struct Index {
        bool haveSheet = false;
        std::string sheet;
        std::vector<IndexLine> sprites;     // the good lines, each name once
        std::vector<std::string> problems;  // "line N: ..." for every line left out or mended
    };
    // Reads an index text: every number a whole word and finite, each name once (the first
    // counts). Stops at a first line that is not "sheet <file>".
    static Index ParseIndex(const std::string& text);
    // The text that ParseIndex reads back as `index`.
    static std::string FormatIndex(const Index& index);

    // Loads "sprites/items.atlas" (a path in the assets folder, engine::Assets) and its sheet
    // once per engine; later calls share it.
    // A missing or broken file gives an atlas with no sprites (and a log line).
    static std::shared_ptr<SpriteAtlas> Load(const std::string& path,
                                             float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit);
    // Reads an index text; the sheet's file name is looked up in `directory` (in the assets
    // folder).
    static std::shared_ptr<SpriteAtlas> Parse(const std::string& text, const std::string& directory,
                                              const std::string& atlasName,
                                              float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit);
    // An atlas over a code-made sheet.
    static std::shared_ptr<SpriteAtlas> FromTexture(
        std::shared_ptr<Texture> sheet, const std::vector<Entry>& entries,
        float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    bool Has(const std::string& spriteName) const { return sprites_.count(spriteName) > 0; }
    std::vector<std::string> names() const;
    // The sprite, or the placeholder (see above).
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;

    // The magenta-and-black stand-in for missing pictures (one per engine).
    static std::shared_ptr<Sprite> Placeholder(const std::string& forName);

private:
    void Add(const Entry& e, float ppu);

    std::string name_;
    std::shared_ptr<Texture> texture_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
    mutable std::set<std::string> reportedMissing_;
};

}  // namespace engine
