#include "game/shopfloor/LevelGenerator.h"

#include "engine/core/Engine.h"

using namespace engine;

void LevelGenerator::Start() {
    GenerateLevel();
}

std::vector<GameObject*> LevelGenerator::GenerateLevel() {
    std::vector<GameObject*> made;
    if (_generated) return made;
    _generated = true;
    for (int x = 0; x < map.width; ++x) {
        for (int z = 0; z < map.height; ++z) {
            Color32 p32 = map.At(x, z);
            if (p32.a == 0) continue;
            if (p32 == Color32(255, 255, 255, 255)) continue;
            Color pixel(p32.r / 255.0f, p32.g / 255.0f, p32.b / 255.0f, p32.a / 255.0f);
            for (const auto& mapping : colorMappings) {
                if (!(mapping.color == pixel) || !mapping.Template.valid()) continue;
                // Placed on its cell while it is built, so that what it does at creation (a
                // marker moving a player) happens there; its rotation is the template's own.
                Vector3 local = transform()->InverseTransformPoint(Vector3(
                    static_cast<float>(x), static_cast<float>(Layer), static_cast<float>(z)));
                const Prefab& base = mapping.Template;
                Prefab placed(base.name(), [&base, local](GameObject& root) {
                    base.Build(root);
                    root.transform()->set_localPosition(local);
                });
                made.push_back(Instantiate(placed, transform()));
            }
        }
    }
    return made;
}
