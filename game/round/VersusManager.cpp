/*
 * Keeps score for a day played by two sides and ends it once a mood meter is full. InitVersusMode
 * swaps the map, music, results list and customer trigger boxes; after that AddVersusScore adds
 * each sale and calls UpdateVersusUi, which refreshes the display and also takes the decision.
 * `_decided` starts as Open and is set once; from then on sales are dropped and Outcome no longer
 * follows the totals. SideOfPotion measures positions in the scene and leaves the choice to
 * SideOfSale, which works on plain offsets.
 */
#include "game/round/VersusManager.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/DumpWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/npc/CustomerController.h"
#include "game/round/GamePlayManager.h"
#include "game/shopfloor/PlayerController.h"

using engine::Color;
using engine::GameObject;
using engine::Ref;

namespace {

const Color kWinnerColor{0.0f, 0.5f, 0.0f, 1.0f};
const Color kLoserColor{1.0f, 0.0f, 0.0f, 1.0f};
const Color kDrawColor{0.55f, 0.4f, 0.0f, 1.0f};
constexpr float kHalfCell = 0.5f;

void Show(const Ref<engine::Text>& label, const char* text, const Color& color) {
    if (!label) return;
    label->set_text(text);
    label->color = color;
}

void SetMeter(const Ref<engine::Slider>& meter, float value) {
    if (meter) meter->set_value(value);
}

}  // namespace

void VersusManager::InitVersusMode() {
    if (GameObject* npc = NPC.get()) {
        int widened = 0;
        for (CustomerController* customer :
             npc->GetComponentsInChildren<CustomerController>(true)) {
            for (engine::BoxCollider* box :
                 customer->gameObject()->GetComponents<engine::BoxCollider>()) {
                // Only trigger boxes are widened; a customer's other box colliders keep their
                // size.
                if (!box->isTrigger) continue;
                box->center = engine::Vector3(0.0f, 0.0f, 0.0f);
                box->size = engine::Vector3(kReachWidth, kReachHeight, kReachDepth);
                ++widened;
            }
        }
        engine::Debug::Log("Versus: " + std::to_string(widened) + " customer reach boxes widened");
    }
    if (engine::AudioSource* music = MusicSource.get()) {
        if (VersusMusic) {
            music->set_clip(VersusMusic);
            music->Play();
        } else {
            engine::Debug::LogWarning("Versus: no versus music, the day's music plays on");
        }
    }
    // If both references name the same object it must survive, because the next line activates it.
    if (DefaultMap && DefaultMap.get() != VersusMap.get()) engine::Destroy(DefaultMap.get());
    if (VersusMap) VersusMap->SetActive(true);
    if (DefaultModeResultsList) DefaultModeResultsList->SetActive(false);
    if (VersusModeResultsList) VersusModeResultsList->SetActive(true);
    // Draws the starting state: with totals of 0 and meter maxima above 0, the counts read 0/10
    // and both results read DRAW.
    UpdateVersusUi();
}

void VersusManager::AddVersusScore(float value, SIDE side) {
    // Checked before anything is added, so counts and moods stay as the deciding sale left them.
    if (Decided()) {
        engine::Debug::Log("Versus: the day is decided, a late sale is not scored");
        return;
    }
    if (side == SIDE::Right) {
        CustomersCountRight += 1;
        CustomersMoodRight += value;
    } else {
        CustomersCountLeft += 1;
        CustomersMoodLeft += value;
    }
    UpdateVersusUi();
}

// Reaching the maximum exactly counts as full: with a maximum of 5, 4.9 is not enough and 5.0 is.
// A missing meter is never full, so it can't end the day.
bool VersusManager::MeterFull(const Ref<engine::Slider>& meter, float value) const {
    return meter && value >= meter->maxValue;
}

void VersusManager::UpdateVersusUi() {
    for (auto& label : LeftCustomersCountTexts)
        if (label) label->set_text(std::to_string(CustomersCountLeft) + "/10");
    for (auto& label : RightCustomersCountTexts)
        if (label) label->set_text(std::to_string(CustomersCountRight) + "/10");
    SetMeter(LeftCustomersMoodSlider, CustomersMoodLeft);
    SetMeter(RightCustomersMoodSlider, CustomersMoodRight);
    SetMeter(LeftCustomersMoodResultsSlider, CustomersMoodLeft);
    SetMeter(RightCustomersMoodResultsSlider, CustomersMoodRight);

    // Only the live meters are tested; the results sliders just display the same totals.
    const bool full = MeterFull(LeftCustomersMoodSlider, CustomersMoodLeft) ||
                      MeterFull(RightCustomersMoodSlider, CustomersMoodRight);
    // Runs before the texts below are chosen, so they show the latched winner. The second
    // condition keeps later refreshes from deciding or logging again.
    if (full && !Decided()) {
        _decided = Compare(CustomersMoodLeft, CustomersMoodRight);
        engine::Debug::Log(std::string("Versus: a mood meter is full, winner ") +
                           ResultName(_decided));
    }

    // Before the decision this follows the totals, so the side that is ahead already reads WINNER.
    // The default branch stands for a draw, as Outcome does not return Open.
    switch (Outcome()) {
        case Result::Left:
            Show(LeftResultsText, "WINNER", kWinnerColor);
            Show(RightResultsText, "LOSER", kLoserColor);
            break;
        case Result::Right:
            Show(LeftResultsText, "LOSER", kLoserColor);
            Show(RightResultsText, "WINNER", kWinnerColor);
            break;
        default:
            Show(LeftResultsText, "DRAW", kDrawColor);
            Show(RightResultsText, "DRAW", kDrawColor);
            break;
    }

    // Comes last so that labels, meters and result texts are up to date before the game is told to
    // end. A further direct refresh after the decision would make this call again.
    if (Decided() && gameplaymanager) gameplaymanager->ForceEndGame();
}

// An offset of -1 is left whoever carried the potion. At 0.2 the carrier decides: a carrier at
// -0.8 makes it left, no carrier makes it right. Exactly half a cell is still undecided and goes
// to the same step, where a decider of 0 counts as right.
SIDE VersusManager::SideOfSale(float potionOffset, std::optional<float> carrierOffset) {
    if (potionOffset < -kHalfCell) return SIDE::Left;
    if (potionOffset > kHalfCell) return SIDE::Right;
    const float decider = carrierOffset ? *carrierOffset : potionOffset;
    return decider < 0.0f ? SIDE::Left : SIDE::Right;
}

SIDE VersusManager::SideOfPotion(const engine::Transform& customer, const GameObject& potion) {
    const float x = customer.position().x;
    std::optional<float> carrierOffset;
    for (PlayerController* player : engine::FindObjectsOfType<PlayerController>(true)) {
        // Matches this very object by address. If no player holds it, the carrier offset stays
        // empty and the potion's own position decides.
        if (player->HoldingItem.get() == &potion)
            carrierOffset = player->transform()->position().x - x;
    }
    // Both offsets are relative to the customer: with the customer at x = 4 and the potion at 3,
    // the offset is -1, which is left.
    return SideOfSale(potion.transform()->position().x - x, carrierOffset);
}

VersusManager::Result VersusManager::Compare(float moodLeft, float moodRight) {
    if (moodLeft > moodRight) return Result::Left;
    if (moodRight > moodLeft) return Result::Right;
    return Result::Draw;
}

VersusManager::Result VersusManager::Outcome() const {
    return Decided() ? _decided : Compare(CustomersMoodLeft, CustomersMoodRight);
}

const char* VersusManager::ResultName(Result result) {
    switch (result) {
        case Result::Left:
            return "left";
        case Result::Right:
            return "right";
        default:
            return "draw";
    }
}

// The winner field names the side that is ahead even while the day is open, so it is final only
// when the decided field is true.
void VersusManager::DumpFields(engine::DumpWriter& out) const {
    out.Field("countLeft", CustomersCountLeft);
    out.Field("countRight", CustomersCountRight);
    out.Field("moodLeft", CustomersMoodLeft);
    out.Field("moodRight", CustomersMoodRight);
    out.Field("decided", Decided());
    out.Field("winner", ResultName(Outcome()));
}
