#include "game/shopfloor/ShopWaste.h"

ShopWaste ShopWaste::Find() {
    return {};
}
