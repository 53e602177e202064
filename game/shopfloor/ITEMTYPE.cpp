/*
 * Maps item types to fixed names; the views point to string literals, so they stay valid for the
 * whole run.
 */
#include "game/shopfloor/ITEMTYPE.h"

std::string_view ItemTypeName(ITEMTYPE type) {
    switch (type) {
        case ITEMTYPE::FlaskEmpty:
            return "FlaskEmpty";
        case ITEMTYPE::Potion:
            return "Potion";
        case ITEMTYPE::BucketEmpty:
            return "BucketEmpty";
        case ITEMTYPE::BucketFull:
            return "BucketFull";
        case ITEMTYPE::Herb:
            return "Herb";
        case ITEMTYPE::Dust:
            return "Dust";
        case ITEMTYPE::Coal:
            return "Coal";
        case ITEMTYPE::Candy:
            return "Candy";
    }
    // Reached by numbers cast to ITEMTYPE that match no member.
    return {};
}
