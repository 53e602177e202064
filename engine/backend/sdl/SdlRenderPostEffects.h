#pragma once

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

struct PostEffectSettings;

// The camera's image effects as a few cheap passes of the SDL renderer over render targets:
// bloom (a bright pass on a quarter-size copy, blurred by halving twice and adding back up),
// contrast (the curve x + c(2x^2 - x) from two blended copies), vignette (a dark rim texture),
// chromatic aberration (red and blue copies scaled apart) and smooth or sharp scaling.
class SdlRenderPostEffects {
public:
    explicit SdlRenderPostEffects(SDL_Renderer* renderer);
    ~SdlRenderPostEffects();
    SdlRenderPostEffects(const SdlRenderPostEffects&) = delete;
    SdlRenderPostEffects& operator=(const SdlRenderPostEffects&) = delete;

    void Release();
    // Adds the glow of `scene`'s bright parts to `scene` (the current target is changed).
    void Bloom(SDL_Texture* scene, const PostEffectSettings& s);
    // Draws `scene` into `dst` of the current target with contrast and colour fringes.
    void Composite(SDL_Texture* scene, const SDL_Rect& dst, const PostEffectSettings& s);
    // Darkens the rim of `dst` on the current target.
    void Vignette(const SDL_Rect& dst, const PostEffectSettings& s);
    // Full-frame passes drawn by the last Composite and Bloom.
    int passes() const { return passes_; }
    // False when the renderer cannot do the blend modes an effect needs (that effect is off).
    bool supportsBlending() const { return blendOk_; }

private:
    SDL_Texture* Target(SDL_Texture*& slot, int w, int h);
    bool MakeBlendModes();

    SDL_Renderer* renderer_;
    SDL_Texture* half_ = nullptr;
    SDL_Texture* quarter_ = nullptr;
    SDL_Texture* eighth_ = nullptr;
    SDL_Texture* sixteenth_ = nullptr;
    SDL_Texture* vignette_ = nullptr;
    float vignetteBuiltFor_ = -1.0f;
    int passes_ = 0;
    bool blendChecked_ = false;
    bool blendOk_ = false;
    bool warned_ = false;
};

}  // namespace engine
