/*
 * Runs screen effects by drawing textures over each other with custom blend modes. Bloom writes
 * its glow into the scene texture, Composite then draws that texture into the caller's target, and
 * Vignette lays a dark texture on top. Bloom resets the pass count and leaves the scene as the
 * render target, so it comes first and the caller must switch targets before Composite. The
 * working textures are kept between frames until their size changes or Release is called.
 */
#include "engine/backend/sdl/SdlRenderPostEffects.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/PostEffectSettings.h"

namespace engine {

namespace {
// dst - src on colour, alpha kept.
SDL_BlendMode Subtract() {
    // REV_SUBTRACT is destination minus source; the plain subtract would be the other way round.
    // Results below 0 stop at 0, which the bright pass relies on.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDOPERATION_REV_SUBTRACT, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT);
}
// dst + src * src on colour, alpha kept.
SDL_BlendMode AddSquare() {
    // The source is also its own blend factor, and the colour mod is applied before blending, so a
    // mod of m adds (m * src) squared.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}
// dst + src on colour, alpha kept.
SDL_BlendMode AddPlain() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}
// Clamps, then rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

SdlRenderPostEffects::SdlRenderPostEffects(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderPostEffects::~SdlRenderPostEffects() { Release(); }

// Can be called repeatedly, since each slot is nulled after its texture is destroyed; the next
// effect creates what it needs again.
void SdlRenderPostEffects::Release() {
    for (SDL_Texture** t : {&half_, &quarter_, &eighth_, &sixteenth_, &vignette_}) {
        if (*t) SDL_DestroyTexture(*t);
        *t = nullptr;
    }
    vignetteBuiltFor_ = -1.0f;
}

// Returns the texture in `slot` if it already has the wanted size, otherwise replaces it. The slot
// is a reference, so the member itself is updated, and it becomes null if creation fails.
SDL_Texture* SdlRenderPostEffects::Target(SDL_Texture*& slot, int w, int h) {
    if (slot) {
        int tw = 0, th = 0;
        SDL_QueryTexture(slot, nullptr, nullptr, &tw, &th);
        if (tw == w && th == h) return slot;
        SDL_DestroyTexture(slot);
    }
    slot = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                             std::max(1, w), std::max(1, h));
    if (slot) SDL_SetTextureScaleMode(slot, SDL_ScaleModeLinear);
    return slot;
}

// Finds out once whether the renderer accepts the three custom modes and remembers the answer. SDL
// reports an unsupported mode when it is set on a texture, so a real texture is needed; the
// smallest bloom slot is borrowed, and Bloom resizes it if necessary.
bool SdlRenderPostEffects::MakeBlendModes() {
    if (blendChecked_) return blendOk_;
    blendChecked_ = true;
    SDL_Texture* probe = Target(sixteenth_, 120, 68);
    blendOk_ = probe && SDL_SetTextureBlendMode(probe, Subtract()) == 0 &&
               SDL_SetTextureBlendMode(probe, AddSquare()) == 0 &&
               SDL_SetTextureBlendMode(probe, AddPlain()) == 0;
    if (!blendOk_) {
        Debug::LogWarning(
            "This renderer lacks subtractive blending: bloom's bright pass and contrast are off");
    }
    return blendOk_;
}

// The scene is both read and drawn to, so it must be a texture created with target access.
void SdlRenderPostEffects::Bloom(SDL_Texture* scene, const PostEffectSettings& s) {
    passes_ = 0;
    if (s.bloomIntensity <= 0.0f) return;
    bool blend = MakeBlendModes();
    int w = 0, h = 0;
    SDL_QueryTexture(scene, nullptr, nullptr, &w, &h);
    // For a 1920 x 1080 scene the levels are 960 x 540, 480 x 270, 240 x 135 and 120 x 67. All
    // four must exist before anything is drawn, so a failed allocation leaves the scene's picture
    // unchanged.
    SDL_Texture* chain[4] = {Target(half_, w / 2, h / 2), Target(quarter_, w / 4, h / 4),
                             Target(eighth_, w / 8, h / 8), Target(sixteenth_, w / 16, h / 16)};
    for (SDL_Texture* t : chain) {
        if (!t) return;
    }
    // Down: each halving averages 2 x 2 pixels (bilinear at exactly half size).
    SDL_SetTextureScaleMode(scene, SDL_ScaleModeLinear);
    SDL_Texture* src = scene;
    for (int i = 0; i < 4; ++i) {
        SDL_SetRenderTarget(renderer_, chain[i]);
        // Without blending the copy replaces whatever the level still holds from the previous
        // frame.
        SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(src, 255, 255, 255);
        SDL_RenderCopy(renderer_, src, nullptr, nullptr);
        ++passes_;
        if (i == 0 && blend) {
            // The bright pass: only what rises above the threshold is left.
            Uint8 t = Byte(s.bloomThreshold);
            // Subtracts the same grey from each channel: a threshold of 0.8 gives t = 204, so 230
            // becomes 26 and 150 becomes 0.
            SDL_SetRenderDrawBlendMode(renderer_, Subtract());
            SDL_SetRenderDrawColor(renderer_, t, t, t, 255);
            SDL_RenderFillRect(renderer_, nullptr);
        }
        src = chain[i];
    }
    // Up: add each smaller level onto the one above it, which spreads the light.
    for (int i = 3; i > 0; --i) {
        // Each target still holds its own picture from the way down. Going from the smallest level
        // upwards makes the half-size texture end up with the sum of all four.
        SDL_SetRenderTarget(renderer_, chain[i - 1]);
        SDL_SetTextureBlendMode(chain[i], blend ? AddPlain() : SDL_BLENDMODE_ADD);
        SDL_SetTextureColorMod(chain[i], 255, 255, 255);
        SDL_RenderCopy(renderer_, chain[i], nullptr, nullptr);
        ++passes_;
    }
    // Back onto the scene; the bright pass left values of at most 1 - threshold, so scale up.
    SDL_SetRenderTarget(renderer_, scene);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The lower bound of 0.2 limits the boost for thresholds near 1. Intensity 1 with threshold
    // 0.8 gives 0.5 / 0.2 = 2.5.
    float gain = s.bloomIntensity * 0.5f / std::max(0.2f, 1.0f - (blend ? s.bloomThreshold : 0.0f));
    if (!blend) gain *= 0.35f;  // no bright pass: keep the haze faint
    SDL_SetTextureBlendMode(chain[0], blend ? AddPlain() : SDL_BLENDMODE_ADD);
    // A colour mod can't brighten beyond 1, so a larger gain is spent over several additive draws:
    // 2.5 becomes two draws at 255 and one at 128.
    while (gain > 0.0f) {
        float g = std::min(1.0f, gain);
        Uint8 m = Byte(g);
        SDL_SetTextureColorMod(chain[0], m, m, m);
        SDL_RenderCopy(renderer_, chain[0], nullptr, nullptr);
        ++passes_;
        gain -= g;
    }
    SDL_SetTextureColorMod(chain[0], 255, 255, 255);
}

// The current render target must not be `scene` itself, because the scene is the source of each
// draw here.
void SdlRenderPostEffects::Composite(SDL_Texture* scene, const SDL_Rect& dst,
                                     const PostEffectSettings& s) {
    SDL_SetTextureScaleMode(scene, s.antialiasing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(scene, 255, 255, 255);
    SDL_SetTextureBlendMode(scene, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, scene, nullptr, &dst);
    ++passes_;
    bool blend = MakeBlendModes();
    if (s.chromaticAberration > 0.0f && blend) {
        // Take red and blue out, then add them back from copies a little larger and smaller.
        float grow = s.chromaticAberration / 1920.0f * dst.w;
        // The same pixels were just drawn at the same place, so subtracting their red and blue
        // leaves exactly the green.
        SDL_SetTextureBlendMode(scene, Subtract());
        SDL_SetTextureColorMod(scene, 255, 0, 255);
        SDL_RenderCopy(renderer_, scene, nullptr, &dst);
        SDL_SetTextureBlendMode(scene, AddPlain());
        // The setting counts pixels at a width of 1920: 3 on a 1280 x 720 area makes grow 2
        // sideways and 2 * 720 / 1280 = 1.125 vertically. That keeps the proportions, so both
        // copies are scaled around the centre.
        SDL_FRect big{dst.x - grow, dst.y - grow * dst.h / dst.w, dst.w + 2 * grow,
                      dst.h + 2 * grow * dst.h / dst.w};
        SDL_FRect small{dst.x + grow, dst.y + grow * dst.h / dst.w, dst.w - 2 * grow,
                        dst.h - 2 * grow * dst.h / dst.w};
        // The enlarged red copy reaches past `dst`; the clip keeps it off the surrounding area.
        SDL_RenderSetClipRect(renderer_, &dst);
        SDL_SetTextureColorMod(scene, 255, 0, 0);
        SDL_RenderCopyF(renderer_, scene, nullptr, &big);
        SDL_SetTextureColorMod(scene, 0, 0, 255);
        SDL_RenderCopyF(renderer_, scene, nullptr, &small);
        SDL_RenderSetClipRect(renderer_, nullptr);
        passes_ += 3;
        // The shrunken blue copy leaves a thin rim without blue; it is under the vignette.
    }
    if (s.contrast && s.contrastIntensity > 0.0f && blend) {
        // x + c (2x^2 - x): first take c x away, then add 2c x^2 (never below 0 in between).
        float c = std::min(1.0f, s.contrastIntensity);
        // With c = 0.5 and x = 0.25 this takes away 0.125, and the second draw adds 0.0625, giving
        // 0.1875. Keeping c at or below 1 means no more than x is removed.
        Uint8 m1 = Byte(c);
        SDL_SetTextureBlendMode(scene, Subtract());
        SDL_SetTextureColorMod(scene, m1, m1, m1);
        SDL_RenderCopy(renderer_, scene, nullptr, &dst);
        // AddSquare squares the mod along with the colour, hence the root: c = 0.18 gives 0.6,
        // which squares back to 0.36 = 2c.
        Uint8 m2 = Byte(std::sqrt(2.0f * c));
        SDL_SetTextureBlendMode(scene, AddSquare());
        SDL_SetTextureColorMod(scene, m2, m2, m2);
        SDL_RenderCopy(renderer_, scene, nullptr, &dst);
        passes_ += 2;
    }
    // The mod and blend mode belong to the texture and would affect its next draw, so they are set
    // back to plain values.
    SDL_SetTextureColorMod(scene, 255, 255, 255);
    SDL_SetTextureBlendMode(scene, SDL_BLENDMODE_BLEND);
}

void SdlRenderPostEffects::Vignette(const SDL_Rect& dst, const PostEffectSettings& s) {
    float k = std::clamp(s.vignetteIntensity, 0.0f, 1.0f);
    if (k <= 0.0f) return;
    // The picture is rebuilt only when the strength changes. The exact float comparison works
    // because the stored value is a copy of an earlier k.
    if (!vignette_ || vignetteBuiltFor_ != k) {
        constexpr int W = 256, H = 144;
        if (!vignette_) {
            vignette_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, W, H);
            if (!vignette_) return;
            SDL_SetTextureBlendMode(vignette_, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(vignette_, SDL_ScaleModeLinear);
        }
        // Zeros make each pixel black; the loop fills in alpha alone, so normal blending darkens
        // what lies below.
        std::vector<Uint8> px(static_cast<size_t>(W) * H * 4, 0);
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                float dx = ((x + 0.5f) / W - 0.5f) * 2.0f, dy = ((y + 0.5f) / H - 0.5f) * 2.0f;
                float d = std::sqrt(dx * dx * 0.5f + dy * dy * 0.5f);  // 1 at the corners
                float t = std::clamp((d - 0.45f) / 0.55f, 0.0f, 1.0f);
                // A smooth step from clear to dark: d up to 0.45 stays clear, d = 0.725 gives t =
                // 0.5 and alpha 0.5k, and a corner approaches k.
                float a = k * t * t * (3.0f - 2.0f * t);
                px[(static_cast<size_t>(y) * W + x) * 4 + 3] = Byte(a);
            }
        }
        SDL_UpdateTexture(vignette_, nullptr, px.data(), W * 4);
        vignetteBuiltFor_ = k;
    }
    SDL_RenderCopy(renderer_, vignette_, nullptr, &dst);
}

}  // namespace engine
