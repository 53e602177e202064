/*
 * Runs the shop's stations and floor markers through one component that switches on ObjectType.
 * Work comes in two ways: an item entering the trigger passes through ArrivalRoutine and
 * HandleArrival to a Run method, while a player's use goes through ActivateObject. Both lead to
 * StartProgressBar, whose coroutine fills the bar, makes the product and calls EndOfProcess to
 * reset looks and flags. The timed runs check IsProcessing first, so a busy station starts no
 * second one. A brewing stand is three controllers linked through ObjectItems 4 to 6; each keeps
 * its own readiness flag, and the flask holder carries the run.
 */
#include "game/shopfloor/ObjectController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/DumpWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ColorManager.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/npc/CustomerManager.h"
#include "game/presentation/AudioManager.h"
#include "game/round/TutorialCaller.h"
#include "game/round/TutorialManager.h"
#include "game/shopfloor/ChestController.h"
#include "game/shopfloor/DecorationEffect.h"
#include "game/shopfloor/FloorProgressBar.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/PopUpAnimation.h"
#include "game/shopfloor/ShopFloorTags.h"
#include "game/shopfloor/StationRunLength.h"
#include "game/shopfloor/UnlockableObject.h"

using namespace engine;

namespace {

constexpr Vector3 kProductOffset(0.0f, 0.0f, 0.25f);

// ObjectItems differs in length from station to station, so a slot past the end reads as null and
// the helpers built on this do nothing for it.
GameObject* ItemObject(const std::vector<ObjectItem>& items, std::size_t i) {
    return i < items.size() ? items[i].Object.get() : nullptr;
}

void SetShown(const std::vector<ObjectItem>& items, std::size_t i, bool on) {
    if (GameObject* go = ItemObject(items, i)) go->SetActive(on);
}

// A null tint leaves the particle systems with their own colours.
void PlayParticles(GameObject* go, const Color* tint) {
    if (!go) return;
    for (auto* ps : go->GetComponentsInChildren<ParticleSystem>(true)) {
        if (tint) {
            ps->startColor = *tint;
            ps->startColorAlt = *tint;
        }
        ps->Play();
    }
}

void StopParticles(GameObject* go) {
    if (!go) return;
    for (auto* ps : go->GetComponentsInChildren<ParticleSystem>(true)) ps->Stop();
}

void TintSprite(GameObject* go, const Color& c) {
    if (!go) return;
    if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->color = c;
}

bool IsOpaqueWhite(const Color& c) {
    return c == Color(1, 1, 1, 1);
}

ObjectController* LinkedStation(const std::vector<ObjectItem>& items, std::size_t i) {
    GameObject* go = ItemObject(items, i);
    return go ? go->GetComponent<ObjectController>() : nullptr;
}

bool Flag(const std::vector<bool>& flags, std::size_t i) {
    return i < flags.size() && flags[i];
}

// Writing past the end grows the list with false, matching what Flag reads there: setting index 2
// of an empty list gives {false, false, true}.
void SetFlag(std::vector<bool>& flags, std::size_t i, bool on) {
    if (flags.size() <= i) flags.resize(i + 1, false);
    flags[i] = on;
}

int IntAt(const std::vector<int>& ints, std::size_t i) {
    return i < ints.size() ? ints[i] : 0;
}

void SetInt(std::vector<int>& ints, std::size_t i, int v) {
    if (ints.size() <= i) ints.resize(i + 1, 0);
    ints[i] = v;
}

void EnableTutorialCaller(GameObject* go) {
    if (!go) return;
    if (auto* tutorial = go->GetComponent<TutorialCaller>()) tutorial->set_enabled(true);
}

}  // namespace

void ObjectController::Awake() {
    switch (ObjectType) {
        case OBJECTTYPE::SpawnPointPlayer:
        case OBJECTTYPE::SpawnPointCustomer:
        case OBJECTTYPE::TargetPointCustomer:
            PlaceMarker();
            break;
        default:
            break;
    }
}

// ObjectInts[0] is a number counted from one: on a player marker 2 picks kPlayers[1], "Player2". A
// missing entry reads as 0 and, like a number out of range, moves nothing. The marker is destroyed
// in either case.
void ObjectController::PlaceMarker() {
    int m = IntAt(ObjectInts, 0);
    const char* target = nullptr;
    if (ObjectType == OBJECTTYPE::SpawnPointPlayer) {
        static const char* kPlayers[] = {"Player", "Player2", "Player3", "Player4"};
        if (m >= 1 && m <= 4) target = kPlayers[m - 1];
    } else if (ObjectType == OBJECTTYPE::SpawnPointCustomer) {
        if (m == 1) target = "NPC0";
    } else {
        static const char* kDests[] = {"Dest0", "Dest1", "Dest2"};
        if (m >= 1 && m <= 3) target = kDests[m - 1];
    }
    if (target) {
        if (GameObject* go = GameObject::Find(target, true)) {
            go->transform()->set_position(transform()->position());
            if (ObjectType == OBJECTTYPE::SpawnPointCustomer) MakeCustomerStartPoint(go);
        }
    }
    Destroy(gameObject());
}

void ObjectController::Start() {
    FindRoundManager();
    // With UnlockConditionValue 3, a saved 2 removes the station and a saved 3 keeps it. The early
    // return matters: without it a locked decoration would still apply its effect below.
    if (Unlockable && SaveFileManager::GetIntAtIndex(UnlockCondition) < UnlockConditionValue) {
        Destroy(gameObject());
        return;
    }
    if (Unlockable) {
        gameObject()->SetActive(true);
        DecorationEffect::Apply(ObjectType, gameplayman.get(),
                                FindObjectOfType<CustomerManager>(true));
    }
    if (!ObjectSpriteRender) ObjectSpriteRender = GetComponent<SpriteRenderer>();
    ObjectColor = ColorManager::ColorTypeToColor(ObjectColorType);
    // Only a plant shows its colour on its own sprite. For the others ObjectColor is data, passed
    // to a product that has no input to take a colour from.
    if (ObjectType == OBJECTTYPE::Plant && ObjectSpriteRender)
        ObjectSpriteRender->color = ObjectColor;
}

void ObjectController::Update() {
    if (ObjectType != OBJECTTYPE::Plant && ObjectType != OBJECTTYPE::BrewingStandFlaskHolder) {
        return;
    }
    // The flag is kept beside the Ref because a destroyed product leaves the Ref empty; the flag
    // then still tells "product gone" from "no product made".
    if (!CompareTag(ShopFloorTags::IgnorePlayerTrigger) || !_hadFlowerPotChild) return;
    GameObject* product = _flowerPotChild.get();
    Vector3 spot = transform()->position() + kProductOffset;
    // The product counts as untouched only while it is active and within 0.00001 units of where it
    // was made (the square of that is 1e-10). Any real move, such as being carried off, makes the
    // station solid again.
    bool stillThere = product && product->activeInHierarchy() &&
                      (product->transform()->position() - spot).sqrMagnitude() < 1e-10f;
    if (!stillThere) {
        gameObject()->tag = ShopFloorTags::Solid;
        _flowerPotChild = nullptr;
        _hadFlowerPotChild = false;
    }
}

void ObjectController::OnTriggerEnter(Collider* other) {
    if (!other) return;
    StartCoroutine(ArrivalRoutine(other->gameObject()));
}

// Frees the plant as Update does when its product leaves. Whichever runs first changes the tag,
// and the tag test then makes the other do nothing.
void ObjectController::OnTriggerExit(Collider* other) {
    if (!other || ObjectType != OBJECTTYPE::Plant) return;
    auto* item = other->gameObject()->GetComponentInParent<ItemInfo>();
    if (item && item->ItemType == ITEMTYPE::Herb &&
        CompareTag(ShopFloorTags::IgnorePlayerTrigger)) {
        gameObject()->tag = ShopFloorTags::Solid;
        _flowerPotChild = nullptr;
        _hadFlowerPotChild = false;
    }
}

Routine ObjectController::ArrivalRoutine(Ref<GameObject> arriving) {
    // The wait lets the rest of the frame settle, so an item that is destroyed or switched off in
    // the frame it arrived is not worked. The Ref is tested afterwards for that reason.
    co_await EndOfFrame{};
    if (!arriving || !arriving->activeInHierarchy()) co_return;
    if (auto* item = arriving->GetComponentInParent<ItemInfo>()) HandleArrival(item);
}

void ObjectController::HandleArrival(ItemInfo* item) {
    bool accepted = true;
    switch (ObjectType) {
        case OBJECTTYPE::ColorInverter:
            accepted = (item->ItemType == ITEMTYPE::Potion || item->ItemType == ITEMTYPE::Herb) &&
                       !IsOpaqueWhite(item->ItemColor);
            if (accepted) {
                // Recorded before the call because RunColorInverter chooses between its potion and
                // herb branches by this flag.
                SetFlag(ObjectBools, 0, item->ItemType == ITEMTYPE::Potion);
                RunColorInverter(item);
            }
            break;
        case OBJECTTYPE::MortarAndPestle:
            accepted = item->ItemType == ITEMTYPE::Herb;
            if (accepted) RunMortar(item);
            break;
        case OBJECTTYPE::Furnace:
            accepted = item->ItemType == ITEMTYPE::Herb;
            if (accepted) RunFurnace(item);
            break;
        // For a herb, accepted stays true even if the run refuses it, so Refuse is not called a
        // second time below.
        case OBJECTTYPE::CandyMaker:
            // A herb of the wrong colour is refused by the run itself.
            if (item->ItemType == ITEMTYPE::Herb)
                RunCandyMaker(item);
            else
                accepted = false;
            break;
        default:
            return;
    }
    // Something the station cannot work (a potion on the mortar, a white potion on the
    // inverter) may lie there, but the station says so. Its own product lying on it is no
    // news, nor is anything while it works.
    if (!accepted && !IsProcessing && item->gameObject() != _lastOutput.get()) Refuse();
}

void ObjectController::ActivateObject(PlayerController* player) {
    ActivateObject(player, HeldItemOf(player));
}

// The plant, the brewing stand parts, the flask box, the trash and the chest do their work from
// here. The mortar, candy maker and colour inverter only sound: their runs start from
// HandleArrival once the item lies in the trigger.
void ObjectController::ActivateObject(PlayerController* player, GameObject* heldItem) {
    switch (ObjectType) {
        case OBJECTTYPE::Well:
            AudioManager::PlaySound(SOUNDTYPE::Well, false, "FillBucketSound", 0.8f);
            break;
        case OBJECTTYPE::Plant:
            GrowPlant();
            AudioManager::PlaySound(SOUNDTYPE::Plant);
            break;
        case OBJECTTYPE::MortarAndPestle:
        case OBJECTTYPE::CandyMaker:
            AudioManager::PlaySound(SOUNDTYPE::MortarAndPestle, false, "MortarSound", 1.1f);
            break;
        case OBJECTTYPE::BrewingStandWaterTank:
            UseBrewingStand(nullptr);
            AudioManager::PlaySound(SOUNDTYPE::DustTank);
            TutorialManager::HideSoftTutorial(5);
            break;
        case OBJECTTYPE::BrewingStandDustTank:
            UseBrewingStand(heldItem);
            AudioManager::PlaySound(SOUNDTYPE::LayDownItem);
            TutorialManager::HideSoftTutorial(4);
            break;
        case OBJECTTYPE::BrewingStandFlaskHolder:
            UseBrewingStand(heldItem);
            AudioManager::PlaySound(SOUNDTYPE::LayDownBottle);
            TutorialManager::HideSoftTutorial(6);
            break;
        case OBJECTTYPE::FlaskBox:
            HandOutFlask(player);
            AudioManager::PlaySound(SOUNDTYPE::HoldBottle);
            TutorialManager::HideSoftTutorial(7);
            if (Unlockable) TutorialManager::HideSoftTutorial(9);
            break;
        case OBJECTTYPE::Trash:
            StartCoroutine(PopUpAnimation(transform()));
            if (heldItem) {
                // ArrivalRoutine passes over inactive objects, so an item thrown away in the frame
                // it arrived is not handled as an arrival too.
                heldItem->SetActive(false);
                Destroy(heldItem);
            }
            AudioManager::PlaySound(SOUNDTYPE::Trash);
            break;
        case OBJECTTYPE::Chest:
            if (auto* chest = GetComponent<ChestController>()) chest->Use(player, heldItem);
            AudioManager::PlaySound(SOUNDTYPE::Chest);
            break;
        case OBJECTTYPE::ColorInverter:
            AudioManager::PlaySound(SOUNDTYPE::ColorInverterStart, false, "ColorInverterStart");
            break;
        default:
            break;
    }
    // Cleared after the switch because GrowPlant and UseBrewingStand read the flag to work out
    // their run length. On the mortar and furnace it outlasts the activation, and EndOfProcess
    // clears it.
    if (ObjectType != OBJECTTYPE::MortarAndPestle && ObjectType != OBJECTTYPE::Furnace) {
        IsInfluencedBySkill = false;
    }
}

void ObjectController::Refuse() {
    AudioManager::PlaySound(SOUNDTYPE::Fail, false, {}, 0.35f);
    // A second shake started during the first would take a half-turned rotation as its home and
    // leave the station crooked.
    if (!_shaking) StartCoroutine(ShakeRoutine());
}

Routine ObjectController::ShakeRoutine() {
    // A quick wobble about the vertical axis: it reads as a shake and leaves the station (and
    // the product spot on it) where it is.
    _shaking = true;
    Transform* t = transform();
    Quaternion home = t->localRotation();
    const float angles[] = {9.0f, -9.0f, 6.0f, -6.0f, 3.0f, 0.0f};
    for (float a : angles) {
        // Each angle is applied to the stored home rotation, not added to the last one, so no
        // error builds up. Six angles held for two frames each make the shake twelve frames long.
        t->set_localRotation(home * Quaternion::Euler(0, a, 0));
        co_await NextFrame{};
        co_await NextFrame{};
    }
    t->set_localRotation(home);
    _shaking = false;
}

// --- the stations ----------------------------------------------------------------------------

void ObjectController::GrowPlant() {
    if (IsProcessing) return;
    int d = StationRunLength::Plant(IsInfluencedBySkill, GameSettings::EnableUsingSkills,
                                    SaveFileManager::GetIntAtIndex(SAVECONSTS::SHOP_SKILL_4),
                                    PlantGrowingBonus());
    // There is no input object, so the product takes the plant's own ObjectColorType and
    // ObjectColor.
    StartProgressBar(nullptr, TemplateAt(0), d, ShopFloorTags::Solid, ShopFloorTags::Solid);
    SetShown(ObjectItems, 1, true);
    PlayParticles(ItemObject(ObjectItems, 1), nullptr);
}

void ObjectController::RunMortar(ItemInfo* herb) {
    if (IsProcessing) return;
    AudioManager::PlaySound(SOUNDTYPE::MortarAndPestle);
    int d = StationRunLength::Mortar(herb->reduceMortarTime, GameSettings::EnableUsingSkills,
                                     SaveFileManager::GetIntAtIndex(SAVECONSTS::SHOP_SKILL_3));
    StartProgressBar(herb->gameObject(), TemplateAt(0), d, ShopFloorTags::Solid,
                     ShopFloorTags::Untagged);
    // Hidden, not destroyed: ProgressRoutine still needs the herb for the product's colour and
    // rotation, and destroys it when the bar is full.
    herb->gameObject()->SetActive(false);
    SetShown(ObjectItems, 1, true);
    PlayParticles(ItemObject(ObjectItems, 1), &herb->ItemColor);
    TutorialManager::HideSoftTutorial(3);
}

void ObjectController::RunFurnace(ItemInfo* herb) {
    if (IsProcessing) return;
    AudioManager::PlaySound(SOUNDTYPE::Furnace);
    int d = StationRunLength::Furnace(herb->reduceFurnaceTime, GameSettings::EnableUsingSkills,
                                      SaveFileManager::GetIntAtIndex(SAVECONSTS::SHOP_SKILL_5));
    if (herb->reduceFurnaceTime) IsInfluencedBySkill = false;
    // Blackened before the run starts, because ProgressRoutine takes both the bar's colour and the
    // product's colour from the input. A red herb thus gives a black bar and a black product.
    herb->ItemColorType = ColorType::Black;
    herb->ItemColor = ColorManager::ColorTypeToColor(ColorType::Black);
    StartProgressBar(herb->gameObject(), TemplateAt(0), d, ShopFloorTags::Solid,
                     ShopFloorTags::Untagged);
    herb->gameObject()->SetActive(false);
    SetShown(ObjectItems, 1, true);
    // Items 2 and 3 show and item 4 hides while the furnace works; EndOfProcess turns all of these
    // round.
    SetShown(ObjectItems, 2, true);
    SetShown(ObjectItems, 3, true);
    SetShown(ObjectItems, 4, false);
    PlayParticles(ItemObject(ObjectItems, 1), &herb->ItemColor);
    TutorialManager::HideSoftTutorial(8);
}

void ObjectController::RunColorInverter(ItemInfo* item) {
    if (IsProcessing) return;
    AudioManager::PlaySound(SOUNDTYPE::ColorInverterStart);
    AudioManager::PlaySound(SOUNDTYPE::Furnace);
    // The potion branch keeps effect 1 and the herb branch switches to 7. EndOfProcess hides both,
    // so it need not know which one ran.
    std::size_t effect = 1;
    if (Flag(ObjectBools, 0)) {
        // A potion becomes white and a herb, below, black; the colour is changed on the input so
        // that ProgressRoutine copies it to the product. A small potion uses template 0, any other
        // size template 6, and a herb template 5.
        item->ItemColorType = ColorType::White;
        item->ItemColor = ColorManager::ColorTypeToColor(ColorType::White);
        int d = StationRunLength::ColorInverterPotion();
        StartProgressBar(item->gameObject(), TemplateAt(item->ItemSize == ITEMSIZE::Small ? 0 : 6),
                         d, ShopFloorTags::Solid, ShopFloorTags::Untagged);
        TutorialManager::HideSoftTutorial(11);
    } else {
        int d = StationRunLength::ColorInverterHerb(
            item->reduceFurnaceTime, GameSettings::EnableUsingSkills,
            SaveFileManager::GetIntAtIndex(SAVECONSTS::SHOP_SKILL_5));
        item->ItemColorType = ColorType::Black;
        item->ItemColor = ColorManager::ColorTypeToColor(ColorType::Black);
        StartProgressBar(item->gameObject(), TemplateAt(5), d, ShopFloorTags::Solid,
                         ShopFloorTags::Untagged);
        effect = 7;
    }
    SetShown(ObjectItems, effect, true);
    PlayParticles(ItemObject(ObjectItems, effect), nullptr);
    item->gameObject()->SetActive(false);
    SetShown(ObjectItems, 2, true);
    SetShown(ObjectItems, 3, true);
    SetShown(ObjectItems, 4, false);
}

void ObjectController::RunCandyMaker(ItemInfo* herb) {
    if (IsProcessing) return;
    // 0 stands for "no candy", since the outputs sit in slots 2 to 4: a blue herb gives 4, while a
    // green one stays at 0 and is refused.
    std::size_t output = 0;
    switch (herb->ItemColorType) {
        case ColorType::Red:
            output = 2;
            break;
        case ColorType::Yellow:
            output = 3;
            break;
        case ColorType::Blue:
            output = 4;
            break;
        default:
            break;
    }
    if (output == 0) {
        // Only the three primary herbs make candy; any other herb stays where it was put.
        Refuse();
        return;
    }
    AudioManager::PlaySound(SOUNDTYPE::MortarAndPestle);
    AudioManager::PlaySound(SOUNDTYPE::CandyMaker);
    StartProgressBar(herb->gameObject(), TemplateAt(output),
                     StationRunLength::CandyMaker(CandyMakingBonus()), ShopFloorTags::Solid,
                     ShopFloorTags::Untagged);
    herb->gameObject()->SetActive(false);
    SetShown(ObjectItems, 1, true);
    PlayParticles(ItemObject(ObjectItems, 1), &herb->ItemColor);
    TutorialManager::HideSoftTutorial(10);
}

// Shared by the three parts of a stand. The first half fills the part being used and sets its
// flag: 0 on the water tank, 1 on the dust tank, 2 on the flask holder. The second half starts the
// brew once all three are set, so the parts can be filled in any order and the last one sets it
// off.
void ObjectController::UseBrewingStand(GameObject* heldItem) {
    ObjectController* T = LinkedStation(ObjectItems, 4);
    ObjectController* D = LinkedStation(ObjectItems, 5);
    ObjectController* H = LinkedStation(ObjectItems, 6);
    if (!T || !D || !H) {
        Debug::LogError("Brewing stand part '" + gameObject()->name +
                        "' is not wired to its stand");
        return;
    }
    GameObject* returnObject = ItemObject(H->ObjectItems, 9);
    ObjectController* R = returnObject ? returnObject->GetComponent<ObjectController>() : nullptr;
    ItemInfo* item = heldItem ? heldItem->GetComponent<ItemInfo>() : nullptr;

    // Read from the part in use now, so a skill shortens the brew when its flag is on the part
    // that completes the stand.
    int d = StationRunLength::Brewing(IsInfluencedBySkill, GameSettings::EnableUsingSkills,
                                      SaveFileManager::GetIntAtIndex(SAVECONSTS::SHOP_SKILL_2),
                                      FasterPotionBrewingBonus());

    if (ObjectType == OBJECTTYPE::BrewingStandFlaskHolder) {
        if (Flag(ObjectBools, 2) || !item || item->ItemType != ITEMTYPE::FlaskEmpty) {
            Refuse();
            return;
        }
        // Medium and large flasks are treated alike. The 1 kept in ObjectInts[0] later selects the
        // product template, the length of the bar and whether a second dust is mixed in.
        bool huge = item->ItemSize == ITEMSIZE::Medium || item->ItemSize == ITEMSIZE::Large;
        SetShown(ObjectItems, huge ? 7 : 1, true);
        SetInt(ObjectInts, 0, huge ? 1 : 0);
        // Slot 0 is what HandOutFlask hands out, so the return object is loaded here with the
        // template for the size just placed: slot 2 for a huge flask, slot 1 otherwise.
        if (R && R->ObjectItems.size() >= 3)
            R->ObjectItems[0].Template = R->ObjectItems[huge ? 2 : 1].Template;
        heldItem->SetActive(false);
        Destroy(heldItem);
        SetFlag(ObjectBools, 2, true);
        if (returnObject) returnObject->SetActive(true);
        SetStationLookShown(false);
    } else if (ObjectType == OBJECTTYPE::BrewingStandDustTank) {
        if (Flag(ObjectBools, 1) || !item || item->ItemType != ITEMTYPE::Dust) {
            Refuse();
            return;
        }
        GameObject* look = ItemObject(ObjectItems, 1);
        if (look) look->SetActive(true);
        TintSprite(look, item->ItemColor);
        // A huge flask fills its bar in two runs, and after the first the bar stands at about 1.
        // The second dust is then mixed with the holder's colour type; at 0 the brew is fresh and
        // the dust's colour replaces whatever the holder had before.
        bool secondRun =
            IntAt(H->ObjectInts, 0) == 1 && H->ProgressSlider && H->ProgressSlider->value() != 0.0f;
        if (secondRun) {
            H->ObjectColorType =
                ColorManager::MixColorTypes(item->ItemColorType, H->ObjectColorType);
            H->ObjectColor = ColorManager::ColorTypeToColor(H->ObjectColorType);
        } else {
            H->ObjectColorType = item->ItemColorType;
            H->ObjectColor = item->ItemColor;
        }
        heldItem->SetActive(false);
        Destroy(heldItem);
        SetFlag(ObjectBools, 1, true);
    } else if (ObjectType == OBJECTTYPE::BrewingStandWaterTank) {
        if (Flag(ObjectBools, 0)) {
            Refuse();
            return;
        }
        SetShown(ObjectItems, 1, true);
        PlayParticles(ItemObject(ObjectItems, 1), nullptr);
        SetShown(ObjectItems, 2, true);
        SetShown(ObjectItems, 3, true);
        SetFlag(ObjectBools, 0, true);
    }

    // The holder's IsProcessing is tested as well because the run takes place there, not on the
    // part in use. The flags stay set during the run, so each part refuses another filling until
    // EndOfProcess clears them.
    if (IsProcessing || H->IsProcessing || !Flag(T->ObjectBools, 0) || !Flag(D->ObjectBools, 1) ||
        !Flag(H->ObjectBools, 2)) {
        return;
    }

    // Start brewing: the holder shows again in place of its flask-return object.
    H->SetStationLookShown(true);
    if (returnObject) returnObject->SetActive(false);
    AudioManager::PlaySound(SOUNDTYPE::StartBrewing);
    int size = IntAt(H->ObjectInts, 0);
    if (size == 0 || size == 1) {
        Prefab output;
        if (size == 0) {
            if (H->ProgressSlider) H->ProgressSlider->maxValue = 1.0f;
            output = H->TemplateAt(0);
        } else {
            // Each run adds about 1 to the bar, so a huge flask normally needs a maximum of 2 and
            // two runs. With IsInfluencedBySkill2 on the part in use, one run is enough, but only
            // from an almost empty bar: at 1, after a first run, the maximum stays 2 and the
            // second run completes it.
            bool oneRun =
                IsInfluencedBySkill2 && H->ProgressSlider && H->ProgressSlider->value() <= 0.1f;
            if (H->ProgressSlider) H->ProgressSlider->maxValue = oneRun ? 1.0f : 2.0f;
            output = H->TemplateAt(8);
        }
        // Started without an input, so the product takes the holder's colour, which the dust
        // tank's branch has set.
        H->StartProgressBar(nullptr, output, d, ShopFloorTags::Solid, ShopFloorTags::Solid);
    }
    // The skill flags count for one brewing run, so they are dropped on all three parts and not
    // just on the one in use.
    for (ObjectController* part : {T, D, H}) {
        part->IsInfluencedBySkill = false;
        part->IsInfluencedBySkill2 = false;
    }
}

void ObjectController::HandOutFlask(PlayerController* player) {
    // Full hands take nothing more.
    if (HeldItemOf(player)) {
        Refuse();
        return;
    }
    StartCoroutine(PopUpAnimation(transform()));
    // Sends the product to the player in ProgressRoutine's instant branch, the only one that reads
    // this flag. The input argument there is the player's object rather than something to be used
    // up.
    PlayerGetsItem = true;
    StartProgressBar(PlayerObject(player), TemplateAt(0), 0, ShopFloorTags::Solid,
                     ShopFloorTags::Solid);
    AfterHandOver(player);
    if (ObjectItems.size() == 4) {
        // A flask-return object: give the placed flask back and restore the empty holder.
        if (ObjectController* holder = LinkedStation(ObjectItems, 3)) {
            // Both flask looks are hidden, which saves asking which size was placed. Clearing flag
            // 2 lets the holder accept a flask again.
            SetShown(holder->ObjectItems, 1, false);
            SetShown(holder->ObjectItems, 7, false);
            SetFlag(holder->ObjectBools, 2, false);
            holder->SetStationLookShown(true);
        }
        gameObject()->SetActive(false);
        // Puts the scale back to one, so the object has its full size when UseBrewingStand next
        // shows it.
        transform()->set_localScale(Vector3::one());
    }
}

void ObjectController::SetStationLookShown(bool on) {
    gameObject()->SetActive(on);
}

void ObjectController::EndOfProcess() {
    switch (ObjectType) {
        case OBJECTTYPE::Plant:
            // Update and OnTriggerExit look for this tag to notice that the product has left, and
            // then make the plant solid again.
            gameObject()->tag = ShopFloorTags::IgnorePlayerTrigger;
            break;
        case OBJECTTYPE::MortarAndPestle:
        case OBJECTTYPE::CandyMaker:
            IsInfluencedBySkill = false;
            SetShown(ObjectItems, 1, false);
            AudioManager::StopSound("MortarAndPestle_Loop");
            if (ObjectType == OBJECTTYPE::MortarAndPestle) EnableTutorialCaller(gameObject());
            break;
        case OBJECTTYPE::Furnace:
            SetShown(ObjectItems, 1, false);
            SetShown(ObjectItems, 2, false);
            SetShown(ObjectItems, 3, false);
            SetShown(ObjectItems, 4, true);
            IsInfluencedBySkill = false;
            break;
        case OBJECTTYPE::ColorInverter:
            SetShown(ObjectItems, 1, false);
            SetShown(ObjectItems, 7, false);
            SetShown(ObjectItems, 2, false);
            SetShown(ObjectItems, 3, false);
            SetShown(ObjectItems, 4, true);
            IsInfluencedBySkill = false;
            break;
        case OBJECTTYPE::BrewingStandFlaskHolder: {
            // Water and dust are used up by every run, so both tanks are emptied even when a huge
            // flask is only half done.
            if (ObjectController* T = LinkedStation(ObjectItems, 4)) {
                SetFlag(T->ObjectBools, 0, false);
                StopParticles(ItemObject(T->ObjectItems, 1));
                SetShown(T->ObjectItems, 1, false);
                SetShown(T->ObjectItems, 2, false);
                SetShown(T->ObjectItems, 3, false);
            }
            if (ObjectController* D = LinkedStation(ObjectItems, 5)) {
                SetFlag(D->ObjectBools, 1, false);
                SetShown(D->ObjectItems, 1, false);
            }
            // ProgressRoutine sets the bar to 0 only when it has finished a product. After the
            // first of two runs it stands at about 1, so the flask, its look and its size mark
            // stay for the second.
            if (!ProgressSlider || ProgressSlider->value() == 0.0f) {
                SetFlag(ObjectBools, 2, false);
                SetShown(ObjectItems, 1, false);
                SetShown(ObjectItems, 7, false);
                SetInt(ObjectInts, 0, 0);
            }
            gameObject()->tag = ShopFloorTags::IgnorePlayerTrigger;
            EnableTutorialCaller(gameObject());
            break;
        }
        default:
            break;
    }
}

// --- the progress run ------------------------------------------------------------------------

void ObjectController::StartProgressBar(GameObject* inputobject, const Prefab& outputobject,
                                        int time, const std::string& tagwhileprocess,
                                        const std::string& tagafterprocess) {
    StartCoroutine(
        ProgressRoutine(inputobject, outputobject, time, tagwhileprocess, tagafterprocess));
}

// The parameters are held by value because the coroutine outlives the call that started it,
// including temporaries such as the prefab from TemplateAt. With a ProgressSlider the run is timed
// and ends in EndOfProcess. Without one the product is made at once, and the time, the tags and
// EndOfProcess play no part.
Routine ObjectController::ProgressRoutine(Ref<GameObject> input, Prefab output, int time,
                                          std::string tagWhile, std::string tagAfter) {
    StartCoroutine(PopUpAnimation(transform()));
    IsProcessing = true;

    if (ProgressSlider) {
        FloorProgressBar* bar = ProgressSlider.get();
        // The station's own colour type is the fallback: a flask holder uses the type on its
        // linked holder, and a run with an input uses the input's.
        ColorType barColor = ObjectColorType;
        ItemInfo* inputItem = input ? input->GetComponent<ItemInfo>() : nullptr;
        if (ObjectType == OBJECTTYPE::BrewingStandFlaskHolder) {
            if (ObjectController* h = LinkedStation(ObjectItems, 6)) barColor = h->ObjectColorType;
        } else if (inputItem) {
            barColor = inputItem->ItemColorType;
        }
        bar->SetShown(true);
        bar->SetFillColor(ColorManager::ColorTypeToColor(barColor));
        gameObject()->tag = tagWhile;
        for (int step = 0; step < time; ++step) {
            // Adds to the present value instead of setting it, so a second brewing run carries on
            // from the first. With time 4 the bar goes 0.25, 0.5, 0.75, 1.0 and the routine waits
            // a second after each. With time 0 the loop is skipped and nothing is divided by zero.
            if (ProgressSlider) ProgressSlider->set_value(ProgressSlider->value() + 1.0f / time);
            co_await WaitForSeconds{1.0f};
        }
        // Fetched anew because the slider may have been destroyed during the waits.
        bar = ProgressSlider.get();
        Vector3 spot = transform()->position() + kProductOffset;
        // The margin takes up rounding, as repeated additions of 1 / time may fall just short of
        // the maximum. It still holds back a half-done huge flask: 1.0 is below 0.9 * 2 = 1.8, so
        // nothing is made and the bar keeps its value.
        if (bar && bar->value() >= 0.9f * bar->maxValue) {
            bar->SetShown(false);
            // Looked up again after the waits; if the input has gone, the product falls back on
            // the station's own colour.
            inputItem = input ? input->GetComponent<ItemInfo>() : nullptr;
            GameObject* made = nullptr;
            if (output.valid()) {
                Quaternion turn = input ? input->transform()->rotation() : Quaternion::identity();
                made = Instantiate(output, spot, turn);
                UnlockableObject::ShowInEveryMonth(made);
            }
            if (auto* info = made ? made->GetComponent<ItemInfo>() : nullptr) {
                // The Run methods have already changed the input's colour where the station does
                // so, so a plain copy gives the right product.
                if (inputItem) {
                    info->ItemColorType = inputItem->ItemColorType;
                    info->ItemColor = inputItem->ItemColor;
                } else {
                    info->ItemColorType = ObjectColorType;
                    info->ItemColor = ObjectColor;
                }
            }
            if (input) Destroy(input.get());
            // Only a product grown or brewed without an input is remembered, since Update and
            // OnTriggerExit use the record to free just these two stations.
            if (made && !input &&
                (ObjectType == OBJECTTYPE::Plant ||
                 ObjectType == OBJECTTYPE::BrewingStandFlaskHolder)) {
                _flowerPotChild = made;
                _hadFlowerPotChild = true;
            }
            // HandleArrival compares against this, so the station does not refuse its own product
            // lying on it.
            _lastOutput = made;
            // Has to come before EndOfProcess, which takes a bar at 0 as the sign that the flask
            // is used up.
            bar->set_value(0.0f);
        }
        switch (ObjectType) {
            case OBJECTTYPE::Plant:
            case OBJECTTYPE::MortarAndPestle:
            case OBJECTTYPE::Furnace:
            case OBJECTTYPE::CandyMaker:
            case OBJECTTYPE::ColorInverter:
                AudioManager::PlaySound(SOUNDTYPE::SpawnItem);
                break;
            case OBJECTTYPE::BrewingStandFlaskHolder:
                AudioManager::PlaySound(SOUNDTYPE::Bottle);
                break;
            default:
                break;
        }
        // Set before EndOfProcess, which replaces it with IgnorePlayerTrigger on a plant or flask
        // holder; the other way round, that tag would be lost.
        gameObject()->tag = tagAfter;
        EndOfProcess();
        IsProcessing = false;
        co_return;
    }

    // An instant station: the output is there at once.
    Vector3 spot = transform()->position() + kProductOffset;
    GameObject* made = output.valid() ? Instantiate(output, spot, Quaternion::identity()) : nullptr;
    UnlockableObject::ShowInEveryMonth(made);
    _lastOutput = made;
    if (made && ObjectType == OBJECTTYPE::Chest) {
        if (auto* info = made->GetComponent<ItemInfo>()) {
            info->ItemColorType = ObjectColorType;
            info->ItemColor = ObjectColor;
        }
    }
    if (made && PlayerGetsItem) {
        GiveToPlayer(input.get(), made);
        // The product may be destroyed during the short wait, so it is held in a Ref and tested
        // before it is handed over again and its box colliders are switched off.
        Ref<GameObject> handed = made;
        co_await WaitForSeconds{0.01f};
        if (handed) {
            GiveToPlayer(input.get(), handed.get());
            for (auto* box : handed->GetComponents<BoxCollider>()) box->set_enabled(false);
        }
    }
    IsProcessing = false;
}

// A slot past the end gives an empty Prefab, and ProgressRoutine checks valid() before making
// anything from it.
Prefab ObjectController::TemplateAt(std::size_t index) const {
    return index < ObjectItems.size() ? ObjectItems[index].Template : Prefab{};
}

void ObjectController::DumpFields(DumpWriter& out) const {
    out.Field("ObjectType", ObjectTypeName(ObjectType));
    out.Field("IsProcessing", IsProcessing);
    out.Field("IsInfluencedBySkill", IsInfluencedBySkill);
    out.Field("IsInfluencedBySkill2", IsInfluencedBySkill2);
    out.Field("ObjectColorType", static_cast<int>(ObjectColorType));
    // The lists are joined by hand and written raw, so flags {true, false} appear as [true,false]
    // and an empty list as [].
    std::string bools = "[";
    for (std::size_t i = 0; i < ObjectBools.size(); ++i)
        bools += std::string(i ? "," : "") + (ObjectBools[i] ? "true" : "false");
    out.Raw("ObjectBools", bools + "]");
    std::string ints = "[";
    for (std::size_t i = 0; i < ObjectInts.size(); ++i)
        ints += (i ? "," : "") + std::to_string(ObjectInts[i]);
    out.Raw("ObjectInts", ints + "]");
    // Stations without a bar leave out both progress fields instead of reporting 0.
    if (FloorProgressBar* bar = ProgressSlider.get()) {
        out.Field("progress", bar->value());
        out.Field("progressMax", bar->maxValue);
    }
}
