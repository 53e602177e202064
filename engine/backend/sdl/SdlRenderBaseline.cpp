/*
 * Copies quads into flat position, colour, UV and index arrays once, in SetQuads, so DrawFrame has
 * only to clear, submit and present them. The same arrays are drawn again until SetQuads is called
 * anew.
 */
#include "engine/backend/sdl/SdlRenderBaseline.h"

#include <SDL.h>

#include "engine/backend/sdl/SdlHost.h"
#include "engine/render/Texture.h"

namespace engine {

SdlRenderBaseline::SdlRenderBaseline(SdlHost& host, const Texture& sheet) : host_(host) {
    texture_ = SDL_CreateTexture(host.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                 sheet.width(), sheet.height());
    if (texture_ && sheet.hasPixels()) {
        SDL_UpdateTexture(texture_, nullptr, sheet.pixels().data(), sheet.width() * 4);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
}

SdlRenderBaseline::~SdlRenderBaseline() {
    // A null renderer means it is already gone, and SDL destroys a renderer's textures along with
    // it.
    if (texture_ && host_.renderer()) SDL_DestroyTexture(texture_);
}

void SdlRenderBaseline::SetQuads(const std::vector<Vertex>& corners) {
    xy_.clear();
    colors_.clear();
    uv_.clear();
    indices_.clear();
    vertexCount_ = static_cast<int>(corners.size());
    for (const Vertex& v : corners) {
        xy_.insert(xy_.end(), {v.position.x, v.position.y});
        // Red sits in the lowest byte, so on a little-endian machine the four bytes read as an
        // SDL_Color; opaque red is 0xFF0000FF. Alpha is made unsigned because 255 << 24 doesn't
        // fit an int.
        colors_.push_back(static_cast<int>(v.color.r | (v.color.g << 8) | (v.color.b << 16) |
                                           (static_cast<unsigned>(v.color.a) << 24)));
        uv_.insert(uv_.end(), {v.uv.x, v.uv.y});
    }
    // A quad is two triangles sharing the edge from its first to its third corner: the second quad
    // gives 4, 5, 6 and 6, 7, 4. One to three corners left over at the end get no indices.
    for (int q = 0; q + 3 < vertexCount_; q += 4) {
        indices_.insert(indices_.end(), {q, q + 1, q + 2, q + 2, q + 3, q});
    }
}

void SdlRenderBaseline::DrawFrame() {
    SDL_Renderer* r = host_.renderer();
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 20, 18, 24, 255);
    SDL_RenderClear(r);
    SDL_RenderGeometryRaw(r, texture_, xy_.data(), 2 * sizeof(float),
                          reinterpret_cast<const SDL_Color*>(colors_.data()), sizeof(int), uv_.data(),
                          2 * sizeof(float), vertexCount_, indices_.data(),
                          static_cast<int>(indices_.size()), sizeof(int));
    SDL_RenderPresent(r);
}

void SdlRenderBaseline::Finish(SdlHost& host) {
    if (!host.renderer()) return;
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(host.renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

}  // namespace engine
