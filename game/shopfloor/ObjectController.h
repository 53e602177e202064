#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ColorType.h"
#include "game/core/SaveFileConstants.h"
#include "game/shopfloor/OBJECTTYPE.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine
class FloorProgressBar;
class GamePlayManager;
class ItemInfo;
class PlayerController;

// One entry of a station's wiring: a scene object (an effect, a look, a linked station) or a
// template its runs copy. Which index means what depends on the station type.
struct ObjectItem {
    engine::Ref<engine::GameObject> Object;
    engine::Prefab Template;
};

// Every fixed thing on the shop floor a player works with, and the markers that place players
// and customers: one component whose behaviour follows ObjectType. Timed stations turn an input
// into an output over whole-second runs shown on their progress bar; instant ones hand out
// their output at once.
class ObjectController : public engine::Behaviour {
public:
    OBJECTTYPE ObjectType = OBJECTTYPE::Unknown;
    std::vector<ObjectItem> ObjectItems;
    std::vector<std::string> ObjectTexts;
    // [0]: marker number, chest slot, flask size in the flask holder (0 normal, 1 huge).
    std::vector<int> ObjectInts;
    std::vector<float> ObjectFloats;
    // [0]: water tank filled, chest holds an item, colour inverter handles a potion;
    // [1]: dust tank filled; [2]: flask holder holds a flask.
    std::vector<bool> ObjectBools;
    // The output of an instant station goes straight into the activating player's hands.
    bool PlayerGetsItem = false;
    // The station's look; when unset, the object's own sprite display.
    engine::Ref<engine::SpriteRenderer> ObjectSpriteRender;
    std::vector<std::shared_ptr<engine::Sprite>> ObjectSprites;
    // Stations with a bar run timed; stations without one are instant.
    engine::Ref<FloorProgressBar> ProgressSlider;
    // Colour given to outputs made without an input (a plant's herb, the stand's potion).
    ColorType ObjectColorType = ColorType::None;
    engine::Color ObjectColor = engine::Color::white();
    bool Unlockable = false;
    SAVECONSTS UnlockCondition = SAVECONSTS::PLAYER_MONEY;
    int UnlockConditionValue = 1;
    bool IsProcessing = false;
    bool IsInfluencedBySkill = false;
    bool IsInfluencedBySkill2 = false;

    // The player's action on this station.
    void ActivateObject(PlayerController* player);
    // The same with the item the player carries given directly (the player may be absent).
    void ActivateObject(PlayerController* player, engine::GameObject* heldItem);
    // A timed (with a bar) or instant run: consumes the input (may be absent), makes a copy of
    // the output template. The first step runs inside this call.
    void StartProgressBar(engine::GameObject* inputobject, const engine::Prefab& outputobject,
                          int time, const std::string& tagwhileprocess,
                          const std::string& tagafterprocess);

    // The product now lying on a plant or flask holder, if any.
    engine::GameObject* FlowerPotChild() const { return _flowerPotChild.get(); }
    // The last object an instant run made (the flask a flask box just handed out).
    engine::GameObject* LastOutput() const { return _lastOutput.get(); }

    // A short shake and a soft sound: the station refuses what was asked of it.
    void Refuse();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void DumpFields(engine::DumpWriter& out) const override;

private:
    // Stations.
    void GrowPlant();
    void RunMortar(ItemInfo* herb);
    void RunFurnace(ItemInfo* herb);
    void RunColorInverter(ItemInfo* item);
    void RunCandyMaker(ItemInfo* herb);
    void UseBrewingStand(engine::GameObject* heldItem);
    void HandOutFlask(PlayerController* player);
    void EndOfProcess();
    void SetStationLookShown(bool on);
    engine::Prefab TemplateAt(std::size_t index) const;

    // The round manager's bonuses (0 without one).
    int PlantGrowingBonus() const;
    int FasterPotionBrewingBonus() const;
    int CandyMakingBonus() const;
    void FindRoundManager();
    // The player's side of a hand-over.
    static engine::GameObject* HeldItemOf(PlayerController* player);
    static engine::GameObject* PlayerObject(PlayerController* player);
    static void GiveToPlayer(engine::GameObject* playerObject, engine::GameObject* item);
    static void AfterHandOver(PlayerController* player);
    // The customer a customer marker places starts (and leaves) from the marker.
    void MakeCustomerStartPoint(engine::GameObject* customer);

    engine::Routine ProgressRoutine(engine::Ref<engine::GameObject> input, engine::Prefab output,
                                    int time, std::string tagWhile, std::string tagAfter);
    engine::Routine ArrivalRoutine(engine::Ref<engine::GameObject> arriving);
    engine::Routine ShakeRoutine();
    void HandleArrival(ItemInfo* item);
    void PlaceMarker();

    engine::Ref<engine::GameObject> _flowerPotChild;
    bool _hadFlowerPotChild = false;
    engine::Ref<engine::GameObject> _lastOutput;
    engine::Ref<GamePlayManager> gameplayman;
    bool _shaking = false;
};
