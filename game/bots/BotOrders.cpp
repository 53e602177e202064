/*
 * Matches a finished potion to a waiting customer by colour, size and remaining patience.
 */
#include "game/bots/BotOrders.h"

bool SizeAnswers(bool hugeWish, ITEMSIZE size) {
    return hugeWish ? size != ITEMSIZE::Small : size == ITEMSIZE::Small;
}

int OrderFor(const std::vector<BotOrder>& orders, ColorType colour, ITEMSIZE size,
             const std::function<bool(int key)>& open) {
    int best = -1;
    for (size_t i = 0; i < orders.size(); ++i) {
        const BotOrder& o = orders[i];
        if (o.wish != colour || !SizeAnswers(o.huge, size) || (open && !open(o.key))) continue;
        // The strict comparison keeps the earlier order on a tie: with patience 12, 8 and 8, index
        // 1 wins.
        if (best < 0 || o.patienceLeft < orders[static_cast<size_t>(best)].patienceLeft) {
            best = static_cast<int>(i);
        }
    }
    return best;
}
