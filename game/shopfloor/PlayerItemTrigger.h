#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shopfloor/ITEMTYPE.h"
#include "game/shopfloor/OBJECTTYPE.h"

class ObjectController;
class PlayerController;

// One of the three trigger volumes in front of a player character (side, up, down). It keeps
// the object the player would act on: the nearest item, station or enemy inside it, except that
// a station's own product (the herb on a plant, the potion on the flask holder) wins over the
// station. The trigger is a direct child of the character and finds its player through it.
class PlayerItemTrigger : public engine::Behaviour {
public:
    // What the trigger points at, or none.
    engine::Ref<engine::GameObject> TriggerTarget;
    // The station component of the target when it was chosen; kept when the target is cleared.
    engine::Ref<ObjectController> TriggerObjectController;

    // The player this trigger belongs to (through its parent); null when it has none.
    PlayerController* Player() const;

    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // Products that win over their station whatever their distance.
    static const std::vector<std::pair<OBJECTTYPE, ITEMTYPE>>& ItemPairs() { return _itemPairs; }

private:
    inline static const std::vector<std::pair<OBJECTTYPE, ITEMTYPE>> _itemPairs = {
        {OBJECTTYPE::BrewingStandFlaskHolder, ITEMTYPE::Potion},
        {OBJECTTYPE::MortarAndPestle, ITEMTYPE::Dust},
        {OBJECTTYPE::Plant, ITEMTYPE::Herb},
        {OBJECTTYPE::Furnace, ITEMTYPE::Coal},
        {OBJECTTYPE::ColorInverter, ITEMTYPE::Potion},
        {OBJECTTYPE::Furnace, ITEMTYPE::Potion},
        {OBJECTTYPE::ColorInverter, ITEMTYPE::Coal},
        {OBJECTTYPE::CandyMaker, ITEMTYPE::Candy},
    };

    void Consider(engine::Collider* other);
    int Skin() const;
};
