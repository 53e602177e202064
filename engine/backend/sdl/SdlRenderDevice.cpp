/*
 * Turns a DrawList into SDL draw calls. Draw clears the window, draws the world records either
 * straight to it or into scene_ for the image effects, then adds the vignette and the interface
 * records. DrawRecords does both layers, merging neighbouring records into runs and fetching
 * textures through TextureFor, which creates and updates them on demand. Viewport, scale and clip
 * are shared SDL state, so ResetViewport clears them between stages. A null renderer_ marks the
 * device as shut down, and drawing then does nothing.
 */
#include "engine/backend/sdl/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlRenderPostEffects.h"
#include "engine/core/Debug.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

static_assert(sizeof(Color32) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer)
    : renderer_(renderer), post_(std::make_unique<SdlRenderPostEffects>(renderer)) {
    int flags = IMG_INIT_PNG;
    if ((IMG_Init(flags) & flags) != flags) {
        Debug::LogWarning(std::string("PNG support missing: ") + IMG_GetError());
    }
}

SdlRenderDevice::~SdlRenderDevice() {
    Shutdown();
}

// A second call, such as the destructor's after an explicit one, returns at once. The first must
// come while the SDL renderer still exists, because SDL destroys its textures with it and the
// pointers here would dangle.
void SdlRenderDevice::Shutdown() {
    if (!renderer_) return;
    post_->Release();
    for (auto& [id, e] : textures_) {
        if (e.sdl) SDL_DestroyTexture(e.sdl);
    }
    textures_.clear();
    if (scene_) SDL_DestroyTexture(scene_);
    scene_ = nullptr;
    renderer_ = nullptr;
}

bool SdlRenderDevice::Prepare(const std::shared_ptr<Texture>& t) {
    // No texture, or no renderer left, isn't a failure to report.
    if (!renderer_ || !t) return true;
    return TextureFor(t) != nullptr;
}

// Entries are keyed by texture id and created on first use. A failed one stays in the map, so the
// error is logged once and not again each frame.
SDL_Texture* SdlRenderDevice::TextureFor(const std::shared_ptr<Texture>& t) {
    auto [it, added] = textures_.try_emplace(t->id());
    Entry& e = it->second;
    if (added) {
        e.owner = t;
        if (t->hasPixels()) {
            // SDL refuses a texture with a zero side.
            e.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      std::max(1, t->width()), std::max(1, t->height()));
        } else {
            e.sdl = IMG_LoadTexture(renderer_, t->path().c_str());
        }
        if (!e.sdl) {
            e.failed = true;
            Debug::LogError("Couldn't make texture '" + t->name() + "': " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.sdl, SDL_BLENDMODE_BLEND);
    }
    if (e.failed) return nullptr;
    // A texture just created from pixels has no content until this upload. Only the changed region
    // is sent: for x 10, y 2 in a texture 64 wide, start is (2 * 64 + 10) * 4 = 552 bytes in, and
    // the pitch stays that of the full row.
    if (t->dirty() && t->hasPixels()) {
        Texture::Region r = t->TakeDirty();
        SDL_Rect rect{r.x, r.y, r.w, r.h};
        const std::uint8_t* start =
            t->pixels().data() + (static_cast<size_t>(r.y) * t->width() + r.x) * 4;
        SDL_UpdateTexture(e.sdl, &rect, start, t->width() * 4);
        ++stats_.uploads;
    }
    return e.sdl;
}

// The map holds only weak references, so it doesn't keep a Texture alive; the SDL side of a
// dropped one lingers until this runs, once in 120 frames.
void SdlRenderDevice::Sweep() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlRenderDevice::EnsureScene(int w, int h) {
    if (scene_ && sceneW_ == w && sceneH_ == h) return true;
    if (scene_) SDL_DestroyTexture(scene_);
    scene_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    sceneW_ = w;
    sceneH_ = h;
    if (!scene_) {
        Debug::LogWarning(std::string("No render target, image effects are off: ") +
                          SDL_GetError());
        return false;
    }
    return true;
}

// SDL multiplies a viewport by the scale in force when it is set, so the scale goes back to 1
// first and the new one comes last. A letterbox half the logical width gives a horizontal scale of
// 0.5.
void SdlRenderDevice::SetLogicalViewport(const Rect& lb) {
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    SDL_Rect vp{static_cast<int>(lb.x), static_cast<int>(lb.y), static_cast<int>(lb.width),
                static_cast<int>(lb.height)};
    SDL_RenderSetViewport(renderer_, &vp);
    SDL_RenderSetScale(renderer_, lb.width / Display::kLogicalWidth,
                       lb.height / Display::kLogicalHeight);
}

void SdlRenderDevice::ResetViewport() {
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderDevice::Draw(const DrawList& frame) {
    if (!renderer_) return;
    stats_ = {};
    if (++frames_ % 120 == 0) Sweep();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    Rect lb = Display::Letterbox(outW, outH, frame.logicalWidth, frame.logicalHeight);
    const PostEffectSettings& post = frame.post;
    // Image effects need the world in a target of its own. Smooth scaling draws it at the full
    // logical size and scales it down (or up) bilinearly; otherwise it is drawn at the window's
    // size, so no pixel is drawn that is not shown.
    bool wantTarget =
        post.bloom || post.contrast || post.antialiasing || post.chromaticAberration > 0.0f;
    // For a 1920 x 1080 logical frame in a 1280 x 720 window, smooth scaling makes the target 1920
    // x 1080, otherwise it is 1280 x 720. If the target can't be made, the world goes straight to
    // the window without these effects.
    int tw = post.antialiasing ? frame.logicalWidth : std::max(1, static_cast<int>(lb.width));
    int th = post.antialiasing ? frame.logicalHeight : std::max(1, static_cast<int>(lb.height));
    bool useTarget = wantTarget && EnsureScene(tw, th);
    stats_.usedTarget = useTarget;
    SDL_Color bg{static_cast<Uint8>(std::clamp(frame.background.r, 0.f, 1.f) * 255),
                 static_cast<Uint8>(std::clamp(frame.background.g, 0.f, 1.f) * 255),
                 static_cast<Uint8>(std::clamp(frame.background.b, 0.f, 1.f) * 255), 255};

    // The bars around the frame (none when the frame fills the window).
    bool bars = lb.x > 0.0f || lb.y > 0.0f || lb.width < outW || lb.height < outH;
    SDL_SetRenderTarget(renderer_, nullptr);
    ResetViewport();
    // With a target and no bars the clear is left out, because the composite is drawn over the
    // whole window.
    if (bars || !useTarget) {
        SDL_Color c = bars ? SDL_Color{0, 0, 0, 255} : bg;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer_);
    }

    if (useTarget) {
        SDL_SetRenderTarget(renderer_, scene_);
        ResetViewport();
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderSetScale(renderer_, static_cast<float>(tw) / frame.logicalWidth,
                           static_cast<float>(th) / frame.logicalHeight);
        DrawRecords(frame, false);
        ResetViewport();
        if (post.bloom) post_->Bloom(scene_, post);
        SDL_SetRenderTarget(renderer_, nullptr);
        ResetViewport();
        SDL_Rect dst{static_cast<int>(lb.x), static_cast<int>(lb.y), static_cast<int>(lb.width),
                     static_cast<int>(lb.height)};
        post_->Composite(scene_, dst, post);
        stats_.drawCalls += post_->passes();
    } else {
        SetLogicalViewport(lb);
        if (bars) {
            // SDL_RenderClear ignores the viewport and would paint over the bars, so the
            // background is a filled rectangle, which keeps inside it. Blending is off so that it
            // replaces the black.
            SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, nullptr);
        }
        DrawRecords(frame, false);
        ResetViewport();
    }
    // Drawn before the interface, which it therefore doesn't cover.
    if (post.vignette) {
        SDL_Rect dst{static_cast<int>(lb.x), static_cast<int>(lb.y), static_cast<int>(lb.width),
                     static_cast<int>(lb.height)};
        post_->Vignette(dst, post);
        ++stats_.drawCalls;
    }
    // The user interface, over the image effects, at the window's resolution.
    SetLogicalViewport(lb);
    DrawRecords(frame, true);
    ResetViewport();
    if (frameDrawn_) frameDrawn_();
}

// Called once for each layer. Order decides what covers what, so only neighbouring records are
// merged; a record of the other layer in between ends the run.
void SdlRenderDevice::DrawRecords(const DrawList& frame, bool ui) {
    const DrawLayer layer = ui ? DrawLayer::UI : DrawLayer::World;
    const auto& recs = frame.records;
    const Vertex* verts = frame.vertices.data();
    size_t i = 0;
    int currentClip = -1;  // -1 unknown, 0 none, 1 some
    Rect clipRect;
    while (i < recs.size()) {
        const DrawRecord& first = recs[i];
        if (first.layer != layer || first.indexCount == 0) {
            ++i;
            continue;
        }
        // The run of records that share what SDL needs to know.
        size_t j = i + 1;
        while (j < recs.size()) {
            const DrawRecord& r = recs[j];
            if (r.layer != layer || r.texture != first.texture || r.blend != first.blend ||
                r.clipped != first.clipped || (r.clipped && !(r.clip == first.clip))) {
                break;
            }
            ++j;
        }
        // The run's vertices: world records are in drawing order but their vertices are in
        // the order the renderers drew them, so the run spans its records' lowest to highest.
        int v0 = first.firstVertex;
        int v1 = first.firstVertex + first.vertexCount;
        // Records at vertices 40 to 43 and 8 to 11 give v0 = 8 and v1 = 44, a span of 36 that
        // takes in the ones between.
        for (size_t k = i + 1; k < j; ++k) {
            v0 = std::min(v0, recs[k].firstVertex);
            v1 = std::max(v1, recs[k].firstVertex + recs[k].vertexCount);
        }
        // The run's indices are one stretch of the frame's; they count from the run's first
        // vertex (already so when that is the frame's first).
        const int i0 = first.firstIndex;
        const int i1 = recs[j - 1].firstIndex + recs[j - 1].indexCount;
        const int* runIndices = frame.indices.data() + i0;
        if (v0 != 0) {
            rebased_.resize(static_cast<size_t>(i1 - i0));
            // SDL checks indices against the vertex count passed to it, here v1 - v0, so with v0 =
            // 8 index 40 must become 32.
            for (int n = 0; n < i1 - i0; ++n) rebased_[n] = runIndices[n] - v0;
            runIndices = rebased_.data();
        }
        // Clip.
        if (first.clipped) {
            // currentClip and clipRect remember what SDL was last given, so runs with the same
            // clip don't set it again.
            if (currentClip != 1 || !(clipRect == first.clip)) {
                SDL_Rect c{static_cast<int>(std::floor(first.clip.x)),
                           static_cast<int>(std::floor(first.clip.y)),
                           static_cast<int>(std::ceil(first.clip.width)),
                           static_cast<int>(std::ceil(first.clip.height))};
                SDL_RenderSetClipRect(renderer_, &c);
                currentClip = 1;
                clipRect = first.clip;
            }
        } else if (currentClip != 0) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            currentClip = 0;
        }
        SDL_BlendMode mode =
            first.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_Texture* tex = nullptr;
        if (first.texture >= 0) {
            const auto& t = frame.textures[first.texture];
            tex = TextureFor(t);
            if (tex) {
                // Set for each run, because a texture can be shared by runs that blend differently
                // and its modes stay from the last use.
                SDL_SetTextureBlendMode(tex, mode);
                SDL_SetTextureScaleMode(tex, t->filterMode == FilterMode::Bilinear
                                                 ? SDL_ScaleModeLinear
                                                 : SDL_ScaleModeNearest);
            }
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, mode);
        }
        // A run whose texture couldn't be made is skipped; with a null tex SDL would draw it as
        // plain coloured shapes.
        if (first.texture < 0 || tex) {
            const Vertex* base = verts + v0;
            SDL_RenderGeometryRaw(renderer_, tex, &base->position.x, sizeof(Vertex),
                                  reinterpret_cast<const SDL_Color*>(&base->color), sizeof(Vertex),
                                  &base->uv.x, sizeof(Vertex), v1 - v0, runIndices, i1 - i0,
                                  sizeof(int));
            ++stats_.drawCalls;
            stats_.vertices += v1 - v0;
        }
        i = j;
    }
}

bool SdlRenderDevice::SaveScreenshot(const DrawList& frame, const std::string& path,
                                     std::string& error) {
    if (!renderer_) {
        error = "no window";
        return false;
    }
    // The frame is drawn afresh and read back before it is presented, as SDL doesn't promise the
    // back buffer's contents after that. This also replaces lastStats and runs the frame-drawn
    // callback.
    Draw(frame);
    SDL_SetRenderTarget(renderer_, nullptr);
    ResetViewport();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                   shot->pitch) == 0;
    if (!ok) error = std::string("couldn't read the frame: ") + SDL_GetError();
    if (ok && IMG_SavePNG(shot, path.c_str()) != 0) {
        ok = false;
        error = std::string("couldn't write ") + path + ": " + IMG_GetError();
    }
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
