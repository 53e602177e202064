// The wall tops round a shop take one of their beam variants per cell, so a long wall shows no
// 32-pixel repeat, and the same cell always takes the same one.
#include <cmath>
#include <map>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "scenes/FloorScene.h"
#include "tests/game/shopfloor/ShopFloorTestKit.h"

using namespace shopfloor_test;

namespace {

// The wall-top sprite of every placed wall-top cell, by cell.
std::map<std::pair<int, int>, std::string> WallTops(const ShopFloor& floor) {
    std::map<std::pair<int, int>, std::string> out;
    for (const Ref<GameObject>& go : floor.placed) {
        if (!go) continue;
        auto* sr = go->GetComponent<SpriteRenderer>();
        if (!sr || !sr->sprite || sr->sprite->name.rfind("wall_top", 0) != 0) continue;
        const Vector3 at = go->transform()->position();
        out[{int(std::lround(at.x)), int(std::lround(at.z))}] = sr->sprite->name;
    }
    return out;
}

using FloorWallTops = ShopFloorTest;

TEST_F(FloorWallTops, EveryMapMixesTheFourBeamVariantsTheSameWayEachTime) {
    for (MapKind kind : {MapKind::Solo, MapKind::Coop, MapKind::Versus}) {
        ShopFloor floor = BuildShopFloor(e.activeScene(), kind);
        const auto tops = WallTops(floor);
        ASSERT_GT(tops.size(), 20u) << MapAsset(kind);
        std::map<std::string, int> uses;
        for (const auto& [cell, name] : tops) ++uses[name];
        for (const char* name : {"wall_top", "wall_top2", "wall_top3", "wall_top4"}) {
            EXPECT_GT(uses[name], 0) << MapAsset(kind) << " never uses " << name;
            EXPECT_LT(uses[name] * 2, int(tops.size())) << MapAsset(kind) << " is mostly " << name;
        }
        // Built again, every cell takes the same variant.
        ShopFloor again = BuildShopFloor(e.activeScene(), kind);
        EXPECT_EQ(WallTops(again), tops) << MapAsset(kind);
    }
}

}  // namespace
