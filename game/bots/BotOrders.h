#pragma once

#include <functional>
#include <vector>

#include "game/core/ColorType.h"
#include "game/shopfloor/ITEMSIZE.h"

// A waiting customer as a bot weighs it: the wish and how many seconds of patience are left.
struct BotOrder {
    int key = -1;  // the customer's instance id
    ColorType wish = ColorType::None;
    bool huge = false;
    int patienceLeft = 0;
};

// Whether a potion of `size` is taken for a wish: a small wish takes only a small potion, a
// huge wish any other size.
bool SizeAnswers(bool hugeWish, ITEMSIZE size);

// The order a potion goes to: of the customers wishing for its colour and size (and `open` to
// the bot), the one with the least patience left; the first listed of equals. -1 when none.
int OrderFor(const std::vector<BotOrder>& orders, ColorType colour, ITEMSIZE size,
             const std::function<bool(int key)>& open = nullptr);
