/*
 * Translates between layer names and numbers and packs layers into bit masks, asking the current
 * engine's physics world when there is one; without an engine, lookups fall back on the built-in
 * names.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// The layers every engine starts with, for lookups made while no engine runs.
std::string BuiltInName(int layer) {
    switch (layer) {
        case 0: return "Default";
        case 1: return "TransparentFX";
        case 2: return "Ignore Raycast";
        case 4: return "Water";
        case 5: return "UI";
        default: return {};
    }
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (Engine* e = Engine::TryCurrent()) return PhysicsWorld::Of(*e).NameToLayer(name);
    for (int i = 0; i < 32; ++i) {
        // Layers with no built-in name yield an empty string, so without the first test an empty
        // name would match layer 3.
        if (!name.empty() && BuiltInName(i) == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (Engine* e = Engine::TryCurrent()) return PhysicsWorld::Of(*e).LayerToName(layer);
    return BuiltInName(layer);
}

int LayerMask::GetMaskOf(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        // Unknown names add no bit. The shift is unsigned so that layer 31 can reach the top bit.
        // With the built-in names, "Water" and "UI" give 16 | 32 = 48.
        if (layer >= 0) mask |= static_cast<int>(1u << layer);
    }
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    Engine* e = Engine::TryCurrent();
    return e && PhysicsWorld::Of(*e).SetLayerName(layer, std::move(name));
}

}  // namespace engine
