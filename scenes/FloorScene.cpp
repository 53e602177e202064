#include "scenes/FloorScene.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Assets.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Vignette.h"
#include "game/core/ColorCollection.h"
#include "game/core/ColorManager.h"
#include "game/shopfloor/FloorLayers.h"
#include "game/shopfloor/LevelGenerator.h"
#include "game/shopfloor/ObjectController.h"
#include "scenes/AudioSetup.h"
#include "scenes/DecorationPrefabs.h"
#include "scenes/FloorPrefabs.h"
#include "scenes/PlayerPrefab.h"

using namespace engine;

namespace {

// Per line: RRGGBB, a character, a template name, split by whitespace. Both readers take in the
// character but ignore it. A line whose first field starts with '#' is a comment.
constexpr const char* kLegendAsset = "maps/legend.txt";

// Every template a map colour can name.
const std::map<std::string, std::function<Prefab()>>& TemplatesByName() {
    // Built on the first call and then shared. The values are functions, so a lookup costs nothing
    // until a prefab is wanted. BrewingStandPart gives an empty prefab: its name is accepted in
    // the legend, while the whole stand comes from the BrewingStand cell. A numbered marker name
    // must end in its digit, because MarkerSlot reads the number from the last character.
    static const std::map<std::string, std::function<Prefab()>> table = {
        {"Wall", [] { return WallPrefab("wall_top"); }},
        {"WallFace", [] { return WallPrefab("wall_face"); }},
        {"WallShelf", [] { return WallPrefab("wall_face_shelf"); }},
        {"WallHerbs", [] { return WallPrefab("wall_face_herbs"); }},
        {"WallClock", [] { return WallPrefab("wall_face_clock"); }},
        {"Window", [] { return WallPrefab("wall_window"); }},
        {"Door", [] { return DoorPrefab(); }},
        {"Doormat", [] { return PropPrefab("floor_doormat", false); }},
        {"Street", [] { return StreetPrefab(); }},
        {"Counter", [] { return CounterPrefab("counter_mid"); }},
        {"CounterVertical", [] { return CounterPrefab("counter_vertical"); }},
        {"Well", [] { return WellPrefab(); }},
        {"PlantRed", [] { return PlantPrefab(ColorType::Red); }},
        {"PlantYellow", [] { return PlantPrefab(ColorType::Yellow); }},
        {"PlantBlue", [] { return PlantPrefab(ColorType::Blue); }},
        {"MortarAndPestle", [] { return MortarPrefab(); }},
        {"BrewingStand", [] { return BrewingStandPrefab(); }},
        {"BrewingStandPart", [] { return Prefab(); }},
        {"FlaskBox", [] { return FlaskBoxPrefab(false); }},
        {"FlaskBoxHuge", [] { return FlaskBoxPrefab(true); }},
        {"Trash", [] { return TrashPrefab(); }},
        {"Furnace", [] { return FurnacePrefab(); }},
        {"ColorInverter", [] { return ColorInverterPrefab(); }},
        {"CandyMaker", [] { return CandyMakerPrefab(); }},
        {"SpawnPointPlayer1", [] { return MarkerPrefab(OBJECTTYPE::SpawnPointPlayer, 1); }},
        {"SpawnPointPlayer2", [] { return MarkerPrefab(OBJECTTYPE::SpawnPointPlayer, 2); }},
        {"SpawnPointPlayer3", [] { return MarkerPrefab(OBJECTTYPE::SpawnPointPlayer, 3); }},
        {"SpawnPointPlayer4", [] { return MarkerPrefab(OBJECTTYPE::SpawnPointPlayer, 4); }},
        {"SpawnPointCustomer", [] { return MarkerPrefab(OBJECTTYPE::SpawnPointCustomer, 1); }},
        {"TargetPointCustomer1", [] { return MarkerPrefab(OBJECTTYPE::TargetPointCustomer, 1); }},
        {"TargetPointCustomer2", [] { return MarkerPrefab(OBJECTTYPE::TargetPointCustomer, 2); }},
        {"TargetPointCustomer3", [] { return MarkerPrefab(OBJECTTYPE::TargetPointCustomer, 3); }},
        {"Candles", [] { return CandlesPrefab(); }},
        {"Bucket", [] { return ItemPrefab(FloorItem::Bucket); }},
        {"WateringCan", [] { return ItemPrefab(FloorItem::WateringCan); }},
        {"Barrel", [] { return PropPrefab("prop_barrel", true); }},
        {"Crate", [] { return PropPrefab("prop_crate", true); }},
        {"Sacks", [] { return PropPrefab("prop_sacks", true); }},
        {"Fern", [] { return PropPrefab("prop_fern", true); }},
        {"Bookshelf", [] { return PropPrefab("prop_bookshelf", true); }},
        {"Rug", [] { return PropPrefab("prop_rug", false); }},
    };
    return table;
}

// Takes exactly six hex digits in either case, without a leading '#'. On failure `out` keeps its
// old value.
bool ParseHex(const std::string& hex, Color& out) {
    if (hex.size() != 6) return false;
    unsigned value = 0;
    for (char ch : hex) {
        // Four bits per digit; the length check above keeps the result within 24 bits.
        value <<= 4;
        if (ch >= '0' && ch <= '9')
            value |= unsigned(ch - '0');
        else if (ch >= 'A' && ch <= 'F')
            value |= unsigned(ch - 'A' + 10);
        else if (ch >= 'a' && ch <= 'f')
            value |= unsigned(ch - 'a' + 10);
        else
            return false;
    }
    // "FF8000" gives 0xFF8000, so red is 255/255 = 1.0, green 128/255 = about 0.5 and blue 0.
    // Alpha is fixed at 1.
    out = Color(((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f,
                (value & 0xFF) / 255.0f, 1.0f);
    return true;
}

// Player number (1-4), customer spawn (5) or customer target (6-8) of a marker template name.
int MarkerSlot(const std::string& name) {
    // rfind with position 0 is a starts-with test. "SpawnPointPlayer3" gives 3 and
    // "TargetPointCustomer2" gives 5 + 2 = 7; 0 means the name is no marker.
    if (name.rfind("SpawnPointPlayer", 0) == 0) return name.back() - '0';
    if (name == "SpawnPointCustomer") return 5;
    if (name.rfind("TargetPointCustomer", 0) == 0) return 5 + (name.back() - '0');
    return 0;
}

// A fixed pseudo-random pick for a cell, so a floor of tile variants shows no repeat and
// looks the same every time.
unsigned CellHash(int x, int z) {
    // The casts come before the multiplication so that it wraps around; signed overflow would be
    // undefined, and negative cells work too.
    unsigned h = unsigned(x) * 73856093u ^ unsigned(z) * 19349663u;
    // Folds high bits down into the low ones. Without this, % 4 would see just the lowest two bits
    // of x and z, and the street pattern would repeat after four cells.
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

std::shared_ptr<Sprite> FloorTile(int x, int z) {
    static const char* kTiles[] = {"floor_wood1", "floor_wood2", "floor_wood3",
                                   "floor_wood4", "floor_wood5", "floor_wood6"};
    // The divisor must match the number of names in the table. Cell (0, 0) hashes to 0 and takes
    // floor_wood1; cell (1, 0) takes floor_wood2.
    return SpriteAtlas::Load("sprites/floor.atlas")->GetSprite(kTiles[CellHash(x, z) % 6]);
}

std::shared_ptr<Sprite> StreetTile(int x, int z) {
    static const char* kTiles[] = {"floor_street", "floor_street2", "floor_street3",
                                   "floor_street4"};
    // Same hash, but a divisor of 4 to fit this table: cell (1, 0) picks index 3, floor_street4.
    return SpriteAtlas::Load("sprites/floor.atlas")->GetSprite(kTiles[CellHash(x, z) % 4]);
}

// Street cells take the cobble variant of the cell they were placed on.
void VaryStreet(GameObject* go) {
    // Called for all placed objects, so the name prefix is what singles out the street cells.
    if (go->name.rfind("Street", 0) != 0) return;
    auto* sr = go->GetComponent<SpriteRenderer>();
    if (!sr) return;
    Vector3 at = go->transform()->position();
    // Rounds to the nearest cell, since truncating 2.9999 would give 2. The position is in world
    // space, so it equals the map cell while the floor's root stands at the origin.
    auto sprite = StreetTile(int(std::lround(at.x)), int(std::lround(at.z)));
    // If the atlas yields no sprite, the one from the prefab stays.
    if (sprite) sr->sprite = sprite;
}

// Wall tops take the beam variant of their cell, as the floor takes its boards.
void VaryWallTop(GameObject* go) {
    static const char* kTops[] = {"wall_top", "wall_top2", "wall_top3", "wall_top4"};
    auto* sr = go->GetComponent<SpriteRenderer>();
    // Filters by sprite, not by object name: wall faces, shelves and windows carry other sprites
    // and keep them. A pick of 0 leaves the plain top as it was.
    if (!sr || !sr->sprite || sr->sprite->name != kTops[0]) return;
    Vector3 at = go->transform()->position();
    const unsigned pick = CellHash(int(std::lround(at.x)), int(std::lround(at.z))) % 4;
    auto sprite = SpriteAtlas::Load("sprites/floor.atlas")->GetSprite(kTops[pick]);
    if (sprite) sr->sprite = sprite;
}

// Suffix for the root's name, as in "ShopFloorCoop". The return after the switch covers values
// outside the enum.
const char* KindName(MapKind kind) {
    switch (kind) {
        case MapKind::Solo:
            return "Solo";
        case MapKind::Coop:
            return "Coop";
        case MapKind::Versus:
            return "Versus";
    }
    return "Solo";
}

// The legend's marker names by colour, for reporting where markers are.
std::map<std::uint32_t, int> MarkerColours() {
    // Keyed by colour packed as 0xRRGGBB, the same form BuildShopFloorFrom makes from a pixel. If
    // a colour is listed twice, the later marker line wins.
    std::map<std::uint32_t, int> out;
    auto text = Assets::ReadText(kLegendAsset);
    if (!text) return out;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string hex, ch, name;
        // Faulty lines are passed over silently here, as LoadFloorLegend reports them.
        if (!(fields >> hex >> ch >> name) || hex[0] == '#') continue;
        Color c;
        if (!ParseHex(hex, c)) continue;
        // stoul cannot throw here because ParseHex has already accepted the text. Names with slot
        // 0 are left out, so a found key means a marker.
        if (int slot = MarkerSlot(name)) out[std::stoul(hex, nullptr, 16)] = slot;
    }
    return out;
}

}  // namespace

const char* MapAsset(MapKind kind) {
    switch (kind) {
        case MapKind::Solo:
            return "maps/shop_solo.png";
        case MapKind::Coop:
            return "maps/shop_coop.png";
        case MapKind::Versus:
            return "maps/shop_versus.png";
    }
    return "maps/shop_solo.png";
}

// Cell centres run from 0 to width - 1, so a map 10 wide and 8 high has its middle at (4.5, 3.5)
// from the root, not (5, 4). Without a root the offset is taken from the origin.
Vector3 ShopFloor::Centre() const {
    Vector3 origin = root ? root->transform()->position() : Vector3();
    return origin + Vector3((width - 1) * 0.5f, 0.0f, (height - 1) * 0.5f);
}

std::vector<ObjectController*> ShopFloor::StationsOfType(OBJECTTYPE type) const {
    std::vector<ObjectController*> out;
    for (const auto& s : stations) {
        // Empty refs are skipped, so the result can be shorter than the stored list and holds no
        // nulls.
        if (s && s->ObjectType == type) out.push_back(s.get());
    }
    return out;
}

// A line that fails is logged and skipped, so one typo costs one colour and not the whole legend.
// An unreadable file gives an empty legend.
std::vector<ColorToTemplate> LoadFloorLegend() {
    std::vector<ColorToTemplate> legend;
    auto text = Assets::ReadText(kLegendAsset);
    if (!text) return legend;
    std::istringstream in(*text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines and comments are skipped, so the number in an error matches
        // the text file.
        ++lineNumber;
        std::istringstream fields(line);
        std::string hex, ch, name;
        if (!(fields >> hex) || hex[0] == '#') continue;
        Color colour;
        if (!(fields >> ch >> name) || !ParseHex(hex, colour)) {
            Debug::LogError(std::string(kLegendAsset) + ":" + std::to_string(lineNumber) +
                            ": expected a colour RRGGBB, a character and a template name");
            continue;
        }
        // The shop's own table is asked first, so its template wins if a decoration has the same
        // name. `make` stays empty when neither table knows the name.
        std::function<Prefab()> make;
        if (auto it = TemplatesByName().find(name); it != TemplatesByName().end()) {
            make = it->second;
        } else if (auto bought = DecorationTemplatesByName().find(name);
                   bought != DecorationTemplatesByName().end()) {
            make = bought->second;
        }
        if (!make) {
            Debug::LogError(std::string(kLegendAsset) + ":" + std::to_string(lineNumber) +
                            ": no template called '" + name + "'");
            continue;
        }
        // The prefab is made here, once per legend line, not once per map cell.
        legend.push_back({colour, make()});
    }
    return legend;
}

ShopFloor BuildShopFloorFrom(const LevelMap& map, const std::vector<ColorToTemplate>& legend,
                             const std::string& name) {
    ShopFloor floor;
    FloorLayers::Setup();
    GameObject* root = GameObject::Create(name);
    floor.root = root;
    floor.width = map.width;
    floor.height = map.height;

    // Floor boards under every cell of the shop; the street and the outside have their own.
    GameObject* tiles = GameObject::Create("FloorTiles", root->transform());
    for (int x = 0; x < map.width; ++x) {
        for (int z = 0; z < map.height; ++z) {
            // Alpha 0 marks a cell outside the shop. Partly transparent cells still get boards,
            // though the marker search below wants full opacity.
            if (map.At(x, z).a == 0) continue;
            GameObject* tile = GameObject::Create("Tile", tiles->transform());
            tile->transform()->set_localPosition(Vector3(float(x), 0.0f, float(z)));
            auto* sr = tile->AddComponent<SpriteRenderer>();
            sr->sprite = FloorTile(x, z);
            sr->sortingOrder = 0;
        }
    }

    // Free floor for putting things down: one flat area under the whole map.
    GameObject* ground = GameObject::Create("Ground", root->transform());
    // A 10-wide map gets x = 4.5 and size 10, covering -0.5 to 9.5, the outer edges of its cells.
    // With height 1 and centre -0.5, the top face lies at y 0, level with the floor.
    ground->transform()->set_localPosition(
        Vector3((map.width - 1) * 0.5f, -0.5f, (map.height - 1) * 0.5f));
    auto* groundBox = ground->AddComponent<BoxCollider>();
    groundBox->size = Vector3(float(map.width), 1.0f, float(map.height));
    groundBox->isTrigger = true;

    GameObject* levelGo = GameObject::Create("Level", root->transform());
    auto* generator = levelGo->AddComponent<LevelGenerator>();
    generator->Layer = 0;
    // The generator's fields must be filled before GenerateLevel is called further down.
    generator->map = map;
    generator->colorMappings = legend;
    floor.generator = generator;

    // Where the markers are, before they go.
    std::map<std::uint32_t, int> markers = MarkerColours();
    for (int x = 0; x < map.width; ++x) {
        for (int z = 0; z < map.height; ++z) {
            Color32 p = map.At(x, z);
            if (p.a != 255) continue;
            // Packs the pixel as MarkerColours packs its keys; both must change together.
            auto it = markers.find((std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b);
            if (it == markers.end()) continue;
            Vector3 at(float(x), 0.0f, float(z));
            // Slots 1-4 become player indexes 0-3, 5 is the customer spawn, and 6-8 become targets
            // 0-2. A marker the map lacks leaves its optional empty; one painted twice keeps the
            // last cell scanned, by x and then z.
            if (it->second <= 4)
                floor.playerSpawns[it->second - 1] = at;
            else if (it->second == 5)
                floor.customerSpawn = at;
            else
                floor.customerTargets[it->second - 6] = at;
        }
    }

    for (GameObject* go : generator->GenerateLevel()) {
        floor.placed.emplace_back(go);
        VaryStreet(go);
        VaryWallTop(go);
        // Searches the children as well, since one placed object can hold several stations, as the
        // brewing stand does.
        for (auto* station : go->GetComponentsInChildren<ObjectController>(true)) {
            OBJECTTYPE t = station->ObjectType;
            // Markers are ObjectControllers too, but they are kept out of `stations`; they stay in
            // `placed`.
            if (t == OBJECTTYPE::SpawnPointPlayer || t == OBJECTTYPE::SpawnPointCustomer ||
                t == OBJECTTYPE::TargetPointCustomer) {
                continue;
            }
            floor.stations.emplace_back(station);
        }
    }
    return floor;
}

ShopFloor BuildShopFloor(Scene&, MapKind kind) {
    LevelMap map = LoadLevelMap(MapAsset(kind));
    // A missing map is logged and the build goes on, so the caller still gets a floor with a root.
    if (map.empty()) Debug::LogError(std::string("Shop floor: no map ") + MapAsset(kind));
    return BuildShopFloorFrom(map, LoadFloorLegend(), std::string("ShopFloor") + KindName(kind));
}

namespace {

// In the floor scenes, a moment after start: the plants are watered, herbs lie on the mortar,
// furnace, inverter and candy maker, and the first brewing stand holds water and dust, so every
// busy look and bar can be seen.
class FloorShowcase : public Behaviour {
public:
    // Assigned after AddComponent returns. SetUp waits before it first reads this, so the late
    // assignment is in time.
    ShopFloor floor;

    void Start() override { StartCoroutine(SetUp()); }

private:
    Routine SetUp() {
        co_await WaitForSeconds{0.3f};
        for (ObjectController* plant : floor.StationsOfType(OBJECTTYPE::Plant))
            plant->ActivateObject(nullptr, nullptr);
        ColorType herbs[] = {ColorType::Red, ColorType::Blue, ColorType::Yellow, ColorType::Red};
        int i = 0;
        for (OBJECTTYPE t : {OBJECTTYPE::MortarAndPestle, OBJECTTYPE::Furnace,
                             OBJECTTYPE::CandyMaker, OBJECTTYPE::ColorInverter}) {
            for (ObjectController* station : floor.StationsOfType(t)) {
                Vector3 at = station->transform()->position() + Vector3(0, 0, 0.32f);
                // The inverter gets a purple potion, not a herb. `i` advances just for herbs, so
                // with one station of each type the mortar gets red, the furnace blue and the
                // candy maker yellow.
                Instantiate(t == OBJECTTYPE::ColorInverter
                                ? ItemPrefab(FloorItem::PotionSmall, ColorType::Purple)
                                : ItemPrefab(FloorItem::Herb, herbs[i++ % 4]),
                            at, Quaternion::identity());
            }
        }
        auto tanks = floor.StationsOfType(OBJECTTYPE::BrewingStandWaterTank);
        auto dusts = floor.StationsOfType(OBJECTTYPE::BrewingStandDustTank);
        if (!tanks.empty() && !dusts.empty()) {
            tanks[0]->ActivateObject(nullptr, nullptr);
            // Created far off the map, out of the camera's sight, then handed to the dust tank a
            // frame later as the second argument.
            GameObject* dust = Instantiate(ItemPrefab(FloorItem::Dust, ColorType::Green),
                                           Vector3(-50, 0, -50), Quaternion::identity());
            co_await NextFrame{};
            dusts[0]->ActivateObject(nullptr, dust);
        }
    }
};

void BuildFloorSceneOf(Scene& scene, MapKind kind) {
    GameObject* colours = GameObject::Create("ColorManager");
    colours->AddComponent<ColorManager>()->Colors =
        ColorCollection::LoadAsset("colors/ShopColors.colors");
    CreateAudioManager(SceneMusic::ShopDay);

    // Stand-ins for the people the markers place, so the map can be looked at.
    auto characters = SpriteAtlas::Load("sprites/characters.atlas");
    auto customers = SpriteAtlas::Load("sprites/customers.atlas");
    const char* players[] = {"Player", "Player2", "Player3", "Player4"};
    const int skins[] = {0, 3, 5, 9};
    for (int i = 0; i < 4; ++i) {
        GameObject* p = GameObject::Create(players[i]);
        // Parked far left of the map until a spawn marker moves it. A player without a marker on
        // this map simply stays out of view.
        p->transform()->set_position(Vector3(-100.0f, 0, 0));
        // The third player, for example, uses "player_skin5_stand_body", with the matching
        // clothing one sorting step above it.
        std::string base = "player_skin" + std::to_string(skins[i]) + "_stand_";
        auto* body = p->AddComponent<SpriteRenderer>();
        body->sprite = characters->GetSprite(base + "body");
        body->sortingOrder = 20;
        GameObject* cloth = GameObject::Create("Clothing", p->transform());
        auto* clothing = cloth->AddComponent<SpriteRenderer>();
        clothing->sprite = characters->GetSprite(base + "clothing");
        clothing->sortingOrder = 21;
    }
    const char* people[] = {"NPC0", "Dest0", "Dest1", "Dest2"};
    for (int i = 0; i < 4; ++i) {
        GameObject* c = GameObject::Create(people[i]);
        c->transform()->set_position(Vector3(-100.0f, 0, 0));
        if (i == 0) continue;  // the spawn point itself stays empty
        auto* sr = c->AddComponent<SpriteRenderer>();
        // `i` is 1 to 3 here, so the targets show looks 3, 6 and 9.
        sr->sprite = customers->GetSprite("customer_look" + std::to_string(i * 3) + "_walk1");
        sr->sortingOrder = 20;
    }

    ShopFloor floor = BuildShopFloor(scene, kind);
    // The showcase keeps its own copy of the floor record; the Versus floor is left idle.
    if (kind != MapKind::Versus)
        GameObject::Create("Showcase")->AddComponent<FloorShowcase>()->floor = floor;

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    Vector3 centre = floor.Centre();
    camGo->transform()->set_position(Vector3(centre.x, 10.0f, centre.z + 0.3f));
    auto* cam = camGo->AddComponent<Camera>();
    cam->backgroundColor = Color(0.12f, 0.10f, 0.11f, 1.0f);
    float aspect = 16.0f / 10.0f;
    // Fits both directions, with orthographicSize as half the view's height. A 20 by 10 map needs
    // max(5, 10 / 1.6 = 6.25) + 0.6 = 6.85. The camera's 0.3 shift in z uses up part of that
    // margin on the low z side.
    cam->orthographicSize = std::max(floor.height * 0.5f, floor.width * 0.5f / aspect) + 0.6f;
    auto* bloom = camGo->AddComponent<Bloom>();
    bloom->intensity = 0.3f;
    bloom->threshold = 0.75f;
    camGo->AddComponent<Vignette>();
    // Takes the finished floor, whose spawn positions are filled in by now.
    AddPlayersOnFloor(floor);
}

}  // namespace

// The three public builders differ just in the map kind they pass on.
void BuildFloorScene(Scene& scene) {
    BuildFloorSceneOf(scene, MapKind::Solo);
}
void BuildFloorCoopScene(Scene& scene) {
    BuildFloorSceneOf(scene, MapKind::Coop);
}
void BuildFloorVersusScene(Scene& scene) {
    BuildFloorSceneOf(scene, MapKind::Versus);
}
