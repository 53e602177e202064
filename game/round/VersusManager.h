#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/round/SIDE.h"

namespace engine {
class AudioClip;
class AudioSource;
class DumpWriter;
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace engine
class GamePlayManager;

// The versus day: two sides serve the same customers from the two halves of the versus shop.
// Every sale counts for the side the potion came from; the first side whose mood meter fills
// wins and the day ends at that sale.
class VersusManager : public engine::Behaviour {
public:
    engine::Ref<GamePlayManager> gameplaymanager;
    // The customers' object; the reach of every customer below it is widened so that both
    // halves can serve it.
    engine::Ref<engine::GameObject> NPC;
    engine::Ref<engine::GameObject> DefaultMap;
    engine::Ref<engine::GameObject> VersusMap;
    engine::Ref<engine::AudioSource> MusicSource;
    std::shared_ptr<engine::AudioClip> VersusMusic;
    int CustomersCountLeft = 0;
    int CustomersCountRight = 0;
    float CustomersMoodLeft = 0.0f;
    float CustomersMoodRight = 0.0f;
    engine::Ref<engine::GameObject> DefaultModeResultsList;
    engine::Ref<engine::GameObject> VersusModeResultsList;
    std::vector<engine::Ref<engine::Text>> LeftCustomersCountTexts;
    std::vector<engine::Ref<engine::Text>> RightCustomersCountTexts;
    engine::Ref<engine::Text> LeftResultsText;
    engine::Ref<engine::Text> RightResultsText;
    // The live meters' maximum is the winning score.
    engine::Ref<engine::Slider> LeftCustomersMoodSlider;
    engine::Ref<engine::Slider> RightCustomersMoodSlider;
    engine::Ref<engine::Slider> LeftCustomersMoodResultsSlider;
    engine::Ref<engine::Slider> RightCustomersMoodResultsSlider;

    // A customer's reach on a versus day: three cells wide (the customer's cell and the
    // counter cell on each side), half a cell deep.
    static constexpr float kReachWidth = 3.0f;
    static constexpr float kReachHeight = 1.0f;
    static constexpr float kReachDepth = 0.5f;

    enum class Result { Open, Left, Right, Draw };

    // The versus set-up at the start of the day: the customers' wider reach, the versus music,
    // the versus map in place of the default one, the versus results list.
    void InitVersusMode();
    // One sale worth `value` for `side`, then the refresh. Nothing once the day is decided.
    void AddVersusScore(float value, SIDE side);
    // The labels, the meters and the winner and loser texts; a full meter decides the day and
    // ends it.
    void UpdateVersusUi();

    // The side a sale counts for. `potionOffset` is the potion's horizontal offset from the
    // customer when it is taken; potions lie on whole cells, so the split is the half-cell
    // line: beyond half a cell to the left is the left side, beyond half a cell to the right
    // the right side. On the customer's own cell (blocked on the versus map) the carrier's
    // offset decides, when a player carried it in; without one the sign of the offset does.
    static SIDE SideOfSale(float potionOffset, std::optional<float> carrierOffset = std::nullopt);
    // The side of a potion a customer is about to take (its carrier, if any, still holds it).
    static SIDE SideOfPotion(const engine::Transform& customer, const engine::GameObject& potion);
    // The winner of the totals as they stand: the greater mood sum, a draw when equal.
    static Result Compare(float moodLeft, float moodRight);

    // The day's outcome: latched at the sale that filled a meter, else the totals.
    Result Outcome() const;
    bool Decided() const { return _decided != Result::Open; }
    // "left", "right" or "draw".
    static const char* ResultName(Result result);

    void DumpFields(engine::DumpWriter& out) const override;

private:
    Result _decided = Result::Open;
    bool MeterFull(const engine::Ref<engine::Slider>& meter, float value) const;
};
