#pragma once

#include <cstdint>
#include <string_view>

// What a carried thing is. Only buckets and watering cans change their type (empty <-> full).
enum class ITEMTYPE : std::int32_t {
    FlaskEmpty = 0,   // from a flask box; goes into the brewing stand's flask holder
    Potion = 1,       // from the brewing stand or the colour inverter; sold to customers
    BucketEmpty = 2,  // bucket or watering can; filled at the well
    BucketFull = 3,   // waters a plant, fills the water tank, chases a thief
    Herb = 4,         // grown by a plant
    Dust = 5,         // ground herb; fills the dust tank
    Coal = 6,         // burnt herb; darkens a potion
    Candy = 7,        // from the candy maker
};

// The member's name as written above ("Potion"); empty for a value outside the list.
std::string_view ItemTypeName(ITEMTYPE type);
