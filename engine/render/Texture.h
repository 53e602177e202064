#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

// An image the renderer draws from. A file texture knows its path and size; the backend decodes
// the file itself. A code-made texture keeps its RGBA pixels here (rows top to bottom) and the
// backend uploads the part that changed since it last looked.
class Texture {
public:
    // A texture from a PNG file in the assets folder (engine::Assets); nullptr (and one log line)
    // when the file is missing or is not a PNG. The size is read from the file's header; a backend,
    // if one is installed, decodes it.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // A code-made texture; `rgba` holds width x height x 4 bytes (empty: transparent).
    static std::shared_ptr<Texture> Create(int width, int height, std::vector<std::uint8_t> rgba = {},
                                           std::string name = "texture",
                                           FilterMode filter = FilterMode::Point);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }  // the file's full path
    int width() const { return width_; }
    int height() const { return height_; }
    // Unique in the process; backends key their copies by it.
    std::uint64_t id() const { return id_; }
    FilterMode filterMode = FilterMode::Point;

    // Code-made pixels (empty for file textures).
    bool hasPixels() const { return !pixels_.empty(); }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    // Copies a w x h block of RGBA pixels to (x, y).
    void SetPixels(int x, int y, int w, int h, const std::uint8_t* rgba);
    void Fill(Color32 c);

    // The changed part since the last TakeDirty (the one backend drawing it calls that).
    bool dirty() const { return dirtyW_ > 0; }
    struct Region {
        int x = 0, y = 0, w = 0, h = 0;
    };
    Region TakeDirty();

    Texture(std::string name, std::string path, int width, int height);

private:
    void MarkDirty(int x, int y, int w, int h);

    std::string name_;
    std::string path_;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_ = 0;
    std::vector<std::uint8_t> pixels_;
    int dirtyX_ = 0, dirtyY_ = 0, dirtyW_ = 0, dirtyH_ = 0;
};

}  // namespace engine
