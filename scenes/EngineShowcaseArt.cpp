/*
 * Supplies the showcase sprites, from the atlas file if it exists and otherwise from a sheet
 * painted pixel by pixel. A Painter holds the current cell's origin, and the paint functions draw
 * in coordinates local to that cell, later shapes over earlier ones. ShowcaseAtlas picks a cell,
 * paints it and records a named entry for the same cell, then builds the atlas from the finished
 * sheet. The cell chosen for painting and the one in the entry must agree, or a name would show
 * the wrong picture.
 */
#include "scenes/EngineShowcaseArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Assets.h"
#include "engine/render/SpriteAtlas.h"

using namespace engine;

namespace {

constexpr int kCell = 32;
constexpr const char* kAtlasFile = "sprites/showcase.atlas";

// A tiny painter over a sheet of 32 x 32 cells.
class Painter {
public:
    explicit Painter(std::shared_ptr<Texture> t) : t_(std::move(t)) {}
    // Selects the cell that later drawing goes to. It stays selected until the next call, so it
    // has to come before each picture.
    void Cell(int cx, int cy) {
        ox_ = cx * kCell;
        oy_ = cy * kCell;
    }
    void Dot(int x, int y, Color32 c) {
        // Clips to the cell, so a shape that reaches over the edge cannot spill into the
        // neighbouring sprite.
        if (x < 0 || y < 0 || x >= kCell || y >= kCell) return;
        t_->SetPixel(ox_ + x, oy_ + y, c);
    }
    // Both corners are included: a box from 13, 3 to 18, 10 is 6 pixels wide and 8 high.
    void Box(int x0, int y0, int x1, int y1, Color32 c) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) Dot(x, y, c);
        }
    }
    void Disc(float cx, float cy, float r, Color32 c) {
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                // Measures from the middle of each pixel, which makes a disc centred on 16
                // symmetrical in the 32 pixel cell. With radius 3 it covers columns 13 to 18 at
                // its widest.
                float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                if (dx * dx + dy * dy <= r * r) Dot(x, y, c);
            }
        }
    }

private:
    std::shared_ptr<Texture> t_;
    int ox_ = 0, oy_ = 0;
};

// A repeatable speckle for the floor.
std::uint8_t Noise(int x, int y, int seed) {
    // Hashes position and seed in unsigned arithmetic, where overflow simply wraps. The same input
    // gives the same byte, so the floor looks alike on each run.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<std::uint8_t>((h ^ (h >> 16)) & 0xFF);
}

Color32 Shade(Color32 c, int delta) {
    // The sum is an int and is clamped before narrowing, so a dark channel such as 20 with -34
    // becomes 0 and does not wrap round to a bright value. Alpha is kept.
    auto f = [delta](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(v + delta, 0, 255));
    };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

void PaintFloor(Painter& p, bool planks) {
    Color32 base = planks ? Color32(122, 82, 52, 255) : Color32(92, 88, 104, 255);
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            // Gives a brightness change from -6 to 6. The tests below start again from the base
            // colour, so seams and edges carry no speckle.
            int n = Noise(x, y, planks ? 1 : 2) % 13 - 6;
            Color32 c = Shade(base, n);
            if (planks && (y % 8 == 7)) c = Shade(base, -34);  // gaps between boards
            // The end joint of a board is at x 6 in even rows of boards and at x 20 in odd ones,
            // so joints are staggered like real planking.
            if (planks && (x == (y / 8 % 2 ? 20 : 6)) && y % 8 != 7) c = Shade(base, -22);
            if (!planks && (x == 0 || y == 0)) c = Shade(base, 22);  // tile edges catch light
            if (!planks && (x == kCell - 1 || y == kCell - 1)) c = Shade(base, -26);
            p.Dot(x, y, c);
        }
    }
}

// The frame picks the liquid's colour and must be 0 to 3. Smaller y is nearer the neck.
void PaintFlask(Painter& p, int frame) {
    const Color32 glass(190, 230, 255, 255), rim(120, 160, 200, 255);
    static const Color32 liquids[4] = {
        {255, 70, 90, 255}, {255, 140, 40, 255}, {120, 240, 90, 255}, {150, 90, 255, 255}};
    p.Box(13, 3, 18, 10, glass);  // neck
    p.Box(12, 2, 19, 3, rim);
    p.Disc(16, 20, 10, glass);
    p.Disc(16, 20, 8.5f, liquids[frame]);
    p.Disc(16, 20 - 1, 8.5f - 0.5f, Shade(liquids[frame], 30));
    p.Box(7, 12, 25, 13 + (frame % 2), glass);  // the surface sways
    // Bubbles rise with the frame.
    p.Disc(12 + frame, 24 - frame * 3, 1.6f, Color32(255, 255, 255, 255));
    p.Disc(20 - frame, 26 - frame * 2, 1.2f, Color32(255, 255, 255, 220));
    p.Disc(11, 16, 2, Color32(255, 255, 255, 200));  // shine
}

void PaintWalker(Painter& p, int frame) {
    const Color32 robe(96, 64, 168, 255), trim(240, 200, 90, 255), skin(250, 205, 170, 255),
        hat(60, 40, 120, 255), boot(40, 30, 30, 255);
    int bob = frame % 2;
    // Only the top of the robe moves with the bob; its hem stays at row 27, so the body dips
    // without leaving the boots.
    p.Box(9, 13 + bob, 22, 27, robe);
    p.Box(9, 26, 22, 27, trim);
    p.Disc(16, 10 + bob, 5, skin);
    p.Box(8, 4 + bob, 23, 6 + bob, hat);
    p.Box(12, 0 + bob, 19, 4 + bob, hat);
    p.Dot(14, 10 + bob, boot);
    p.Dot(18, 10 + bob, boot);
    // Gives 0, 3, 3, 0 over the four frames. Halved as integers this is 0, 1, 1, 0, so each boot
    // moves one pixel outwards in the two middle frames.
    int step = frame < 2 ? frame * 3 : (3 - frame) * 3;
    p.Box(11 - step / 2, 28, 14 - step / 2, 31, boot);
    p.Box(17 + step / 2, 28, 20 + step / 2, 31, boot);
}

void PaintPlant(Painter& p, int stage) {
    const Color32 pot(170, 90, 60, 255), soil(70, 45, 30, 255), leaf(70, 190, 80, 255),
        bloom(255, 80, 120, 255);
    p.Box(9, 22, 22, 31, pot);
    p.Box(8, 21, 23, 23, Shade(pot, 25));
    p.Box(10, 21, 21, 21, soil);
    // The stem is 4, 10 or 16 pixels high for stages 0 to 2. At stage 2 its tip is at row 5, which
    // just leaves room for the bloom of radius 4.5.
    int h = 4 + stage * 6;
    p.Box(15, 21 - h, 16, 21, leaf);
    if (stage >= 1) {
        p.Disc(12, 21 - h / 2, 3, leaf);
        p.Disc(20, 19 - h / 2, 3, leaf);
    }
    if (stage >= 2) p.Disc(16, 21 - h, 4.5f, bloom);
}

void PaintCauldron(Painter& p) {
    p.Disc(16, 19, 12, Color32(45, 45, 55, 255));
    p.Box(4, 9, 27, 12, Color32(70, 70, 85, 255));
    p.Disc(16, 11, 9, Color32(90, 255, 200, 255));  // glowing brew
    p.Box(6, 29, 9, 31, Color32(35, 35, 40, 255));
    p.Box(22, 29, 25, 31, Color32(35, 35, 40, 255));
}

void PaintLamp(Painter& p) {
    p.Disc(16, 16, 9, Color32(255, 240, 170, 255));
    p.Disc(16, 16, 6, Color32(255, 255, 235, 255));
}

void PaintSpark(Painter& p) {
    for (int i = 0; i < kCell; ++i) {
        int d = std::abs(i - 15);
        // Fades the arms outwards from the middle. At i = 0 the sum is 255 - 270 = -15, which
        // would become a nearly opaque 241 in a byte without the floor of 0.
        std::uint8_t a = static_cast<std::uint8_t>(std::max(0, 255 - d * 18));
        p.Dot(i, 15, Color32(255, 255, 255, a));
        p.Dot(15, i, Color32(255, 255, 255, a));
    }
    p.Disc(16, 16, 3, Color32(255, 255, 255, 255));
}

}  // namespace

std::shared_ptr<SpriteAtlas> ShowcaseAtlas() {
    // A file that exists replaces the whole painted sheet, so it needs the same sprite names; the
    // scene looks them up by name.
    if (Assets::Exists(kAtlasFile)) return SpriteAtlas::Load(kAtlasFile);
    auto sheet = Texture::Create(8 * kCell, 3 * kCell, {}, "showcase");
    Painter p(sheet);
    std::vector<SpriteAtlas::Entry> entries;
    // Records a cell by column and row. Standing things get a pivot at or near y 0, so they are
    // placed by their base, while floor tiles and lights are placed by their middle.
    auto add = [&](const std::string& name, int cx, int cy, Vector2 pivot) {
        entries.push_back({name, Rect(cx * kCell, cy * kCell, kCell, kCell), pivot});
    };
    p.Cell(0, 0);
    PaintFloor(p, true);
    add("floor_a", 0, 0, {0.5f, 0.5f});
    p.Cell(1, 0);
    PaintFloor(p, false);
    add("floor_b", 1, 0, {0.5f, 0.5f});
    // Flasks take columns 2 to 5 of the first row and walkers columns 0 to 3 of the second; the
    // plants follow the walkers from column 4.
    for (int f = 0; f < 4; ++f) {
        p.Cell(2 + f, 0);
        PaintFlask(p, f);
        add("flask_" + std::to_string(f), 2 + f, 0, {0.5f, 0.0f});
        p.Cell(f, 1);
        PaintWalker(p, f);
        add("walker_" + std::to_string(f), f, 1, {0.5f, 0.0f});
    }
    for (int s = 0; s < 3; ++s) {
        p.Cell(4 + s, 1);
        PaintPlant(p, s);
        add("plant_" + std::to_string(s), 4 + s, 1, {0.5f, 0.0f});
    }
    p.Cell(0, 2);
    PaintCauldron(p);
    add("cauldron", 0, 2, {0.5f, 0.1f});
    p.Cell(1, 2);
    PaintLamp(p);
    add("lamp", 1, 2, {0.5f, 0.5f});
    p.Cell(2, 2);
    PaintSpark(p);
    add("spark", 2, 2, {0.5f, 0.5f});
    return SpriteAtlas::FromTexture(sheet, entries);
}
