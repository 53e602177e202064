#include "engine/render/SpriteAtlas.h"

#include <filesystem>
#include <optional>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/platform/Assets.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

// "border=l,r,t,b": nine-slice insets in pixels.
bool ParseBorder(const std::string& word, SpriteBorder& out) {
    static const std::string kKey = "border=";
    if (word.rfind(kKey, 0) != 0) return false;
    std::istringstream in(word.substr(kKey.size()));
    float v[4];
    char comma = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0 && (!(in >> comma) || comma != ',')) return false;
        if (!(in >> v[i])) return false;
    }
    std::string rest;
    if (in >> rest) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& path, float pixelsPerUnit) {
    RenderSystem& rs = RenderSystem::Current();
    if (auto cached = rs.CachedAtlas(path)) return cached;
    std::shared_ptr<SpriteAtlas> atlas;
    if (std::optional<std::string> text = Assets::ReadText(path)) {  // logs a missing file itself
        std::string dir = std::filesystem::path(path).parent_path().string();
        atlas = Parse(*text, dir, path, pixelsPerUnit);
    } else {
        atlas = std::make_shared<SpriteAtlas>();
        atlas->name_ = path;
    }
    rs.CacheAtlas(path, atlas);
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& text,
                                                const std::string& directory,
                                                const std::string& atlasName, float ppu) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = atlasName;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool haveSheet = false;
    auto complain = [&](const std::string& what) {
        Debug::LogWarning("Sprite atlas '" + atlasName + "' line " + std::to_string(number) + ": " +
                          what);
    };
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        if (!haveSheet) {
            std::string file;
            if (first != "sheet" || !(words >> file)) {
                complain("expected 'sheet <file>' first");
                return atlas;
            }
            haveSheet = true;
            std::string sheetPath =
                directory.empty() ? file : (std::filesystem::path(directory) / file).string();
            atlas->texture_ = Texture::Load(sheetPath);
            continue;
        }
        Entry e;
        e.name = first;
        float x, y, w, h, px, py;
        if (!(words >> x >> y >> w >> h >> px >> py)) {
            complain("expected 'name x y w h pivot_x pivot_y'");
            continue;
        }
        bool extraOk = true;
        for (std::string extra; words >> extra;) {
            if (!ParseBorder(extra, e.border)) {
                complain("sprite '" + e.name + "': unexpected '" + extra +
                         "' (only border=left,right,top,bottom may follow the pivot)");
                extraOk = false;
            }
        }
        if (!extraOk) continue;
        if (e.border.left < 0 || e.border.right < 0 || e.border.top < 0 || e.border.bottom < 0 ||
            e.border.left + e.border.right > w || e.border.top + e.border.bottom > h) {
            complain("sprite '" + e.name + "' has a border larger than itself; drawn unsliced");
            e.border = {};
        }
        if (w <= 0 || h <= 0 || x < 0 || y < 0) {
            complain("sprite '" + e.name + "' has an empty or negative rect");
            continue;
        }
        if (atlas->texture_ &&
            (x + w > atlas->texture_->width() || y + h > atlas->texture_->height())) {
            complain("sprite '" + e.name + "' reaches outside the sheet");
            continue;
        }
        if (atlas->sprites_.count(e.name)) {
            complain("sprite '" + e.name + "' is listed twice; the first one counts");
            continue;
        }
        e.rect = Rect(x, y, w, h);
        // Atlas files measure the pivot from the sprite's top-left corner, as the art generator
        // writes it (0.5 1 is the bottom centre); sprites measure it from the bottom-left.
        e.pivot = {px, 1.0f - py};
        if (atlas->texture_) atlas->Add(e, ppu);
    }
    if (!haveSheet) Debug::LogWarning("Sprite atlas '" + atlasName + "' names no sheet");
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromTexture(std::shared_ptr<Texture> sheet,
                                                      const std::vector<Entry>& entries,
                                                      float ppu) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = sheet ? sheet->name() : std::string("atlas");
    atlas->texture_ = std::move(sheet);
    if (atlas->texture_) {
        for (const Entry& e : entries) atlas->Add(e, ppu);
    }
    return atlas;
}

void SpriteAtlas::Add(const Entry& e, float ppu) {
    auto sprite = Sprite::Create(texture_, e.rect, e.pivot, ppu, e.name);
    sprite->border = e.border;
    sprites_[e.name] = std::move(sprite);
}

std::vector<std::string> SpriteAtlas::names() const {
    std::vector<std::string> out;
    for (const auto& [n, s] : sprites_) out.push_back(n);
    return out;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
    auto it = sprites_.find(spriteName);
    if (it != sprites_.end()) return it->second;
    if (reportedMissing_.insert(spriteName).second) {
        Debug::LogWarning("Sprite '" + spriteName + "' is not in atlas '" + name_ + "'");
    }
    return Placeholder(spriteName);
}

std::shared_ptr<Sprite> SpriteAtlas::Placeholder(const std::string& forName) {
    std::shared_ptr<Texture> tex = RenderSystem::Current().PlaceholderTexture();
    auto s = Sprite::Create(tex, {0.5f, 0.5f}, 16.0f, forName);
    s->placeholder = true;
    return s;
}

}  // namespace engine
