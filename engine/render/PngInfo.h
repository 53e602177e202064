#pragma once

#include <string>

namespace engine {

// What a PNG file's header says, read without decoding the image (the backend decodes).
struct PngInfo {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::string error;
};

PngInfo ReadPngInfo(const std::string& path);

}  // namespace engine
