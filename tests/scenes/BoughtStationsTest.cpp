/*
 * Builds whole shop floors from the maps with different purchases in the save record and compares
 * what then stands on them. Each test writes counts into the save slots, builds a floor, reads it
 * through the helpers that list stations, open cells and reachable cells, and removes it before
 * building the next. The order matters because those helpers search the scene or scan the floor as
 * it stands, not one given floor. The save record is shared too and outlives a floor, so the loops
 * put its slots back to zero wherever they need a bare shop again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/bots/BotWorld.h"
#include "game/shopfloor/LevelGenerator.h"
#include "scenes/DecorationPrefabs.h"
#include "scenes/FloorScene.h"
#include "tests/game/shopfloor/ShopFloorTestKit.h"
#include "tests/support/LogCapture.h"

using namespace shopfloor_test;

namespace {

// What the upgrade shop sells for the floor: each count brings one more copy of a station.
struct Sold {
    // Save slot that holds how many copies were bought.
    SAVECONSTS slot;
    int maximum;  // as in the shop table
    // Station type counted for this purchase. A brewing stand is counted by its water tank, and
    // its other two parts are checked against that count.
    OBJECTTYPE type;
};
// The gift slot GIFTCODE_2 is left out because its object is no working station, so each test that
// buys or clears everything must set that slot as well.
const Sold kSold[] = {
    {SAVECONSTS::SHOP_OBJECT_1, 2, OBJECTTYPE::MortarAndPestle},
    {SAVECONSTS::SHOP_OBJECT_2, 2, OBJECTTYPE::BrewingStandWaterTank},
    {SAVECONSTS::SHOP_OBJECT_3, 3, OBJECTTYPE::Plant},
    {SAVECONSTS::SHOP_OBJECT_4, 2, OBJECTTYPE::Furnace},
    {SAVECONSTS::SHOP_OBJECT_5, 1, OBJECTTYPE::ColorInverter},
    {SAVECONSTS::SHOP_OBJECT_6, 2, OBJECTTYPE::CandyMaker},
    {SAVECONSTS::SHOP_OBJECT_7, 2, OBJECTTYPE::FlaskBox},
    {SAVECONSTS::SHOP_OBJECT_9, 3, OBJECTTYPE::Well},
};
// The versus map is the one with two sides, so each purchase is expected twice there.
const MapKind kMaps[] = {MapKind::Solo, MapKind::Coop, MapKind::Versus};

using Census = std::map<OBJECTTYPE, int>;
using Placement = std::vector<std::tuple<int, int, int>>;  // type, x, z

// Fixture that turns the save record into a floor and reads the result as plain sets and counts,
// which can be compared after the floor itself is gone.
class BoughtStations : public ShopFloorTest {
protected:
    // The setting is static and would outlast the test, so it is switched off before the base
    // class tears down.
    void TearDown() override {
        GameSettings::EnableDestroyedShopGraphics = false;
        ShopFloorTest::TearDown();
    }
    // The floor of a map as the day starts, with the record as it stands.
    ShopFloor Build(MapKind kind) {
        // The record must be complete before this call. The short run afterwards gives the new
        // objects their first updates before a caller counts them.
        ShopFloor floor = BuildShopFloor(e.activeScene(), kind);
        Run(0.1);
        return floor;
    }
    // The run after Destroy gives the removal time to take effect. Without it the next search
    // could still find stations of the old floor.
    void Remove(ShopFloor& floor) {
        Destroy(floor.root.get());
        Run(0.04);
    }
    // Count and Where both rest on this search, so an unbought copy that is switched off adds
    // nothing to either.
    static std::vector<ObjectController*> Working() {
        return FindObjectsOfType<ObjectController>();  // switched-off ones are not on the floor
    }
    // A type with no station gets no entry. Callers read the map with [], which gives 0 for such a
    // type.
    static Census Count() {
        Census out;
        for (ObjectController* s : Working()) ++out[s->ObjectType];
        return out;
    }
    // Positions are turned into whole cells, so two floors compare equal when their stations share
    // cells, whatever the exact coordinates.
    static Placement Where() {
        Placement out;
        for (ObjectController* s : Working()) {
            BotCell c = BotWorld::CellOf(s->transform()->position());
            out.emplace_back(int(s->ObjectType), c.x, c.z);
        }
        // The search promises no order, so sorting is what makes two lists comparable. Two
        // stations of one type on one cell would still show as two entries.
        std::sort(out.begin(), out.end());
        return out;
    }
    // The loop indices run over the grid's width and height, while the set keeps the cells that
    // CellAt gives for them. Those are in the same coordinates as CellOf, so the sets can be
    // compared with station cells.
    static std::set<std::pair<int, int>> OpenCells(const BotGrid& grid) {
        std::set<std::pair<int, int>> out;
        for (int z = 0; z < grid.height(); ++z) {
            for (int x = 0; x < grid.width(); ++x) {
                BotCell c = grid.CellAt(x, z);
                if (grid.Open(c)) out.insert({c.x, c.z});
            }
        }
        return out;
    }
    // The open cells the players can walk to from their start places.
    static std::set<std::pair<int, int>> Reachable(const BotGrid& grid, const ShopFloor& floor) {
        // A flood fill in four directions, without diagonal steps. The set marks a cell when it is
        // queued, so no cell is queued twice and the loop ends.
        std::set<std::pair<int, int>> seen;
        std::vector<BotCell> todo;
        for (const auto& spawn : floor.playerSpawns) {
            if (!spawn) continue;
            BotCell c = BotWorld::CellOf(*spawn);
            // Start cells go in without asking whether they are open, and two players starting on
            // one cell queue it once.
            if (seen.insert({c.x, c.z}).second) todo.push_back(c);
        }
        while (!todo.empty()) {
            BotCell c = todo.back();
            todo.pop_back();
            for (BotCell n : {BotCell{c.x + 1, c.z}, BotCell{c.x - 1, c.z}, BotCell{c.x, c.z + 1},
                              BotCell{c.x, c.z - 1}}) {
                // The order counts: Inside keeps Open from being asked about a cell off the grid,
                // and insert comes last so that a closed cell is not marked as reached.
                if (grid.Inside(n) && grid.Open(n) && seen.insert({n.x, n.z}).second)
                    todo.push_back(n);
            }
        }
        return seen;
    }
    // True when one of the four side neighbours is in the set. For a station on 4,5 a reachable
    // 4,6 is enough, but 5,6 is not, as it only meets the corner. The station's own cell is not
    // looked at.
    static bool Touches(const std::set<std::pair<int, int>>& cells, BotCell c) {
        return cells.count({c.x + 1, c.z}) || cells.count({c.x - 1, c.z}) ||
               cells.count({c.x, c.z + 1}) || cells.count({c.x, c.z - 1});
    }
    void BuyEverything() {
        for (const Sold& s : kSold) SaveFileManager::SetIntAtIndex(s.maximum, s.slot);
        SaveFileManager::SetIntAtIndex(1, SAVECONSTS::GIFTCODE_2);
    }
};

// With nothing bought a map is exactly the map without its bought cells: the same stations on
// the same cells and the same open floor, so recorded days replay as they were.
TEST_F(BoughtStations, AnEmptyRecordBuildsTheFloorOfTheMapWithoutThem) {
    // Collects the template names that wait for a slot of kSold or for the gift. Their cells are
    // then blanked in a copy of the map, and the floor built from it must match the real one.
    std::set<std::string> bought;
    for (const auto& [name, entry] : UnlockTable()) {
        // The slot is optional and is read through a pointer below, so lines without one must be
        // skipped first.
        if (!entry.slot) continue;
        for (const Sold& s : kSold) {
            if (*entry.slot == s.slot) bought.insert(name);
        }
        if (*entry.slot == SAVECONSTS::GIFTCODE_2) bought.insert(name);
    }
    // The maximums add up to 2+2+3+2+1+2+2+3 = 17 copies, and the gift makes 18 names. Fewer would
    // mean that some purchases go untested.
    ASSERT_GE(bought.size(), 18u);
    const std::vector<ColorToTemplate> legend = LoadFloorLegend();
    for (MapKind kind : kMaps) {
        SCOPED_TRACE(MapAsset(kind));
        ShopFloor floor = Build(kind);
        const Placement stations = Where();
        const auto open = OpenCells(BotWorld::ScanFloor());
        Remove(floor);

        LevelMap plain = LoadLevelMap(MapAsset(kind));
        int whitened = 0;
        for (int z = 0; z < plain.height; ++z) {
            for (int x = 0; x < plain.width; ++x) {
                const Color32 p = plain.At(x, z);
                // The map holds bytes and the legend floats from 0 to 1, so 255 becomes 1.0 before
                // the two are compared.
                const Color colour(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f);
                for (const ColorToTemplate& m : legend) {
                    if (m.color == colour && bought.count(m.Template.name())) {
                        // Four bytes for each pixel, row after row: on a map 20 wide, x=3 and z=2
                        // give (2*20+3)*4 = 172. Filling four bytes with 255 leaves an opaque
                        // white pixel, which stands for an empty cell.
                        std::size_t i = (std::size_t(z) * plain.width + x) * 4;
                        std::fill(plain.rgba.begin() + i, plain.rgba.begin() + i + 4, 255);
                        ++whitened;
                    }
                }
            }
        }
        // The bound is 17 and not 18 because the versus map has no golden cauldron.
        EXPECT_GE(whitened, 17) << "every map has room for what the shop sells";
        ShopFloor today = BuildShopFloorFrom(plain, legend, "Today");
        Run(0.1);
        EXPECT_EQ(stations, Where());
        EXPECT_EQ(open, OpenCells(BotWorld::ScanFloor()));
        Remove(today);
    }
}

// Each count brings one more copy, up to the shop's maximum; the versus map's mirrored halves
// each get their own. The gift's golden cauldron stands in the solo and co-op shops.
TEST_F(BoughtStations, EveryCountBringsOneMoreCopyOnEveryMap) {
    // The counts with nothing bought, taken for each map before any slot is written. Later
    // expectations are differences from these, so they hold whatever stations a map has of its
    // own.
    std::map<MapKind, Census> before;
    for (MapKind kind : kMaps) {
        ShopFloor floor = Build(kind);
        before[kind] = Count();
        // The golden cauldron is counted under this type, so it must be absent before the gift is
        // redeemed.
        EXPECT_EQ(before[kind][OBJECTTYPE::Decoration_UNUSED], 0);
        Remove(floor);
    }
    struct Case {
        const char* name;
        // An empty record stands for buying everything.
        std::map<SAVECONSTS, int> record;
        std::map<OBJECTTYPE, int> more;  // copies more than with nothing bought, one side
        bool cauldron;
    };
    std::map<OBJECTTYPE, int> all;
    for (const Sold& s : kSold) all[s.type] = s.maximum;
    const Case cases[] = {
        {"two mortars, a well, two plant beds and the gift",
         {{SAVECONSTS::SHOP_OBJECT_1, 2},
          {SAVECONSTS::SHOP_OBJECT_9, 1},
          {SAVECONSTS::SHOP_OBJECT_3, 2},
          {SAVECONSTS::GIFTCODE_2, 1}},
         {{OBJECTTYPE::MortarAndPestle, 2}, {OBJECTTYPE::Well, 1}, {OBJECTTYPE::Plant, 2}},
         true},
        {"one of each station, no gift",
         {{SAVECONSTS::SHOP_OBJECT_2, 1},
          {SAVECONSTS::SHOP_OBJECT_4, 1},
          {SAVECONSTS::SHOP_OBJECT_5, 1},
          {SAVECONSTS::SHOP_OBJECT_6, 1},
          {SAVECONSTS::SHOP_OBJECT_7, 1}},
         {{OBJECTTYPE::BrewingStandWaterTank, 1},
          {OBJECTTYPE::Furnace, 1},
          {OBJECTTYPE::ColorInverter, 1},
          {OBJECTTYPE::CandyMaker, 1},
          {OBJECTTYPE::FlaskBox, 1}},
         false},
        {"everything", {}, all, true},
    };
    for (const Case& c : cases) {
        // Each case starts from zero, or a slot left over from the case before would bring copies
        // this one does not expect.
        for (const Sold& s : kSold) SaveFileManager::SetIntAtIndex(0, s.slot);
        SaveFileManager::SetIntAtIndex(0, SAVECONSTS::GIFTCODE_2);
        if (c.record.empty()) BuyEverything();
        for (const auto& [slot, count] : c.record) SaveFileManager::SetIntAtIndex(count, slot);
        for (MapKind kind : kMaps) {
            SCOPED_TRACE(std::string(c.name) + " on " + MapAsset(kind));
            LogCapture log;
            ShopFloor floor = Build(kind);
            EXPECT_EQ(log.Count(engine::LogType::Error), 0);
            // Two mortars bought give 2*1 = 2 more on the solo map and 2*2 = 4 more on the versus
            // map.
            const int sides = kind == MapKind::Versus ? 2 : 1;
            Census now = Count();
            // The bots' own view of the same floor, which must agree with the scene search type by
            // type.
            BotWorld bots;
            bots.Look();
            for (const Sold& s : kSold) {
                const int more = c.more.count(s.type) ? c.more.at(s.type) : 0;
                EXPECT_EQ(now[s.type] - before[kind][s.type], more * sides)
                    << ObjectTypeName(s.type);
                EXPECT_EQ(int(bots.StationsOf(s.type).size()), now[s.type])
                    << "the bots see every " << ObjectTypeName(s.type);
            }
            // A brewing stand comes whole.
            EXPECT_EQ(now[OBJECTTYPE::BrewingStandDustTank],
                      now[OBJECTTYPE::BrewingStandWaterTank]);
            EXPECT_EQ(now[OBJECTTYPE::BrewingStandFlaskHolder],
                      now[OBJECTTYPE::BrewingStandWaterTank]);
            EXPECT_EQ(now[OBJECTTYPE::Decoration_UNUSED], c.cauldron && sides == 1 ? 1 : 0);
            // The plant beds come red, then yellow, then blue.
            std::map<ColorType, int> plants;
            for (ObjectController* p : bots.StationsOf(OBJECTTYPE::Plant))
                ++plants[p->ObjectColorType];
            const int beds = c.more.count(OBJECTTYPE::Plant) ? c.more.at(OBJECTTYPE::Plant) : 0;
            // The map's own plants are taken to be split evenly over the three colours, so a third
            // of them is the base for each.
            const int base = before[kind][OBJECTTYPE::Plant] / 3;
            // With two beds bought on the versus map, red and yellow each stand at base + 2 and
            // blue stays at base.
            EXPECT_EQ(plants[ColorType::Red], base + (beds >= 1 ? sides : 0));
            EXPECT_EQ(plants[ColorType::Yellow], base + (beds >= 2 ? sides : 0));
            EXPECT_EQ(plants[ColorType::Blue], base + (beds >= 3 ? sides : 0));
            Remove(floor);
        }
    }
}

// With the shop bought empty every station, chest and item on the floor can still be reached,
// every place at the counter a player served from stays open, and the customers still walk
// from the door to every waiting place.
TEST_F(BoughtStations, AFullyBoughtShopBlocksNoWay) {
    for (MapKind kind : kMaps) {
        SCOPED_TRACE(MapAsset(kind));
        ShopFloor plain = Build(kind);
        // The lambda runs at once, while the plain floor still stands. It keeps the reachable
        // cells beside a counter or serving hatch, and the bought floor must leave every one of
        // them reachable.
        const auto servedFromBefore = [&] {
            const BotGrid grid = BotWorld::ScanFloor();
            const auto reach = Reachable(grid, plain);
            std::set<std::pair<int, int>> out;
            for (const auto& go : plain.placed) {
                if (!go ||
                    (go->name.rfind("Counter", 0) != 0 && go->name.rfind("ServingHatch", 0) != 0))
                    continue;
                BotCell c = BotWorld::CellOf(go->transform()->position());
                for (BotCell n : {BotCell{c.x + 1, c.z}, BotCell{c.x - 1, c.z},
                                  BotCell{c.x, c.z + 1}, BotCell{c.x, c.z - 1}}) {
                    if (reach.count({n.x, n.z})) out.insert({n.x, n.z});
                }
            }
            return out;
        }();
        ASSERT_FALSE(servedFromBefore.empty());
        Remove(plain);

        BuyEverything();
        ShopFloor floor = Build(kind);
        const BotGrid grid = BotWorld::ScanFloor();
        const auto reach = Reachable(grid, floor);
        for (ObjectController* s : Working()) {
            // The skip below is a range over the enum's numbers, so it depends on the order in
            // which the decoration types are declared.
            const int t = int(s->ObjectType);
            if (t >= int(OBJECTTYPE::Decoration_Tips) &&
                t <= int(OBJECTTYPE::Decoration_LowerEnemySpawnThieves))
                continue;  // in the customers' room, never used
            BotCell c = BotWorld::CellOf(s->transform()->position());
            // A station is used from beside it, so its neighbours are asked about and not its own
            // cell.
            EXPECT_TRUE(Touches(reach, c)) << s->gameObject()->name << " at " << c.x << "," << c.z;
        }
        // An item may lie on open floor or on top of something that blocks its cell, so either its
        // own cell or a neighbour will do.
        for (ItemInfo* item : FindObjectsOfType<ItemInfo>()) {
            BotCell c = BotWorld::CellOf(item->transform()->position());
            EXPECT_TRUE(reach.count({c.x, c.z}) || Touches(reach, c))
                << item->gameObject()->name << " at " << c.x << "," << c.z;
        }
        for (const auto& cell : servedFromBefore) {
            EXPECT_TRUE(reach.count(cell)) << "the counter at " << cell.first << "," << cell.second;
        }
        // Checked before the optional is read in the loop. An empty path below means that a
        // customer has no way to that place.
        ASSERT_TRUE(floor.customerSpawn);
        for (const auto& target : floor.customerTargets) {
            ASSERT_TRUE(target);
            EXPECT_FALSE(
                grid.Path(BotWorld::CellOf(*floor.customerSpawn), BotWorld::CellOf(*target))
                    .empty());
        }
        Remove(floor);
        // The next map begins with its plain floor, which must be built with nothing bought.
        for (const Sold& s : kSold) SaveFileManager::SetIntAtIndex(0, s.slot);
        SaveFileManager::SetIntAtIndex(0, SAVECONSTS::GIFTCODE_2);
    }
}

// A bought copy works like the map's own: the second well fills a bucket, the second mortar
// grinds a herb to dust.
TEST_F(BoughtStations, ABoughtWellAndMortarWork) {
    SaveFileManager::SetIntAtIndex(1, SAVECONSTS::SHOP_OBJECT_9);
    SaveFileManager::SetIntAtIndex(1, SAVECONSTS::SHOP_OBJECT_1);
    ShopFloor floor = Build(MapKind::Solo);
    // StationsOfType can also give copies that are switched off, so a bought one must be both
    // Unlockable and active.
    auto bought = [&](OBJECTTYPE type) -> ObjectController* {
        for (ObjectController* s : floor.StationsOfType(type)) {
            if (s->Unlockable && s->gameObject()->activeInHierarchy()) return s;
        }
        return nullptr;
    };
    ObjectController* well = bought(OBJECTTYPE::Well);
    ObjectController* mortar = bought(OBJECTTYPE::MortarAndPestle);
    ASSERT_NE(well, nullptr);
    ASSERT_NE(mortar, nullptr);

    ItemInfo* bucket = Item(FloorItem::Bucket, ColorType::None, {-5, 0, -5});
    Run(0.04);
    bucket->UseItem();
    // No player takes part; the station is handed the bucket directly.
    well->ActivateObject(nullptr, bucket->gameObject());
    EXPECT_EQ(bucket->ItemType, ITEMTYPE::BucketFull);

    ItemInfo* herb = Item(FloorItem::Herb, ColorType::Blue, {-8, 0, -5});
    Run(0.04);
    PickUp(herb);
    PutDownOn(herb, mortar);
    // The limit of 12 leaves room above the expected 10, so a slow mortar fails on its time below
    // and one that yields nothing fails on the null check.
    const double took = RunUntil([&] { return ProductOn(mortar) != nullptr; }, 12.0);
    ItemInfo* dust = ProductOn(mortar);
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->ItemType, ITEMTYPE::Dust);
    EXPECT_EQ(dust->ItemColorType, ColorType::Blue);
    EXPECT_NEAR(took, 10.0, 0.5);
}

// Every object that waits for the record is on a map, in the legend, and placeable.
TEST_F(BoughtStations, EveryUnlockLineNamesALegendTemplateOnAMap) {
    std::map<std::string, Color> colourOf;
    for (const ColorToTemplate& m : LoadFloorLegend()) colourOf[m.Template.name()] = m.color;
    std::vector<LevelMap> maps;
    for (MapKind kind : kMaps) maps.push_back(LoadLevelMap(MapAsset(kind)));
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(UnlockTable().empty());
    for (const auto& [name, entry] : UnlockTable()) {
        // This has to stop the test, because reading a missing name with [] would add a default
        // colour and search for that.
        ASSERT_TRUE(colourOf.count(name)) << name << " is not in the legend";
        const Color c = colourOf[name];
        bool onAMap = false;
        // One map is enough, since the gift's cauldron is not on the versus map. The flag also
        // stands in the loop conditions; without it the next pixel would overwrite a match.
        for (const LevelMap& map : maps) {
            for (int z = 0; z < map.height && !onAMap; ++z) {
                for (int x = 0; x < map.width && !onAMap; ++x) {
                    const Color32 p = map.At(x, z);
                    onAMap = Color(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f) == c;
                }
            }
        }
        EXPECT_TRUE(onAMap) << name << " is on no map";
    }
}

}  // namespace
