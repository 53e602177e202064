#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/PostEffectSettings.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// One corner of a triangle, in logical pixels (1920 x 1080, origin top-left, y down).
struct Vertex {
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

enum class DrawLayer : std::uint8_t { World, UI };
enum class DrawKind : std::uint8_t { Sprite, Particles, Image, Text };
enum class BlendMode : std::uint8_t { Alpha, Additive };

// One thing drawn in a frame, in drawing order: what it is, where, in which colour, and which
// triangles of the frame's vertex list draw it.
struct DrawRecord {
    DrawLayer layer = DrawLayer::World;
    DrawKind kind = DrawKind::Sprite;
    BlendMode blend = BlendMode::Alpha;
    int texture = -1;  // index into DrawList::textures; -1 draws untextured triangles
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;  // indices are into the whole vertex list
    int indexCount = 0;
    int sortingOrder = 0;
    int objectId = 0;   // instance id of the game object that drew it
    Vector3 position;   // world position (world layer) or canvas position (UI)
    Rect bounds;        // logical pixels covered
    bool clipped = false;
    Rect clip;          // logical pixels; only with `clipped`
    Color color = Color::white();
    std::shared_ptr<const Sprite> sprite;  // sprites, particles and images
    std::string_view text;                 // text records: the label's plain text (DrawList::Keep)

    std::string_view name() const {
        if (kind == DrawKind::Text) return text;
        return sprite ? std::string_view(sprite->name) : std::string_view();
    }
};

// A whole frame: the records in order, their triangles and textures, and the frame's settings.
class DrawList {
public:
    DrawList() = default;
    DrawList(const DrawList&) = delete;  // records point into the list's own strings
    DrawList& operator=(const DrawList&) = delete;
    DrawList(DrawList&&) = default;
    DrawList& operator=(DrawList&&) = default;

    int logicalWidth = 1920;
    int logicalHeight = 1080;
    Color background = Color(0.08f, 0.07f, 0.09f, 1.0f);
    PostEffectSettings post;
    long long frame = 0;

    std::vector<DrawRecord> records;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<std::shared_ptr<Texture>> textures;
    std::deque<std::string> strings;  // what records' text views point into

    void Clear();
    // The index of `t` in `textures` (added on first use); -1 for none.
    int TextureIndex(const std::shared_ptr<Texture>& t);
    // Starts a record whose triangles are the vertices and indices added until End.
    DrawRecord& Begin(DrawLayer layer, DrawKind kind);
    void End(DrawRecord& record);
    // A copy of `s` that lives as long as this frame's records.
    std::string_view Keep(std::string_view s);
    // Appends a quad (corners in order around it) and its two triangles.
    void AddQuad(const Vector2 corners[4], Color32 color, float u0, float v0, float u1, float v1);

    // Queries for tests and tools.
    std::vector<const DrawRecord*> Find(std::string_view name) const;
    const DrawRecord* FindFirst(std::string_view name) const;
    int IndexOf(std::string_view name) const;  // -1 when absent
    int Count(DrawLayer layer) const;
    // Runs of records that share texture, blend and clip: the draw calls a backend makes.
    int BatchCount() const;

private:
    std::unordered_map<const Texture*, int> textureSlots_;
    const Texture* lastTexture_ = nullptr;  // most records reuse the texture before them
    int lastSlot_ = -1;
};

}  // namespace engine
