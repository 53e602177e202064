/*
 * Maps names from the floor maps to builders for decorations, chests, bought stations and props,
 * and ties most of them to the save record through rows of a text table. That table is read once,
 * on first use; a builder looks up its row only when it fills an object. EntryOf finds the row,
 * and its slot, count and month are then copied to an UnlockableObject, an ObjectController or
 * both, which act on them later. A name is therefore a key in two places and has to be spelled the
 * same in the name table and in the text file.
 */
#include "scenes/DecorationPrefabs.h"

#include <memory>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Assets.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shopfloor/ChestController.h"
#include "game/shopfloor/ObjectController.h"
#include "game/shopfloor/ShopFloorTags.h"
#include "game/shopfloor/UnlockableObject.h"
#include "scenes/FloorPrefabs.h"
#include "scenes/VersusPrefabs.h"

using namespace engine;

namespace {

constexpr const char* kUnlocksAsset = "maps/unlocks.txt";
constexpr int kOrderStation = 10;

std::shared_ptr<Sprite> StationSprite(const std::string& name) {
    return SpriteAtlas::Load("sprites/stations.atlas")->GetSprite(name);
}
std::shared_ptr<Sprite> FloorSprite(const std::string& name) {
    return SpriteAtlas::Load("sprites/floor.atlas")->GetSprite(name);
}

// The renderer is returned because stations also need it as their ObjectSpriteRender; props and
// ruins ignore it.
SpriteRenderer* AddLook(GameObject& go, const std::shared_ptr<Sprite>& sprite) {
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = kOrderStation;
    return sr;
}

void AddBox(GameObject& go, Vector3 size, bool trigger) {
    auto* box = go.AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
}

// A name without a row logs an error and gets an entry without a slot, so Unlockable becomes false
// just as for a row whose slot is "-".
UnlockEntry EntryOf(const std::string& name) {
    const auto& table = UnlockTable();
    auto it = table.find(name);
    if (it != table.end()) return it->second;
    Debug::LogError(std::string(kUnlocksAsset) + ": no line for '" + name + "'");
    return {};
}

// The condition is written only when there is a slot; otherwise the component keeps its own
// default. Count and month are copied either way, so a row with the fields "- 0 12" after its name
// sets Unlockable to false but still passes on month 12.
void Unlock(UnlockableObject& u, const UnlockEntry& entry) {
    u.Unlockable = entry.slot.has_value();
    if (entry.slot) u.UnlockCondition = *entry.slot;
    u.UnlockConditionValue = entry.value;
    u.UnlockMonth = entry.month;
}

// The ruin a locked decoration leaves where it would stand.
Prefab RuinPrefab(const std::string& sprite) {
    return Prefab("Ruin", [sprite](GameObject& root) {
        // Same tag and box as the decoration it stands in for, so the cell is blocked in the same
        // way before and after the purchase.
        root.tag = ShopFloorTags::Solid;
        AddLook(root, StationSprite(sprite));
        AddBox(root, Vector3(0.9f, 1.0f, 0.9f), false);
    });
}

// A decoration: a station that does nothing when used and changes a rule of the day while it
// stands; until it is bought its ruin stands there.
Prefab DecorationPrefab(const std::string& name, OBJECTTYPE type, const std::string& sprite) {
    // The strings are captured by value because the closure runs after this function has returned.
    return Prefab(name, [name, type, sprite](GameObject& root) {
        const UnlockEntry entry = EntryOf(name);
        root.tag = ShopFloorTags::Solid;
        SpriteRenderer* look = AddLook(root, StationSprite(sprite));
        AddBox(root, Vector3(0.9f, 1.0f, 0.9f), false);
        auto* station = root.AddComponent<ObjectController>();
        station->ObjectType = type;
        station->ObjectSpriteRender = look;
        // Station and unlock component each hold their own copy of the condition. Both are filled
        // from the same entry so that they cannot disagree.
        station->Unlockable = entry.slot.has_value();
        if (entry.slot) station->UnlockCondition = *entry.slot;
        station->UnlockConditionValue = entry.value;
        auto* unlock = root.AddComponent<UnlockableObject>();
        Unlock(*unlock, entry);
        // The ruin's picture is found by its suffix: "station_deco_tips" needs
        // "station_deco_tips_ruin" on the same sheet. The locked picture and the ruin template use
        // the same one.
        unlock->LockedGraphic = StationSprite(sprite + "_ruin");
        unlock->LockedTemplate = RuinPrefab(sprite + "_ruin");
    });
}

// A chest: an instant station (no bar) with its converter. Until bought it is switched off,
// or shows a ruin when destroyed shop graphics are on.
Prefab ChestPrefab(const std::string& name, int number) {
    return Prefab(name, [name, number](GameObject& root) {
        root.tag = ShopFloorTags::Solid;
        SpriteRenderer* look = AddLook(root, StationSprite("station_chest_empty"));
        // The outer box is solid and stops whoever walks into it. The second is a trigger that
        // only reports overlaps and lies 0.08 inside the first on each side.
        AddBox(root, Vector3(0.96f, 1.0f, 0.96f), false);
        AddBox(root, Vector3(0.8f, 1.0f, 0.8f), true);
        auto* station = root.AddComponent<ObjectController>();
        station->ObjectType = OBJECTTYPE::Chest;
        station->ObjectSpriteRender = look;
        // The chest's number counts from 1 here, while chestIndex below counts from 0: Chest3
        // carries 3 and 2.
        station->ObjectInts = {number};
        station->ObjectBools = {false};
        // Index 0 is the empty picture and 1 the full one, which fits the starting look and the
        // flag that starts as false.
        station->ObjectSprites = {StationSprite("station_chest_empty"),
                                  StationSprite("station_chest_full")};
        // Makes item slot 0 exist, empty, before anything indexes it.
        station->ObjectItems.resize(1);
        auto* chest = root.AddComponent<ChestController>();
        chest->ItemTemplates = ChestItemTemplates();
        chest->objectcontroller = station;
        chest->chestIndex = number - 1;
        auto* unlock = root.AddComponent<UnlockableObject>();
        Unlock(*unlock, EntryOf(name));
        unlock->LockedGraphic = StationSprite("station_ruin");
        // Unlike a decoration, a chest gets no LockedTemplate; the unlock component is given the
        // station itself instead.
        unlock->objectcontroller = station;
    });
}

// A station bought in the upgrade shop, built like the map's own: every station part waits
// for the record's count and goes when it is too low, so an unbought one leaves plain floor.
// A frame that holds parts but is no station itself (the brewing stand's) goes with them.
Prefab BoughtStationPrefab(const std::string& name, const Prefab& station) {
    return Prefab(name, [name, station](GameObject& root) {
        // The station has to be built first, since the loop below works on the parts this call
        // creates.
        station.Build(root);
        const UnlockEntry entry = EntryOf(name);
        // Only the parts that start with the day: a brewing stand's hidden flask return comes
        // and goes with its stand.
        for (ObjectController* part : root.GetComponentsInChildren<ObjectController>()) {
            // Each part gets the same condition, so a station made of several parts appears or
            // goes as a whole.
            part->Unlockable = entry.slot.has_value();
            if (entry.slot) part->UnlockCondition = *entry.slot;
            part->UnlockConditionValue = entry.value;
        }
        // A root that is a station already carries the condition from the loop, so only a bare
        // frame needs a component of its own.
        if (!root.GetComponent<ObjectController>()) {
            Unlock(*root.AddComponent<UnlockableObject>(), entry);
        }
    });
}

// The gift code's golden cauldron: a decoration that changes no rule. Until the code is used
// it is switched off (or shows the plain ruin when destroyed shop graphics are on), so the
// floor looks as it did before.
Prefab GoldenCauldronPrefab() {
    return Prefab("GoldenCauldron", [](GameObject& root) {
        root.tag = ShopFloorTags::Solid;
        SpriteRenderer* look = AddLook(root, StationSprite("station_deco_golden_cauldron"));
        AddBox(root, Vector3(0.9f, 1.0f, 0.9f), false);
        // The station's own unlock fields keep their defaults here; the condition sits only on the
        // UnlockableObject below.
        auto* station = root.AddComponent<ObjectController>();
        station->ObjectType = OBJECTTYPE::Decoration_UNUSED;
        station->ObjectSpriteRender = look;
        auto* unlock = root.AddComponent<UnlockableObject>();
        Unlock(*unlock, EntryOf("GoldenCauldron"));
        unlock->LockedGraphic = StationSprite("station_ruin");
        unlock->objectcontroller = station;
    });
}

// A prop that shows in one month of the year only.
Prefab SeasonalPropPrefab(const std::string& name, const std::string& sprite) {
    return Prefab(name, [name, sprite](GameObject& root) {
        root.tag = ShopFloorTags::Solid;
        AddLook(root, FloorSprite(sprite));
        AddBox(root, Vector3(0.9f, 1.0f, 0.9f), false);
        // The month is not set in code: it comes from the optional fourth field of the prop's row,
        // so moving a prop to another month means editing the text file.
        Unlock(*root.AddComponent<UnlockableObject>(), EntryOf(name));
    });
}

// A prop of the shop's events: there only while event items are switched on.
Prefab EventPropPrefab(const std::string& name, const std::string& sprite) {
    return Prefab(name, [sprite](GameObject& root) {
        root.tag = ShopFloorTags::Solid;
        AddLook(root, FloorSprite(sprite));
        AddBox(root, Vector3(0.9f, 1.0f, 0.9f), false);
        auto* unlock = root.AddComponent<UnlockableObject>();
        // No row is looked up for this prop, so its name needs no line in the text file; the event
        // switch alone is asked for.
        unlock->Unlockable = false;
        unlock->EnableItemsCheck = true;
    });
}

}  // namespace

const std::map<std::string, UnlockEntry>& UnlockTable() {
    // The static is filled on the first call and kept until the program ends, so returned
    // references stay valid, but later edits of the file are not seen in the same run.
    static const std::map<std::string, UnlockEntry> table = [] {
        std::map<std::string, UnlockEntry> out;
        const std::optional<std::string> text = Assets::ReadText(kUnlocksAsset);
        if (!text) {
            Debug::LogError(std::string(kUnlocksAsset) + ": missing");
            // The empty table is kept as well: the file is not tried again, and every later lookup
            // logs its own error.
            return out;
        }
        std::istringstream lines(*text);
        std::string line;
        int lineNumber = 0;
        while (std::getline(lines, line)) {
            ++lineNumber;
            // Only a '#' in the very first column starts a comment. A line of blanks alone is not
            // empty and ends up as an error below.
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string name, slot;
            UnlockEntry entry;
            // The first three fields are required and split at white space, so names cannot
            // contain blanks. A bad row is logged and skipped, and the rest of the file is still
            // read.
            if (!(fields >> name >> slot >> entry.value)) {
                Debug::LogError(std::string(kUnlocksAsset) + ":" + std::to_string(lineNumber) +
                                ": expected a template, a slot and a count");
                continue;
            }
            // The month may be left out; a missing or unreadable one becomes 0.
            if (!(fields >> entry.month)) entry.month = 0;
            // A "-" means no slot, which leaves the optional empty and later makes Unlockable
            // false.
            if (slot != "-") {
                const std::optional<int> found = SaveFileConstants::FindSlot(slot);
                if (!found) {
                    Debug::LogError(std::string(kUnlocksAsset) + ":" + std::to_string(lineNumber) +
                                    ": no save slot '" + slot + "'");
                    // An unknown slot drops the whole row, so a template of that name later
                    // reports a missing line too.
                    continue;
                }
                entry.slot = static_cast<SAVECONSTS>(*found);
            }
            // When a name occurs twice, the later row replaces the earlier one.
            out[name] = entry;
        }
        return out;
    }();
    return table;
}

std::vector<Prefab> ChestItemTemplates() {
    // Position matters to code that indexes this list: Herb is 0, Coal 6 and Candy 7, and an entry
    // inserted in the middle shifts those behind it.
    return {ItemPrefab(FloorItem::Herb),        ItemPrefab(FloorItem::Dust),
            ItemPrefab(FloorItem::PotionSmall), ItemPrefab(FloorItem::PotionHuge),
            ItemPrefab(FloorItem::FlaskSmall),  ItemPrefab(FloorItem::FlaskHuge),
            ItemPrefab(FloorItem::Coal),        ItemPrefab(FloorItem::Candy)};
}

// The table holds functions and not finished templates, so filling it builds nothing; a template
// is made each time one of them is called.
const std::map<std::string, std::function<Prefab()>>& DecorationTemplatesByName() {
    using T = OBJECTTYPE;
    // Two names may share a type and a picture, as DecoFasterCustomers and DecoFasterCustomers2
    // do; each still has its own row and so its own condition. The captured pointers stay valid
    // because the arguments are string literals.
    auto deco = [](const char* name, T type, const char* sprite) {
        return std::pair<const std::string, std::function<Prefab()>>(
            name, [=] { return DecorationPrefab(name, type, sprite); });
    };
    // Takes the station's builder and calls it on each request. ExtraWell1 to ExtraWell3 are thus
    // the same well under three names, each waiting for the count in its own row.
    auto bought = [](const char* name, std::function<Prefab()> station) {
        return std::pair<const std::string, std::function<Prefab()>>(
            name, [=] { return BoughtStationPrefab(name, station()); });
    };
    // A name listed twice here keeps its first entry without a message, the reverse of the text
    // table. Where a name is repeated inside a lambda, as with Chest1, the inner one picks the row
    // in the text file, so both must match.
    static const std::map<std::string, std::function<Prefab()>> table = {
        deco("DecoTips", T::Decoration_Tips, "station_deco_tips"),
        deco("DecoGoldAtEnd", T::Decoration_GoldAtEnd, "station_deco_gold_at_end"),
        deco("DecoFasterCustomers", T::Decoration_FasterCustomers, "station_deco_faster_customers"),
        deco("DecoFasterCustomers2", T::Decoration_FasterCustomers,
             "station_deco_faster_customers"),
        deco("DecoFasterPlants", T::Decoration_FasterPlants, "station_deco_faster_plants"),
        deco("DecoFasterCandy", T::Decoration_FasterCandy, "station_deco_faster_candy"),
        deco("DecoLongerStay", T::Decoration_LongerStayCustomers,
             "station_deco_longer_stay_customers"),
        deco("DecoPotionBrewing", T::Decoration_PotionBrewing, "station_deco_potion_brewing"),
        deco("DecoPotionBrewing2", T::Decoration_PotionBrewing, "station_deco_potion_brewing"),
        deco("DecoLowerGhosts", T::Decoration_LowerEnemySpawnGhosts,
             "station_deco_lower_enemy_spawn_ghosts"),
        deco("DecoLowerSlimes", T::Decoration_LowerEnemySpawnSlimes,
             "station_deco_lower_enemy_spawn_slimes"),
        deco("DecoLowerSlimes2", T::Decoration_LowerEnemySpawnSlimes,
             "station_deco_lower_enemy_spawn_slimes"),
        deco("DecoLowerThieves", T::Decoration_LowerEnemySpawnThieves,
             "station_deco_lower_enemy_spawn_thieves"),
        {"Chest1", [] { return ChestPrefab("Chest1", 1); }},
        {"Chest2", [] { return ChestPrefab("Chest2", 2); }},
        {"Chest3", [] { return ChestPrefab("Chest3", 3); }},
        bought("ExtraWell1", WellPrefab),
        bought("ExtraWell2", WellPrefab),
        bought("ExtraWell3", WellPrefab),
        bought("ExtraMortar1", MortarPrefab),
        bought("ExtraMortar2", MortarPrefab),
        bought("ExtraBrewingStand1", BrewingStandPrefab),
        bought("ExtraBrewingStand2", BrewingStandPrefab),
        bought("ExtraPlantRed", [] { return PlantPrefab(ColorType::Red); }),
        bought("ExtraPlantYellow", [] { return PlantPrefab(ColorType::Yellow); }),
        bought("ExtraPlantBlue", [] { return PlantPrefab(ColorType::Blue); }),
        bought("ExtraFurnace1", FurnacePrefab),
        bought("ExtraFurnace2", FurnacePrefab),
        bought("ExtraColorInverter", ColorInverterPrefab),
        bought("ExtraCandyMaker1", CandyMakerPrefab),
        bought("ExtraCandyMaker2", CandyMakerPrefab),
        bought("ExtraFlaskBoxHuge1", [] { return FlaskBoxPrefab(true); }),
        bought("ExtraFlaskBoxHuge2", [] { return FlaskBoxPrefab(true); }),
        {"GoldenCauldron", GoldenCauldronPrefab},
        {"WinterCandles", [] { return SeasonalPropPrefab("WinterCandles", "prop_candles"); }},
        {"Broom", [] { return SeasonalPropPrefab("Broom", "prop_broom"); }},
        {"SaleSign", [] { return EventPropPrefab("SaleSign", "prop_sign"); }},
        {"ServingHatch", [] { return ServingHatchPrefab(); }},
    };
    return table;
}
