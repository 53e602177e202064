/*
 * Describes the shop floor's objects as prefabs, each a name and a function that dresses a bare
 * root object. Items go through BuildItem, which looks up art and type by kind. Stations go
 * through BuildStation and then fill ObjectItems, a list whose slots hold either a live child
 * object or an item prefab. What a slot is for depends on its position and the station type, so
 * the order must be kept in step with ObjectController. The functions capture their arguments by
 * value, so they do not depend on the caller's variables staying alive.
 */
#include "scenes/FloorPrefabs.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WorldProgressBar.h"
#include "game/shopfloor/FloorLayers.h"
#include "game/shopfloor/FloorProgressBar.h"
#include "game/shopfloor/ItemFadeOut.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/LightSource.h"
#include "game/shopfloor/ObjectController.h"
#include "game/shopfloor/PlantGrowthLook.h"
#include "game/shopfloor/ShopFloorTags.h"
#include "game/shopfloor/WateringCanController.h"

using namespace engine;

namespace {

// Drawing order on the floor: tiles, then stations, their overlays, items and their marks.
constexpr int kOrderFloor = 0;
// The gap between 11 and 20 is in use: the dust tank's outline draws at 12 and waste at 19. Keep
// room there when renumbering.
constexpr int kOrderStation = 10;
constexpr int kOrderStationOverlay = 11;
constexpr int kOrderItem = 20;
constexpr int kOrderItemOverlay = 21;
// Particle effects share this order, so they draw over the items as well.
constexpr int kOrderGlyph = 22;

// This and the four helpers below differ only in their atlas. The loaded atlas is used at once, so
// its file has to be present.
std::shared_ptr<Sprite> ItemSprite(const std::string& name) {
    return SpriteAtlas::Load("sprites/items.atlas")->GetSprite(name);
}
std::shared_ptr<Sprite> StationSprite(const std::string& name) {
    return SpriteAtlas::Load("sprites/stations.atlas")->GetSprite(name);
}
std::shared_ptr<Sprite> FloorSprite(const std::string& name) {
    return SpriteAtlas::Load("sprites/floor.atlas")->GetSprite(name);
}
std::shared_ptr<Sprite> EffectSprite(const std::string& name) {
    return SpriteAtlas::Load("sprites/effects.atlas")->GetSprite(name);
}
std::shared_ptr<Sprite> UiSprite(const std::string& name) {
    return SpriteAtlas::Load("sprites/ui.atlas")->GetSprite(name);
}

// The position is relative to the parent, so the parts keep their arrangement wherever the prefab
// is placed.
GameObject* Child(GameObject& parent, const std::string& name, Vector3 local = {}) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->set_localPosition(local);
    return go;
}

// The sprite may be null: an item's glyph starts that way and is disabled until it has something
// to show.
SpriteRenderer* AddSprite(GameObject* go, const std::shared_ptr<Sprite>& sprite, int order) {
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = order;
    return sr;
}

BoxCollider* AddBox(GameObject* go, Vector3 size, bool trigger) {
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
}

// A looping particle effect that waits to be played.
ParticleSystem* AddEffect(GameObject* go, const std::string& sprite, Color colour, float rate,
                          float speed, float lifetime) {
    auto* ps = go->AddComponent<ParticleSystem>();
    // Turning the object on is not enough to start the particles. Effects that should run by
    // themselves get this set back to true by the caller.
    ps->playOnAwake = false;
    ps->sprite = EffectSprite(sprite);
    ps->startColor = colour;
    // Both ends of the colour range are the same, so the particles do not vary in colour.
    ps->startColorAlt = colour;
    ps->emission.rateOverTime = rate;
    // The given speed and lifetime are upper limits. A speed of 0.5 spreads over 0.3 to 0.5, and a
    // lifetime of 1.0 over 0.7 to 1.0.
    ps->startSpeed = MinMax(speed * 0.6f, speed);
    ps->startLifetime = MinMax(lifetime * 0.7f, lifetime);
    ps->startSize = MinMax(0.15f, 0.25f);
    ps->shape = ParticleSystem::Shape::Cone;
    ps->radius = 0.2f;
    ps->sortingOrder = kOrderGlyph;
    return ps;
}

// --- items -----------------------------------------------------------------------------------

struct ItemLook {
    // Name of a sprite in the items atlas, drawn at the bottom of the item.
    const char* fill;
    const char* outline;  // may be null
    // Says whether the fill takes the item's colour. When false, BuildItem ignores the requested
    // colour and uses White.
    bool tinted;
};

// Tinted kinds come as two sprites, so that the colour touches the fill and leaves the outline or
// glass alone. The switch has no default label, which lets a compiler with switch warnings point
// out a newly added kind.
ItemLook LookOf(FloorItem kind) {
    switch (kind) {
        case FloorItem::Bucket:
            return {"bucket_empty", nullptr, false};
        case FloorItem::WateringCan:
            return {"watering_can_lv0_empty", nullptr, false};
        case FloorItem::FlaskSmall:
            return {"flask_small_empty", nullptr, false};
        case FloorItem::FlaskHuge:
            return {"flask_huge_empty", nullptr, false};
        case FloorItem::PotionSmall:
            return {"potion_small_fill", "potion_small_glass", true};
        case FloorItem::PotionHuge:
            return {"potion_huge_fill", "potion_huge_glass", true};
        case FloorItem::Herb:
            return {"herb_fill", "herb_outline", true};
        case FloorItem::Dust:
            return {"dust_fill", "dust_outline", true};
        case FloorItem::Coal:
            return {"coal", nullptr, false};
        case FloorItem::Candy:
            return {"candy_fill", "candy_outline", true};
    }
    return {"coal", nullptr, false};
}

// Several kinds share a type. Small and huge flasks or potions are told apart by ItemSize, and a
// watering can counts as an empty bucket that also carries a WateringCanController.
ITEMTYPE TypeOf(FloorItem kind) {
    switch (kind) {
        case FloorItem::Bucket:
        case FloorItem::WateringCan:
            return ITEMTYPE::BucketEmpty;
        case FloorItem::FlaskSmall:
        case FloorItem::FlaskHuge:
            return ITEMTYPE::FlaskEmpty;
        case FloorItem::PotionSmall:
        case FloorItem::PotionHuge:
            return ITEMTYPE::Potion;
        case FloorItem::Herb:
            return ITEMTYPE::Herb;
        case FloorItem::Dust:
            return ITEMTYPE::Dust;
        case FloorItem::Coal:
            return ITEMTYPE::Coal;
        case FloorItem::Candy:
            return ITEMTYPE::Candy;
    }
    return ITEMTYPE::Herb;
}

// The name tells sizes apart but not colours, so a red and a blue herb are both called "Herb".
const char* ItemName(FloorItem kind) {
    switch (kind) {
        case FloorItem::Bucket:
            return "Bucket";
        case FloorItem::WateringCan:
            return "WateringCan";
        case FloorItem::FlaskSmall:
            return "FlaskSmall";
        case FloorItem::FlaskHuge:
            return "FlaskHuge";
        case FloorItem::PotionSmall:
            return "PotionSmall";
        case FloorItem::PotionHuge:
            return "PotionHuge";
        case FloorItem::Herb:
            return "Herb";
        case FloorItem::Dust:
            return "Dust";
        case FloorItem::Coal:
            return "Coal";
        case FloorItem::Candy:
            return "Candy";
    }
    return "Item";
}

// The root holds the body, collider and ItemInfo, while the pictures are children. A red
// PotionHuge, for instance, gets potion_huge_fill at order 20 and potion_huge_glass at 21, type
// Potion, size Large and colour Red, with its fill registered for recolouring.
void BuildItem(GameObject& root, FloorItem kind, ColorType colour) {
    root.tag = ShopFloorTags::Item;
    root.layer = FloorLayers::Item;
    ItemLook look = LookOf(kind);
    GameObject* sprite = Child(root, "Sprite");
    auto* fill = AddSprite(sprite, ItemSprite(look.fill), kOrderItem);
    if (look.outline)
        AddSprite(Child(root, "Outline"), ItemSprite(look.outline), kOrderItemOverlay);
    // The glyph sits to the side of the item at three quarters of the size, so it marks the item
    // without covering it.
    GameObject* glyph = Child(root, "Glyph", Vector3(0.3f, 0.0f, -0.25f));
    glyph->transform()->set_localScale(Vector3(0.75f, 0.75f, 0.75f));
    auto* glyphView = AddSprite(glyph, nullptr, kOrderGlyph);
    // There is no sprite yet. The view is passed to ItemInfo below, which can then give it one and
    // turn it on.
    glyphView->set_enabled(false);

    auto* body = root.AddComponent<Rigidbody>();
    // A kinematic body is not moved by gravity or collisions, so an item stays where it is put.
    body->isKinematic = true;
    AddBox(&root, Vector3(0.6f, 0.6f, 0.6f), false);

    auto* info = root.AddComponent<ItemInfo>();
    info->ItemType = TypeOf(kind);
    // Only the huge flask and the huge potion are Large; the bucket and the watering can count as
    // Small.
    info->ItemSize = kind == FloorItem::FlaskHuge || kind == FloorItem::PotionHuge
                         ? ITEMSIZE::Large
                         : ITEMSIZE::Small;
    // Untinted art keeps its own colours under the exact white of the White type.
    info->ItemColorType = look.tinted ? colour : ColorType::White;
    // Bucket and can are untinted but still register their view, because their picture switches
    // between empty and full. For the other untinted kinds, flasks and coal, the view stays unset.
    if (look.tinted || kind == FloorItem::Bucket || kind == FloorItem::WateringCan) {
        info->ItemSpriteView = fill;
    }
    info->ColorGlyphView = glyphView;
    if (kind == FloorItem::Bucket) {
        // Empty comes first and full second; the watering can's pair below keeps the same order.
        info->ItemSprites = {ItemSprite("bucket_empty"), ItemSprite("bucket_full")};
    }
    if (kind == FloorItem::WateringCan) {
        auto* can = root.AddComponent<WateringCanController>();
        // The can controller and ItemInfo point at the same renderer, so a picture set by one
        // replaces the other's.
        can->CanSpriteView = fill;
        // Both lists are filled in step, so the index is the level: entry 2 holds
        // watering_can_lv2_empty and watering_can_lv2_full.
        for (int level = 0; level <= 3; ++level) {
            std::string base = "watering_can_lv" + std::to_string(level);
            can->SpritesEmpty.push_back(ItemSprite(base + "_empty"));
            can->SpritesFull.push_back(ItemSprite(base + "_full"));
        }
        // ItemInfo starts with the level 0 pair, which matches the sprite from LookOf. It is a
        // separate list, so a change of level has to update it too.
        info->ItemSprites = {can->SpritesEmpty[0], can->SpritesFull[0]};
    }
}

// --- stations --------------------------------------------------------------------------------

ObjectController* BuildStation(GameObject& root, OBJECTTYPE type, const char* idleTag,
                               const std::shared_ptr<Sprite>& look) {
    root.tag = idleTag;
    // With a null look the root gets no renderer and ObjectSpriteRender starts out null. The
    // furnace and the colour inverter use this and assign the renderer of a child instead.
    SpriteRenderer* sr = look ? AddSprite(&root, look, kOrderStation) : nullptr;
    // Slightly smaller than a cell: two stations one unit apart keep a gap of 0.04 between their
    // solid boxes.
    AddBox(&root, Vector3(0.96f, 1.0f, 0.96f), false);
    // A second box on the same object, this one a trigger. It lies inside the solid box, 0.08 in
    // from each side.
    AddBox(&root, Vector3(0.8f, 1.0f, 0.8f), true);
    auto* station = root.AddComponent<ObjectController>();
    station->ObjectType = type;
    station->ObjectSpriteRender = sr;
    return station;
}

// Makes the bar as a child of the station and returns it for ProgressSlider. One call serves one
// controller, so the brewing stand attaches its bar to the flask holder and not to the root.
FloorProgressBar* AddBar(GameObject& station) {
    GameObject* barGo = Child(station, "ProgressBar");
    auto* bar = barGo->AddComponent<FloorProgressBar>();
    // Below the station, over the cell in front of it, so the product on top stays in view.
    WorldProgressBar* view = WorldProgressBar::Create(
        barGo->transform(), Vector3(0.0f, 0.2f, -0.62f), Vector2(34.0f, 8.0f));
    view->SetSprites(UiSprite("ui_bar_back"), UiSprite("ui_bar_fill"));
    bar->View = view;
    // Hidden once it is fully set up; it appears when the object is activated.
    barGo->SetActive(false);
    return bar;
}

// A child object shown while the station works: a busy look over the idle one and an effect.
GameObject* BusyLook(GameObject& station, const std::string& sprite) {
    // Drawn one step above the idle sprite, so showing it covers the idle look without anyone
    // having to hide that.
    GameObject* go = Child(station, "BusyLook");
    AddSprite(go, StationSprite(sprite), kOrderStationOverlay);
    go->SetActive(false);
    return go;
}

// Returns the object and not the particle system, because the ObjectItems slots hold objects. It
// starts inactive with its particles waiting, so showing it and playing it are separate steps.
GameObject* Effect(GameObject& station, const std::string& name, const std::string& sprite,
                   Color colour, float rate, float speed, float lifetime) {
    GameObject* go = Child(station, name, Vector3(0.0f, 0.1f, 0.3f));
    AddEffect(go, sprite, colour, rate, speed, lifetime);
    go->SetActive(false);
    return go;
}

// Both sizes are the same station type. Only the prefab in slot 0 decides which flask the box
// gives.
void BuildFlaskBox(GameObject& root, bool huge) {
    auto* box = BuildStation(root, OBJECTTYPE::FlaskBox, ShopFloorTags::Solid,
                             StationSprite("station_flask_box"));
    box->ObjectItems = {{nullptr, ItemPrefab(huge ? FloorItem::FlaskHuge : FloorItem::FlaskSmall)}};
    if (huge) {
        // The big flasks' box shows one on its lid.
        GameObject* sample = Child(root, "Sample", Vector3(0.0f, 0.1f, 0.2f));
        // Just a picture: without a collider or ItemInfo it is no item that could be picked up.
        AddSprite(sample, ItemSprite("flask_huge_empty"), kOrderStationOverlay);
    }
}

}  // namespace

// The colour matters only for tinted kinds: asking for a red bucket still gives ColorType::White.
Prefab ItemPrefab(FloorItem kind, ColorType colour) {
    return Prefab(ItemName(kind),
                  [kind, colour](GameObject& root) { BuildItem(root, kind, colour); });
}

// Waste is decoration on the floor: it gets no collider, tag or ItemInfo, only its sprites and the
// fade.
Prefab WastePrefab(FloorWaste kind) {
    return Prefab("Waste", [kind](GameObject& root) {
        // The starting values are those of glass, which has no outline, so its case has nothing to
        // change.
        const char* fill = "waste_glass";
        const char* outline = nullptr;
        switch (kind) {
            case FloorWaste::Glass:
                break;
            case FloorWaste::Fluid:
                fill = "waste_fluid_fill", outline = "waste_fluid_outline";
                break;
            case FloorWaste::Dust:
                fill = "waste_dust_fill", outline = "waste_dust_outline";
                break;
            case FloorWaste::Fruit:
                fill = "waste_fruit_fill", outline = "waste_fruit_outline";
                break;
        }
        // Order 19 puts waste above the stations and their overlays but under any item lying on
        // it.
        auto* sr = AddSprite(&root, ItemSprite(fill), kOrderItem - 1);
        if (outline) AddSprite(Child(root, "Outline"), ItemSprite(outline), kOrderItem - 1);
        root.AddComponent<ItemFadeOut>()->rend = sr;
    });
}

// The well needs no item slots, progress bar or busy look; its type alone tells the controller
// what it is.
Prefab WellPrefab() {
    return Prefab("Well", [](GameObject& root) {
        BuildStation(root, OBJECTTYPE::Well, ShopFloorTags::Solid, StationSprite("station_well"));
    });
}

Prefab PlantPrefab(ColorType colour) {
    return Prefab("Plant", [colour](GameObject& root) {
        auto* plant = BuildStation(root, OBJECTTYPE::Plant, ShopFloorTags::Solid,
                                   StationSprite("station_plant_empty_fill"));
        // The colour is used twice: the controller keeps it for the plant, and the herb prefab in
        // slot 0 gets the same one, so plant and harvest match.
        plant->ObjectColorType = colour;
        GameObject* outline = Child(root, "Outline");
        auto* outlineView =
            AddSprite(outline, StationSprite("station_plant_empty_outline"), kOrderStationOverlay);
        GameObject* growth = Effect(root, "GrowthEffect", "fx_leaf", Color(0.6f, 0.9f, 0.5f, 1.0f),
                                    4.0f, 0.6f, 0.8f);
        // Slot 0 is the product and slot 1 the effect object, the same split as in the mortar.
        plant->ObjectItems = {{nullptr, ItemPrefab(FloorItem::Herb, colour)}, {growth, {}}};
        plant->ProgressSlider = AddBar(root);
        auto* look = root.AddComponent<PlantGrowthLook>();
        // The look drives the two renderers made above: the root's own for the fill and the
        // child's for the outline.
        look->Fill = plant->ObjectSpriteRender;
        look->Outline = outlineView;
        // Stages are listed in order of growth, and both lists grow together, so one index selects
        // a matching fill and outline. Entry 0 is the empty look the plant starts with.
        for (const char* stage : {"empty", "grow1", "grow2", "grow3"}) {
            std::string base = std::string("station_plant_") + stage;
            look->FillStages.push_back(StationSprite(base + "_fill"));
            look->OutlineStages.push_back(StationSprite(base + "_outline"));
        }
    });
}

Prefab MortarPrefab() {
    return Prefab("MortarAndPestle", [](GameObject& root) {
        auto* mortar = BuildStation(root, OBJECTTYPE::MortarAndPestle, ShopFloorTags::Untagged,
                                    StationSprite("station_mortar_idle"));
        GameObject* grinding = BusyLook(root, "station_mortar_busy");
        // The puffs hang under the busy look, so hiding that one object hides them too and they
        // need no slot of their own.
        ParticleSystem* puffs = AddEffect(Child(*grinding, "Puffs", Vector3(0, 0.1f, 0.3f)),
                                          "fx_dust_puff1", Color::white(), 4.0f, 0.9f, 0.5f);
        // Replaces the general size from AddEffect with smaller puffs, thrown out in a wide cone.
        puffs->startSize = MinMax(0.08f, 0.14f);
        puffs->coneAngle = 60.0f;
        mortar->ObjectItems = {{nullptr, ItemPrefab(FloorItem::Dust)}, {grinding, {}}};
        mortar->ProgressSlider = AddBar(root);
    });
}

Prefab FurnacePrefab() {
    return Prefab("Furnace", [](GameObject& root) {
        // The root gets no sprite because the idle look must be able to disappear on its own.
        // Hiding the root instead would take the fire, the bar and the controller with it.
        auto* furnace = BuildStation(root, OBJECTTYPE::Furnace, ShopFloorTags::Untagged, nullptr);
        GameObject* idle = Child(root, "IdleLook");
        // Fills in what BuildStation left null, so code that uses ObjectSpriteRender finds the
        // idle picture.
        furnace->ObjectSpriteRender =
            AddSprite(idle, StationSprite("station_furnace_idle"), kOrderStation);
        GameObject* fire = Effect(root, "Fire", "fx_smoke1", Color::white(), 5.0f, 0.8f, 1.0f);
        GameObject* busy = BusyLook(root, "station_furnace_busy");
        GameObject* flames =
            Effect(root, "Flames", "fx_fire1", Color(1.0f, 0.7f, 0.3f, 1.0f), 8.0f, 0.5f, 0.5f);
        // Slots: 0 the coal it produces, 1 fire, 2 busy look, 3 flames, 4 idle look. The colour
        // inverter also keeps its busy look in 2 and its idle look in 4.
        furnace->ObjectItems = {{nullptr, ItemPrefab(FloorItem::Coal)},
                                {fire, {}},
                                {busy, {}},
                                {flames, {}},
                                {idle, {}}};
        furnace->ProgressSlider = AddBar(root);
    });
}

Prefab ColorInverterPrefab() {
    return Prefab("ColorInverter", [](GameObject& root) {
        auto* inverter =
            BuildStation(root, OBJECTTYPE::ColorInverter, ShopFloorTags::Untagged, nullptr);
        GameObject* idle = Child(root, "IdleLook");
        inverter->ObjectSpriteRender =
            AddSprite(idle, StationSprite("station_color_inverter_idle"), kOrderStation);
        GameObject* lighten =
            Effect(root, "Lightening", "fx_sparkle1", Color::white(), 8.0f, 0.6f, 0.7f);
        GameObject* busy = BusyLook(root, "station_color_inverter_busy");
        GameObject* glow =
            Effect(root, "Glow", "fx_mote", Color(0.8f, 0.9f, 1.0f, 1.0f), 5.0f, 0.3f, 1.0f);
        GameObject* darken =
            Effect(root, "Darkening", "fx_smoke1", Color(0.3f, 0.3f, 0.3f, 1.0f), 6.0f, 0.6f, 0.9f);
        // The products are spread out: small potion in 0, coal in 5 and huge potion in 6. The two
        // opposite effects are in 1 for lightening and 7 for darkening, so a new entry belongs at
        // the end, where it shifts none of these.
        inverter->ObjectItems = {{nullptr, ItemPrefab(FloorItem::PotionSmall, ColorType::White)},
                                 {lighten, {}},
                                 {busy, {}},
                                 {glow, {}},
                                 {idle, {}},
                                 {nullptr, ItemPrefab(FloorItem::Coal)},
                                 {nullptr, ItemPrefab(FloorItem::PotionHuge, ColorType::White)},
                                 {darken, {}}};
        inverter->ProgressSlider = AddBar(root);
    });
}

Prefab CandyMakerPrefab() {
    return Prefab("CandyMaker", [](GameObject& root) {
        auto* maker = BuildStation(root, OBJECTTYPE::CandyMaker, ShopFloorTags::Untagged,
                                   StationSprite("station_candy_maker_idle"));
        GameObject* busy = BusyLook(root, "station_candy_maker_busy");
        // The sparkles have no slot through which the controller could reach them directly, so
        // they are set to start by themselves along with the busy look that contains them.
        AddEffect(Child(*busy, "Sparkles", Vector3(0, 0.1f, 0.3f)), "fx_sparkle2", Color::white(),
                  6.0f, 0.5f, 0.6f)
            ->playOnAwake = true;
        // Slot 0 is deliberately blank. It keeps the busy look in slot 1, as in the mortar, and
        // puts the red, yellow and blue candy in 2, 3 and 4.
        maker->ObjectItems = {{nullptr, {}},
                              {busy, {}},
                              {nullptr, ItemPrefab(FloorItem::Candy, ColorType::Red)},
                              {nullptr, ItemPrefab(FloorItem::Candy, ColorType::Yellow)},
                              {nullptr, ItemPrefab(FloorItem::Candy, ColorType::Blue)}};
        maker->ProgressSlider = AddBar(root);
    });
}

Prefab BrewingStandPrefab() {
    return Prefab("BrewingStand", [](GameObject& root) {
        // The stand is three cells wide, with a separate controller on each part; the root itself
        // has neither sprite nor controller.
        GameObject* tankGo = Child(root, "WaterTank", Vector3(0, 0, 0));
        GameObject* dustGo = Child(root, "DustTank", Vector3(1, 0, 0));
        GameObject* holderGo = Child(root, "FlaskHolder", Vector3(2, 0, 0));
        // Shares the holder's cell. It starts inactive at the end of this function, so at first
        // only the holder is seen and touched there.
        GameObject* returnGo = Child(root, "FlaskReturn", Vector3(2, 0, 0));

        auto* tank = BuildStation(*tankGo, OBJECTTYPE::BrewingStandWaterTank, ShopFloorTags::Solid,
                                  StationSprite("station_water_tank_empty"));
        auto* dust = BuildStation(*dustGo, OBJECTTYPE::BrewingStandDustTank, ShopFloorTags::Solid,
                                  StationSprite("station_dust_tank_empty"));
        auto* holder =
            BuildStation(*holderGo, OBJECTTYPE::BrewingStandFlaskHolder, ShopFloorTags::Solid,
                         StationSprite("station_flask_holder_empty"));
        auto* flaskReturn = BuildStation(*returnGo, OBJECTTYPE::FlaskBox, ShopFloorTags::Solid,
                                         StationSprite("station_flask_return"));
        // The parts in fixed order: water tank, dust tank, flask holder. The loop further down
        // copies them into slots 4, 5 and 6 of each part.
        const std::vector<ObjectItem> stand = {{tankGo, {}}, {dustGo, {}}, {holderGo, {}}};

        GameObject* splash = Effect(*tankGo, "Splash", "fx_splash1", Color(0.6f, 0.8f, 1.0f, 1.0f),
                                    6.0f, 0.7f, 0.6f);
        GameObject* full = BusyLook(*tankGo, "station_water_tank_full");
        GameObject* bubbles = Effect(*tankGo, "Bubbles", "fx_bubble1",
                                     Color(0.8f, 0.9f, 1.0f, 1.0f), 2.0f, 0.3f, 1.2f);
        // Exactly four entries, so the shared slots follow directly. Slot 0 is blank because the
        // tank hands out no item.
        tank->ObjectItems = {{nullptr, {}}, {splash, {}}, {full, {}}, {bubbles, {}}};
        // Each of the three parts starts with three flags, all false.
        tank->ObjectBools = {false, false, false};

        GameObject* dustLook = Child(*dustGo, "DustLook");
        AddSprite(dustLook, StationSprite("station_dust_tank_full_fill"), kOrderStationOverlay);
        // Order 12, one above the full fill. As a child of the dust look it appears and disappears
        // together with it.
        AddSprite(Child(*dustLook, "Outline"), StationSprite("station_dust_tank_full_outline"),
                  kOrderStationOverlay + 1);
        dustLook->SetActive(false);
        dust->ObjectItems = {{nullptr, {}}, {dustLook, {}}};
        dust->ObjectBools = {false, false, false};

        GameObject* smallLook = BusyLook(*holderGo, "station_flask_holder_small");
        GameObject* hugeLook = BusyLook(*holderGo, "station_flask_holder_huge");
        // Slots 2 to 6 are placeholders that keep the later entries at 7, 8 and 9. The loop below
        // overwrites 4 to 6, while 2 and 3 stay blank.
        holder->ObjectItems = {{nullptr, ItemPrefab(FloorItem::PotionSmall)},
                               {smallLook, {}},
                               {},
                               {},
                               {},
                               {},
                               {},
                               {hugeLook, {}},
                               {nullptr, ItemPrefab(FloorItem::PotionHuge)},
                               {returnGo, {}}};
        holder->ObjectBools = {false, false, false};
        holder->ObjectInts = {0};
        holder->ProgressSlider = AddBar(*holderGo);

        // Must run after the three lists are assigned, since assigning a list replaces all its
        // slots. Afterwards every part can reach the other two through the same indices, and also
        // finds itself there: slot 4 of the tank is the tank.
        for (ObjectController* part : {tank, dust, holder}) {
            for (int i = 0; i < 3; ++i) {
                // Grows only lists that are too short. The dust tank has two entries, so the first
                // pass resizes it to 5 with blanks in 2 and 3, and the next passes to 6 and 7. The
                // holder already has ten and is never resized.
                if (part->ObjectItems.size() <= static_cast<std::size_t>(4 + i)) {
                    part->ObjectItems.resize(4 + i + 1);
                }
                part->ObjectItems[4 + i] = stand[i];
            }
        }

        flaskReturn->PlayerGetsItem = true;
        // Indices 0 and 1 both give a small flask, and 2 gives a huge one. Slot 3 leads back to
        // the holder, whose slot 9 leads here, so each can switch to the other.
        flaskReturn->ObjectItems = {{nullptr, ItemPrefab(FloorItem::FlaskSmall)},
                                    {nullptr, ItemPrefab(FloorItem::FlaskSmall)},
                                    {nullptr, ItemPrefab(FloorItem::FlaskHuge)},
                                    {holderGo, {}}};
        // Only the return is hidden; its controller and links are complete and ready for when the
        // holder's cell changes over.
        returnGo->SetActive(false);
    });
}

// The two boxes get different names, since their type would not tell them apart.
Prefab FlaskBoxPrefab(bool huge) {
    return Prefab(huge ? "FlaskBoxHuge" : "FlaskBox",
                  [huge](GameObject& root) { BuildFlaskBox(root, huge); });
}

// Like the well, it works from its type alone and has no slots to fill.
Prefab TrashPrefab() {
    return Prefab("Trash", [](GameObject& root) {
        BuildStation(root, OBJECTTYPE::Trash, ShopFloorTags::Solid, StationSprite("station_trash"));
    });
}

// A marker has no sprite, collider or tag, so it is invisible and blocks nothing. It only records
// a place, with its type and, in ObjectInts[0], its number.
Prefab MarkerPrefab(OBJECTTYPE type, int number) {
    return Prefab(std::string(ObjectTypeName(type)), [type, number](GameObject& root) {
        auto* marker = root.AddComponent<ObjectController>();
        marker->ObjectType = type;
        marker->ObjectInts = {number};
    });
}

// The sprite name arrives by reference but is captured as a copy, so the prefab may outlive the
// caller's string.
Prefab WallPrefab(const std::string& sprite) {
    return Prefab("Wall", [sprite](GameObject& root) {
        root.tag = ShopFloorTags::Solid;
        AddSprite(&root, FloorSprite(sprite), kOrderStation);
        // Fills the whole cell, so neighbouring walls leave no gap, and stands twice as high as a
        // counter.
        AddBox(&root, Vector3(1.0f, 2.0f, 1.0f), false);
    });
}

// Tagged and drawn like a wall, but only one unit high.
Prefab CounterPrefab(const std::string& sprite) {
    return Prefab("Counter", [sprite](GameObject& root) {
        root.tag = ShopFloorTags::Solid;
        AddSprite(&root, FloorSprite(sprite), kOrderStation);
        AddBox(&root, Vector3(1.0f, 1.0f, 1.0f), false);
    });
}

// Only a picture: with no collider it leaves the way through open.
Prefab DoorPrefab() {
    return Prefab("Door", [](GameObject& root) {
        AddSprite(&root, FloorSprite("wall_door_open"), kOrderStation);
    });
}

// The box is a trigger, so the street can be entered and reports contact instead of blocking. It
// is drawn one step above the floor tiles.
Prefab StreetPrefab() {
    return Prefab("Street", [](GameObject& root) {
        root.tag = ShopFloorTags::GroundDestroyer;
        AddSprite(&root, FloorSprite("floor_street"), kOrderFloor + 1);
        AddBox(&root, Vector3(1.0f, 1.0f, 1.0f), true);
    });
}

Prefab CandlesPrefab() {
    return Prefab("Candles", [](GameObject& root) {
        root.tag = ShopFloorTags::Solid;
        AddSprite(&root, FloorSprite("prop_candles"), kOrderStation);
        // A little smaller than the cell, the same footprint as a solid prop.
        AddBox(&root, Vector3(0.9f, 1.0f, 0.9f), false);
        GameObject* glow = Child(root, "Glow", Vector3(0.0f, 0.1f, 0.45f));
        auto* motes = AddEffect(glow, "fx_mote", Color(1.0f, 0.85f, 0.5f, 1.0f), 2.0f, 0.2f, 1.5f);
        // No controller starts these motes, so they have to run from the beginning.
        motes->playOnAwake = true;
        motes->additive = true;
        root.AddComponent<LightSource>();
    });
}

// One flag settles three things together: a solid prop is tagged Solid, drawn at station height
// and given a collider. Otherwise it is flat decoration at order 1, under stations and items, and
// can be walked over.
Prefab PropPrefab(const std::string& sprite, bool solid) {
    return Prefab("Prop", [sprite, solid](GameObject& root) {
        root.tag = solid ? ShopFloorTags::Solid : ShopFloorTags::Untagged;
        AddSprite(&root, FloorSprite(sprite), solid ? kOrderStation : kOrderFloor + 1);
        if (solid) AddBox(&root, Vector3(0.9f, 1.0f, 0.9f), false);
    });
}
