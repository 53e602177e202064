/*
 * Collects a frame's geometry into shared vertex and index lists, with records marking which range
 * belongs to what. A caller uses Begin, adds quads, then calls End, which measures what was added;
 * records therefore must not overlap. Clear empties everything for the next frame and ends the
 * life of all text views and record pointers.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
    records.clear();
    vertices.clear();
    indices.clear();
    textures.clear();
    strings.clear();
    textureSlots_.clear();
    // The cached address must go too, as a later texture could be allocated at the same place.
    lastTexture_ = nullptr;
    lastSlot_ = -1;
}

int DrawList::TextureIndex(const std::shared_ptr<Texture>& t) {
    if (!t) return -1;
    if (t.get() == lastTexture_) return lastSlot_;
    // Raw pointers are sound keys because the textures list keeps each one alive until Clear.
    auto [it, added] = textureSlots_.try_emplace(t.get(), static_cast<int>(textures.size()));
    if (added) textures.push_back(t);
    lastTexture_ = t.get();
    lastSlot_ = it->second;
    return it->second;
}

DrawRecord& DrawList::Begin(DrawLayer layer, DrawKind kind) {
    // The returned reference holds until the next Begin, which may move the records.
    DrawRecord& r = records.emplace_back();
    r.layer = layer;
    r.kind = kind;
    r.firstVertex = static_cast<int>(vertices.size());
    r.firstIndex = static_cast<int>(indices.size());
    return r;
}

void DrawList::End(DrawRecord& r) {
    r.vertexCount = static_cast<int>(vertices.size()) - r.firstVertex;
    r.indexCount = static_cast<int>(indices.size()) - r.firstIndex;
}

std::string_view DrawList::Keep(std::string_view s) {
    // A deque does not move its elements when appended to, so earlier views stay valid, even for
    // short strings stored inside the string object.
    strings.emplace_back(s);
    return strings.back();
}

void DrawList::AddQuad(const Vector2 c[4], Color32 color, float u0, float v0, float u1,
                       float v1) {
    int base = static_cast<int>(vertices.size());
    vertices.push_back({c[0], color, {u0, v0}});
    vertices.push_back({c[1], color, {u1, v0}});
    vertices.push_back({c[2], color, {u1, v1}});
    vertices.push_back({c[3], color, {u0, v1}});
    // Indices count from the start of the whole list: a quad added after 4 vertices yields 4, 5, 6
    // and 6, 7, 4.
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
}

std::vector<const DrawRecord*> DrawList::Find(std::string_view name) const {
    std::vector<const DrawRecord*> out;
    for (const DrawRecord& r : records) {
        if (r.name() == name) out.push_back(&r);
    }
    return out;
}

const DrawRecord* DrawList::FindFirst(std::string_view name) const {
    for (const DrawRecord& r : records) {
        if (r.name() == name) return &r;
    }
    return nullptr;
}

int DrawList::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].name() == name) return static_cast<int>(i);
    }
    return -1;
}

int DrawList::Count(DrawLayer layer) const {
    int n = 0;
    for (const DrawRecord& r : records) n += r.layer == layer ? 1 : 0;
    return n;
}

int DrawList::BatchCount() const {
    int batches = 0;
    const DrawRecord* prev = nullptr;
    for (const DrawRecord& r : records) {
        // Records without triangles are skipped and do not break a run.
        if (r.indexCount == 0) continue;
        // The clip rectangle counts only when both records are clipped. Textures 0, 0, 1, 0 with
        // equal blend and clip make 3 batches, since only neighbours merge.
        bool same = prev && prev->texture == r.texture && prev->blend == r.blend &&
                    prev->clipped == r.clipped && (!r.clipped || prev->clip == r.clip);
        if (!same) ++batches;
        prev = &r;
    }
    return batches;
}

}  // namespace engine
