// Drawing cost: 5,000 sprites from one atlas through the engine (sorting, the draw list, the SDL
// device) against the same 5,000 quads handed straight to SDL_RenderGeometry, in one window in
// the same run; and a frame of 60 labels whose text changes every frame. Needs a display (run it
// under Xvfb without one); prints the engine-to-raw ratio at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlHost.h"
#include "engine/backend/sdl/SdlRenderBaseline.h"
#include "engine/backend/sdl/SdlRenderDevice.h"
#include "engine/backend/sdl/SdlRenderSetup.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kSprites = 5000;
constexpr int kLabels = 60;

// One hidden 1920 x 1080 window for the whole run, so logical pixels are window pixels.
struct BenchWindow {
    SdlHost host;
    bool ok = false;
    BenchWindow() {
        Debug::SetConsoleEnabled(false);
        WindowOptions o;
        o.width = 1920;
        o.height = 1080;
        o.hidden = true;
        o.vsync = false;
        ok = host.Open(o);
    }
};
BenchWindow& Window() {
    static BenchWindow w;
    return w;
}

// Mean seconds per iteration of each benchmark, for the ratio printed at the end.
std::map<std::string, double>& Means() {
    static std::map<std::string, double> m;
    return m;
}

// A 256 x 256 sheet of 64 sprites of 32 x 32 pixels.
std::shared_ptr<SpriteAtlas> Sheet() {
    auto tex = Texture::Create(256, 256, {}, "bench-sheet");
    std::vector<SpriteAtlas::Entry> entries;
    for (int i = 0; i < 64; ++i) {
        int cx = i % 8, cy = i / 8;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                bool edge = x == 0 || y == 0 || x == 31 || y == 31;
                tex->SetPixel(cx * 32 + x, cy * 32 + y,
                              edge ? Color32(20, 20, 20, 255)
                                   : Color32(static_cast<std::uint8_t>(60 + cx * 24),
                                             static_cast<std::uint8_t>(60 + cy * 24), 150, 255));
            }
        }
        entries.push_back({"s" + std::to_string(i), Rect(cx * 32.0f, cy * 32.0f, 32, 32), {0.5f, 0.5f}});
    }
    return SpriteAtlas::FromTexture(tex, entries);
}

// 5,000 sprites of 32 x 32 screen pixels (the camera shows 32 pixels a unit) scattered over the
// view, in four sorting orders.
void Populate(const SpriteAtlas& atlas) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->orthographicSize = 1080.0f / (2.0f * 32.0f);
    Random::InitState(42);
    for (int i = 0; i < kSprites; ++i) {
        auto* sr = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        sr->sprite = atlas.GetSprite("s" + std::to_string(i % 64));
        sr->sortingOrder = i % 4;
        sr->transform()->set_position({Random::Range(-29.5f, 29.5f), 0, Random::Range(-16.3f, 16.3f)});
    }
}

std::shared_ptr<SdlRenderDevice> Device(Engine& e) {
    auto device = std::make_shared<SdlRenderDevice>(Window().host.renderer());
    SdlHost* host = &Window().host;
    device->SetFrameDrawnCallback([host] { host->MarkFrameDrawn(); });
    RenderSystem::Of(e).SetDevice(device);
    return device;
}

void EngineSprites(benchmark::State& state) {
    if (!Window().ok) {
        state.SkipWithError("no display");
        return;
    }
    Engine e;
    auto device = Device(e);
    auto atlas = Sheet();
    Populate(*atlas);
    e.Frame(1.0 / 60.0);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        e.Frame(1.0 / 60.0);
        Window().host.Present();
        SdlRenderBaseline::Finish(Window().host);
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Means()["engine"] = s / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = device->lastStats().drawCalls;
    state.SetItemsProcessed(state.iterations() * kSprites);
    device->Shutdown();
}
BENCHMARK(EngineSprites)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void RawGeometry(benchmark::State& state) {
    if (!Window().ok) {
        state.SkipWithError("no display");
        return;
    }
    // The same quads: the engine's own draw list of one frame.
    std::vector<Vertex> quads;
    std::shared_ptr<Texture> sheet;
    {
        Engine e;
        auto atlas = Sheet();
        Populate(*atlas);
        e.Frame(1.0 / 60.0);
        quads = RenderSystem::Current().lastFrame().vertices;
        sheet = atlas->texture();
    }
    SdlRenderBaseline raw(Window().host, *sheet);
    raw.SetQuads(quads);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        raw.DrawFrame();
        SdlRenderBaseline::Finish(Window().host);
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Means()["raw"] = s / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(quads.size() / 4));
}
BENCHMARK(RawGeometry)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// 60 labels; with `changing`, every label gets new text every frame (a timer, money).
void Labels(benchmark::State& state, bool changing, bool drawn) {
    if (drawn && !Window().ok) {
        state.SkipWithError("no display");
        return;
    }
    Engine e;
    // The source tree's assets folder (for the bundled font), found from this file.
    Assets::SetRoot(
        (std::filesystem::path(__FILE__).parent_path().parent_path() / "assets").string());
    InstallSdlText(e);
    std::shared_ptr<SdlRenderDevice> device;
    if (drawn) device = Device(e);
    auto* canvas = RectTransform::Create("Canvas")->gameObject()->AddComponent<Canvas>();
    std::vector<Text*> labels;
    for (int i = 0; i < kLabels; ++i) {
        RectTransform* rt = RectTransform::Create("Label", canvas->transform());
        rt->Place({0, 1}, {40.0f + (i % 6) * 310.0f, -40.0f - (i / 6) * 100.0f}, {300, 60}, {0, 1});
        auto* t = rt->gameObject()->AddComponent<Text>();
        t->fontSize = 28;
        t->text = "<color=#ffcc44>" + std::to_string(1000 + i) + "</color> gold";
        labels.push_back(t);
    }
    e.Frame(1.0 / 60.0);
    long frame = 0;
    char buf[64];
    for (auto _ : state) {
        ++frame;
        if (changing) {
            for (int i = 0; i < kLabels; ++i) {
                std::snprintf(buf, sizeof buf, "<color=#ffcc44>%ld</color> gold %02ld:%02ld", 1000 + frame * 7 + i,
                              frame / 60 % 60, frame % 60);
                labels[i]->text = buf;
            }
        }
        e.Frame(1.0 / 60.0);
        if (drawn) {
            Window().host.Present();
            SdlRenderBaseline::Finish(Window().host);
        }
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
    if (device) device->Shutdown();
}
void ChangingLabels(benchmark::State& s) { Labels(s, true, false); }
void SteadyLabels(benchmark::State& s) { Labels(s, false, false); }
void ChangingLabelsDrawn(benchmark::State& s) { Labels(s, true, true); }
BENCHMARK(ChangingLabels)->Unit(benchmark::kMicrosecond);
BENCHMARK(SteadyLabels)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChangingLabelsDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& m = Means();
    if (m.count("engine") && m.count("raw") && m["raw"] > 0) {
        std::printf("5000 sprites: engine %.3f ms, raw SDL_RenderGeometry %.3f ms, ratio %.2fx\n",
                    m["engine"] * 1000.0, m["raw"] * 1000.0, m["engine"] / m["raw"]);
    }
    return 0;
}
