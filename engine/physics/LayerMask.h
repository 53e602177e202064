#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of layers (0 to 31) as a bit mask, and the names of the layers. Layers 0, 1, 2, 4 and 5
// are named "Default", "TransparentFX", "Ignore Raycast", "Water" and "UI" from the start; the
// game names the others with SetLayerName. The names belong to the running engine.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}  // NOLINT: a mask converts both ways
    constexpr operator int() const { return value; }  // NOLINT

    // The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" when it has none or is out of range.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMaskOf({std::string_view(names)...});
    }
    static int GetMaskOf(std::initializer_list<std::string_view> names);
    // Names a layer (8 to 31 are free for the game); false when out of range.
    static bool SetLayerName(int layer, std::string name);
};

}  // namespace engine
