/*
 * Builds one draw list per frame and hands it to the device: it picks a camera, copies the
 * settings of that camera's enabled effects, draws the registered renderers in sorted order and
 * then runs the overlays. Renderers and cameras are held as plain pointers, so they must
 * unregister before they are destroyed. The world is built through a staging list and reordered by
 * index, which leaves the vertices where they were written. The same object also keeps the atlas
 * cache and two textures made on first use.
 */
#include "engine/render/RenderSystem.h"

#include <cstdint>
#include <cstring>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Antialiasing.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/ContrastEnhance.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Vignette.h"

namespace engine {

// The frame callback captures a plain pointer, so it relies on the engine keeping the service for
// as long as it runs frames. It is added only when the service is created; adding it again would
// build every frame twice.
RenderSystem& RenderSystem::Of(Engine& engine) {
    if (RenderSystem* s = engine.Service<RenderSystem>()) return *s;
    RenderSystem* s = engine.SetService(std::make_shared<RenderSystem>());
    engine.AddSystem(FramePhase::Render, FrameOrder::Render, [s] { s->RenderFrame(); });
    return *s;
}

RenderSystem& RenderSystem::Current() {
    return Of(Engine::Current());
}

RenderSystem* RenderSystem::TryCurrent() {
    Engine* e = Engine::TryCurrent();
    return e ? e->Service<RenderSystem>() : nullptr;
}

// A renderer that already belongs to a system is left alone, so registering twice does not draw it
// twice. The sequence number records the order of registration and settles ties in sorting; slot_
// cannot do that, because removals change it.
void RenderSystem::Register(Renderer* r) {
    if (r->system_) return;
    r->system_ = this;
    r->slot_ = static_cast<int>(renderers_.size());
    r->sequence_ = nextSequence_++;
    renderers_.push_back(r);
}

// Removes in constant time by moving the last renderer into the gap: taking A out of A, B, C
// leaves C, B, with C's slot_ now 0.
void RenderSystem::Unregister(Renderer* r) {
    if (r->system_ != this || r->slot_ < 0) return;
    int slot = r->slot_;
    Renderer* last = renderers_.back();
    renderers_[slot] = last;
    last->slot_ = slot;
    renderers_.pop_back();
    // Must come after the move: when `r` is itself the last entry, `last->slot_ = slot` has just
    // written to `r`.
    r->slot_ = -1;
    r->system_ = nullptr;
}

void RenderSystem::Register(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void RenderSystem::Unregister(Camera* c) {
    std::erase(cameras_, c);
}

// Overlays of equal order run in the order they were added, because the sort is stable. Ids count
// upwards and are not handed out again on removal, so removing an old id does not hit a newer
// overlay.
int RenderSystem::AddOverlay(int order, std::function<void(DrawList&)> draw) {
    int id = nextOverlay_++;
    overlays_.push_back({id, order, std::move(draw)});
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

// Effects start from their defaults each frame, so one that was disabled or removed does not
// linger. Without a camera the world and the effects are skipped, but the overlays and the device
// still get the frame.
void RenderSystem::RenderFrame() {
    frame_.Clear();
    frame_.frame = Engine::Current().time().frameCount;
    frame_.post = {};
    Camera* cam = Camera::main();
    // With no main camera, the one registered earliest among those still present stands in.
    if (!cam && !cameras_.empty()) cam = cameras_.front();
    if (cam) {
        frame_.background = cam->backgroundColor;
        GameObject* go = cam->gameObject();
        if (auto* b = go->GetComponent<Bloom>(); b && b->enabled()) {
            frame_.post.bloom = true;
            frame_.post.bloomIntensity = b->intensity;
            frame_.post.bloomThreshold = b->threshold;
        }
        if (auto* c = go->GetComponent<ContrastEnhance>(); c && c->enabled()) {
            frame_.post.contrast = true;
            frame_.post.contrastIntensity = c->intensity;
        }
        if (auto* v = go->GetComponent<Vignette>(); v && v->enabled()) {
            frame_.post.vignette = true;
            frame_.post.vignetteIntensity = v->intensity;
            frame_.post.chromaticAberration = v->chromaticAberration;
        }
        if (auto* a = go->GetComponent<Antialiasing>(); a && a->enabled()) {
            frame_.post.antialiasing = true;
        }
        // The effects above are gathered even when the device is not watched; only the world's
        // triangles are left out.
        if (drawing()) DrawWorld(*cam);
    }
    // Overlays may add or remove overlays while drawing; walk a copy.
    std::vector<std::function<void(DrawList&)>> run;
    run.reserve(overlays_.size());
    for (const Overlay& o : overlays_) run.push_back(o.draw);
    for (auto& draw : run) draw(frame_);
    if (device_) device_->Draw(frame_);
}

std::uint64_t RenderSystem::SortKey(int sortingOrder, float z) {
    // Ascending order, then descending z, as one unsigned number: the order biased to unsigned
    // in the high half, and z's bits turned so that unsigned comparison runs from high to low.
    const std::uint32_t order = static_cast<std::uint32_t>(sortingOrder) ^ 0x80000000u;
    // For equal orders, z = 2 must come before z = 1. The float bits 0x40000000 and 0x3F800000
    // become 0xC0000000 and 0xBF800000 in `ascending`, and the final inversion gives 0x3FFFFFFF
    // and 0x407FFFFF, so z = 2 has the smaller key.
    std::uint32_t bits;
    std::memcpy(&bits, &z, sizeof bits);
    if (z == 0.0f) bits = 0;  // -0 and +0 sort together
    // The bits of negative floats grow as the value falls, so all of them are flipped; positive
    // ones only get the top bit set, which puts them above every negative.
    const std::uint32_t ascending = (bits & 0x80000000u) ? ~bits : bits ^ 0x80000000u;
    return (static_cast<std::uint64_t>(order) << 32) | static_cast<std::uint32_t>(~ascending);
}

void RenderSystem::DrawWorld(Camera& camera) {
    WorldView view = camera.view();
    // Two passes. First every renderer draws in the order they registered, which walks the
    // objects roughly in the order they sit in memory: their vertices go straight into the
    // frame, their records and indices into a staging list. Then the records and indices are
    // copied into the frame in sorting order; the indices say the drawing order, so vertices
    // need not move.
    stage_.Clear();
    sortScratch_.clear();
    sortScratch_.reserve(renderers_.size());
    std::swap(stage_.vertices, frame_.vertices);  // renderers append to the frame's vertices
    // Draw must not register or unregister renderers, since that would change the vector being
    // walked. Each renderer's records form one unbroken range in the staging list, and a renderer
    // that adds none gets no sort item.
    for (Renderer* r : renderers_) {
        Vector3 p = r->WorldPosition();
        const int first = static_cast<int>(stage_.records.size());
        r->Draw(view, p, stage_);
        const int count = static_cast<int>(stage_.records.size()) - first;
        if (count > 0)
            sortScratch_.push_back({SortKey(r->sortingOrder, p.z), r->sequence_, first, count});
    }
    // Gives the frame its vertices back. The staged indices were written against this same array,
    // so their values stay right.
    std::swap(stage_.vertices, frame_.vertices);
    // std::sort does not keep equal items in order; the sequence number makes the result the same
    // from frame to frame, so overlapping renderers with equal keys do not flicker.
    std::sort(sortScratch_.begin(), sortScratch_.end(), [](const SortItem& a, const SortItem& b) {
        return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
    });
    frame_.records.reserve(frame_.records.size() + stage_.records.size());
    frame_.indices.reserve(frame_.indices.size() + stage_.indices.size());
    // Texture numbers in staged records count into stage_.textures and have to be translated. The
    // map lets a texture shared by many records be looked up in the frame once; records with a
    // negative texture are left as they are.
    textureMap_.assign(stage_.textures.size(), -2);
    for (const SortItem& item : sortScratch_) {
        for (int k = item.firstRecord; k < item.firstRecord + item.recordCount; ++k) {
            DrawRecord& to = frame_.records.emplace_back(std::move(stage_.records[k]));
            if (to.texture >= 0) {
                int& slot = textureMap_[to.texture];
                if (slot == -2) slot = frame_.TextureIndex(stage_.textures[to.texture]);
                to.texture = slot;
            }
            if (!to.text.empty()) to.text = frame_.Keep(to.text);
            const int firstIndex = static_cast<int>(frame_.indices.size());
            // Until it is replaced below, to.firstIndex counts into the staging indices. A record
            // whose six indices start at 30 there, copied when the frame holds 12, ends with
            // firstIndex 12.
            const int* from = stage_.indices.data() + to.firstIndex;
            for (int n = 0; n < to.indexCount; ++n) frame_.indices.push_back(from[n]);
            to.firstIndex = firstIndex;
        }
    }
}

std::shared_ptr<SpriteAtlas> RenderSystem::CachedAtlas(const std::string& path) const {
    auto it = atlases_.find(path);
    return it == atlases_.end() ? nullptr : it->second;
}

// Replaces an entry already under this path; whoever holds the earlier atlas keeps it alive
// through their own pointer.
void RenderSystem::CacheAtlas(const std::string& path, std::shared_ptr<SpriteAtlas> atlas) {
    atlases_[path] = std::move(atlas);
}

// Made on the first call and shared afterwards. The checks are 4 pixels wide: (0, 0) sums to 0 and
// is magenta, (4, 0) sums to 1 and is dark.
std::shared_ptr<Texture> RenderSystem::PlaceholderTexture() {
    if (!placeholder_) {
        placeholder_ = Texture::Create(16, 16, {}, "placeholder");
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
                placeholder_->SetPixel(
                    x, y, magenta ? Color32(255, 0, 220, 255) : Color32(20, 0, 20, 255));
            }
        }
    }
    return placeholder_;
}

std::shared_ptr<Sprite> RenderSystem::DefaultParticleSprite() {
    if (!particle_) {
        constexpr int n = 32;
        auto tex = Texture::Create(n, n, {}, "particle", FilterMode::Bilinear);
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                // Maps pixel centres to -1..1, so the dot is symmetric: column 0 lands on -0.96875
                // and column 31 on 0.96875.
                float dx = (x + 0.5f) / n * 2.0f - 1.0f, dy = (y + 0.5f) / n * 2.0f - 1.0f;
                float d = std::sqrt(dx * dx + dy * dy);
                // Opacity falls with distance from the centre; the corners lie further out than 1
                // and are clamped to fully transparent.
                float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                // Smoothstep flattens the slope at both ends, so the dot has no visible rim: 0.25
                // becomes about 0.16, while 0.5 stays 0.5.
                a = a * a * (3.0f - 2.0f * a);
                tex->SetPixel(x, y, Color32(255, 255, 255, static_cast<std::uint8_t>(a * 255.0f)));
            }
        }
        particle_ = Sprite::Create(tex, {0.5f, 0.5f}, static_cast<float>(n), "particle");
    }
    return particle_;
}

}  // namespace engine
