#pragma once

#include <cstdint>

// A flask's size. The brewing stand takes Default and Small for a normal flask and Medium and
// Large for a huge one; customers and the colour inverter tell Small from every other size.
enum class ITEMSIZE : std::int32_t {
    Default = 0,
    Small = 1,
    Medium = 2,
    Large = 3,
};
