#pragma once

#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Texture;

namespace engine {

class SdlHost;
class Texture;

// Quads handed straight to SDL_RenderGeometry, with nothing of the engine in between: what the
// render benchmark measures the engine against.
class SdlRenderBaseline {
public:
    SdlRenderBaseline(SdlHost& host, const Texture& sheet);
    ~SdlRenderBaseline();
    SdlRenderBaseline(const SdlRenderBaseline&) = delete;
    SdlRenderBaseline& operator=(const SdlRenderBaseline&) = delete;

    // Four corners a quad, in window pixels.
    void SetQuads(const std::vector<Vertex>& corners);
    // Clears, draws every quad in one call and shows the frame.
    void DrawFrame();
    // Waits until the GPU has finished what it was given (reads back one pixel).
    static void Finish(SdlHost& host);

private:
    SdlHost& host_;
    SDL_Texture* texture_ = nullptr;
    std::vector<float> xy_;
    std::vector<int> colors_;
    std::vector<float> uv_;
    std::vector<int> indices_;
    int vertexCount_ = 0;
};

}  // namespace engine
