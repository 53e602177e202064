/*
 * Turns an index text and its sheet into named sprites. Load asks the render system's cache first,
 * then reads the file and passes it to Parse. Parse lets ParseIndex make the checks that need only
 * the text, loads the sheet, and drops sprites that reach outside it before Add stores the rest.
 * ParseIndex loads and logs nothing: it collects problems, and Parse logs them. A failed lookup
 * ends in Placeholder, so GetSprite returns a sprite object either way.
 */
#include "engine/render/SpriteAtlas.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/platform/Assets.h"
#include "engine/render/RenderSystem.h"

namespace engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& path, float pixelsPerUnit) {
    RenderSystem& rs = RenderSystem::Current();
    // The path alone is the key, so a cached atlas keeps the pixelsPerUnit of the call that loaded
    // it, whatever this call asks for.
    if (auto cached = rs.CachedAtlas(path)) return cached;
    std::shared_ptr<SpriteAtlas> atlas;
    if (std::optional<std::string> text = Assets::ReadText(path)) {  // logs a missing file itself
        std::string dir = std::filesystem::path(path).parent_path().string();
        atlas = Parse(*text, dir, path, pixelsPerUnit);
    } else {
        atlas = std::make_shared<SpriteAtlas>();
        atlas->name_ = path;
    }
    // The empty atlas of an unreadable file is handed to the cache as well, so later calls can
    // share it instead of trying the file again.
    rs.CacheAtlas(path, atlas);
    return atlas;
}

namespace {

// A whole word as a finite number: "1.5.5" is no number (reading word by word it would take
// the next field's place), nor are "nan" and "inf".
bool ReadNumber(const std::string& word, float& out) {
    float v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // from_chars stops at the first character that doesn't fit: for "1.5.5" it succeeds with 1.5,
    // and only the end check rejects the word. It also accepts "nan" and "inf", hence the isfinite
    // test. On failure `out` keeps its old value.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// "border=l,r,t,b": nine-slice insets in pixels, each a whole finite number.
bool ReadBorder(const std::string& word, SpriteBorder& out) {
    static const std::string kKey = "border=";
    if (word.rfind(kKey, 0) != 0) return false;
    float v[4];
    size_t from = kKey.size();
    for (int i = 0; i < 4; ++i) {
        // The last number runs to the end of the word, so in "border=1,2,3,4,5" the fourth piece
        // is "4,5", which ReadNumber refuses. With fewer than four numbers a comma is missing and
        // the word is refused here.
        const size_t comma = i < 3 ? word.find(',', from) : word.size();
        if (comma == std::string::npos || !ReadNumber(word.substr(from, comma - from), v[i])) {
            return false;
        }
        from = comma + 1;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

std::string WriteNumber(float v) {
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // a value survives FormatIndex followed by ParseIndex unchanged.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, ec == std::errc() ? end : buf);
}

}  // namespace

SpriteAtlas::Index SpriteAtlas::ParseIndex(const std::string& text) {
    Index index;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    std::set<std::string> names;
    auto complain = [&](const std::string& what) {
        index.problems.push_back("line " + std::to_string(number) + ": " + what);
    };
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so the numbers in messages match the
        // file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty() || w[0][0] == '#') continue;
        if (!index.haveSheet) {
            if (w[0] != "sheet" || w.size() != 2) {
                complain("expected 'sheet <file>' first");
                // A wrong first line ends the reading, while a bad sprite line further down is
                // only left out.
                return index;
            }
            index.haveSheet = true;
            index.sheet = w[1];
            continue;
        }
        IndexLine e;
        e.line = number;
        e.name = w[0];
        float* fields[] = {&e.x, &e.y, &e.w, &e.h, &e.pivotX, &e.pivotY};
        bool ok = w.size() >= 7;
        // `ok` is tested before the index is used, so a short line never reads past the end of
        // `w`.
        for (size_t k = 0; ok && k < 6; ++k) ok = ReadNumber(w[k + 1], *fields[k]);
        if (!ok) {
            complain("expected 'name x y w h pivot_x pivot_y'");
            continue;
        }
        bool extraOk = true;
        for (size_t k = 7; k < w.size(); ++k) {
            if (!ReadBorder(w[k], e.border)) {
                complain("sprite '" + e.name + "': unexpected '" + w[k] +
                         "' (only border=left,right,top,bottom may follow the pivot)");
                extraOk = false;
            }
        }
        if (!extraOk) continue;
        const SpriteBorder& b = e.border;
        // Insets may meet but not overlap: on a sprite 8 wide, left 4 and right 4 pass, while 5
        // and 4 make 9 and the whole border is cleared. The sprite itself stays in the running.
        if (b.left < 0 || b.right < 0 || b.top < 0 || b.bottom < 0 || b.left + b.right > e.w ||
            b.top + b.bottom > e.h) {
            complain("sprite '" + e.name + "' has a border larger than itself; drawn unsliced");
            e.border = {};
        }
        if (e.w <= 0 || e.h <= 0 || e.x < 0 || e.y < 0) {
            complain("sprite '" + e.name + "' has an empty or negative rect");
            continue;
        }
        // A name is claimed only after the line has passed the other checks, so a broken line
        // doesn't block a later good one of the same name.
        if (!names.insert(e.name).second) {
            complain("sprite '" + e.name + "' is listed twice; the first one counts");
            continue;
        }
        index.sprites.push_back(std::move(e));
    }
    return index;
}

std::string SpriteAtlas::FormatIndex(const Index& index) {
    std::string out = "sheet " + index.sheet + "\n";
    for (const IndexLine& e : index.sprites) {
        out += e.name;
        for (float v : {e.x, e.y, e.w, e.h, e.pivotX, e.pivotY}) out += " " + WriteNumber(v);
        const SpriteBorder& b = e.border;
        // An all-zero border is left out; reading the line back gives the same zeros by default.
        if (!(b == SpriteBorder{})) {
            out += " border=" + WriteNumber(b.left) + "," + WriteNumber(b.right) + "," +
                   WriteNumber(b.top) + "," + WriteNumber(b.bottom);
        }
        out += "\n";
    }
    return out;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& text,
                                                const std::string& directory,
                                                const std::string& atlasName, float ppu) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = atlasName;
    auto complain = [&](const std::string& what) {
        Debug::LogWarning("Sprite atlas '" + atlasName + "' " + what);
    };
    const Index index = ParseIndex(text);
    for (const std::string& p : index.problems) complain(p);
    if (!index.haveSheet) {
        // A wrong first line has already been logged as a problem. This covers a text with nothing
        // but blank lines and comments.
        if (index.problems.empty())
            Debug::LogWarning("Sprite atlas '" + atlasName + "' names no sheet");
        return atlas;
    }
    atlas->texture_ = Texture::Load(
        directory.empty() ? index.sheet
                          : (std::filesystem::path(directory) / index.sheet).string());
    if (!atlas->texture_) return atlas;
    for (const IndexLine& l : index.sprites) {
        // Touching the edge is allowed: on a sheet 64 wide, x 48 with w 16 ends at 64 and fits, x
        // 49 doesn't. ParseIndex can't test this because it doesn't know the sheet's size.
        if (l.x + l.w > atlas->texture_->width() || l.y + l.h > atlas->texture_->height()) {
            complain("line " + std::to_string(l.line) + ": sprite '" + l.name +
                     "' reaches outside the sheet");
            continue;
        }
        Entry e;
        e.name = l.name;
        e.rect = Rect(l.x, l.y, l.w, l.h);
        // Atlas files measure the pivot from the sprite's top-left corner, as the art generator
        // writes it (0.5 1 is the bottom centre); sprites measure it from the bottom-left.
        e.pivot = {l.pivotX, 1.0f - l.pivotY};
        e.border = l.border;
        atlas->Add(e, ppu);
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromTexture(std::shared_ptr<Texture> sheet,
                                                      const std::vector<Entry>& entries,
                                                      float ppu) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = sheet ? sheet->name() : std::string("atlas");
    atlas->texture_ = std::move(sheet);
    // Without a sheet the atlas stays empty and the entries are ignored.
    if (atlas->texture_) {
        for (const Entry& e : entries) atlas->Add(e, ppu);
    }
    return atlas;
}

// Needs texture_ to be set already, as each sprite takes its share of it here. A name that is
// already present is replaced, so with FromTexture the last duplicate counts, unlike in an index
// text.
void SpriteAtlas::Add(const Entry& e, float ppu) {
    auto sprite = Sprite::Create(texture_, e.rect, e.pivot, ppu, e.name);
    sprite->border = e.border;
    sprites_[e.name] = std::move(sprite);
}

// The names come out in the map's sorted order, not the order of the index file.
std::vector<std::string> SpriteAtlas::names() const {
    std::vector<std::string> out;
    for (const auto& [n, s] : sprites_) out.push_back(n);
    return out;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
    auto it = sprites_.find(spriteName);
    if (it != sprites_.end()) return it->second;
    // insert() reports true only for a name not seen before, which keeps the log to one line per
    // name even if the sprite is requested every frame.
    if (reportedMissing_.insert(spriteName).second) {
        Debug::LogWarning("Sprite '" + spriteName + "' is not in atlas '" + name_ + "'");
    }
    return Placeholder(spriteName);
}

// Makes a new Sprite on each call, named after the missing one, over the render system's
// placeholder texture. It isn't added to the atlas, so Has() stays false for that name.
std::shared_ptr<Sprite> SpriteAtlas::Placeholder(const std::string& forName) {
    std::shared_ptr<Texture> tex = RenderSystem::Current().PlaceholderTexture();
    auto s = Sprite::Create(tex, {0.5f, 0.5f}, 16.0f, forName);
    s->placeholder = true;
    return s;
}

}  // namespace engine
