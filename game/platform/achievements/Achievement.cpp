/*
 * Joins the store identifier and the game's number into one label.
 */
#include "game/platform/achievements/Achievement.h"

namespace Tarnwick::Platform::Achievements {

std::string Achievement::ToString() const {
    return StringId + "(" + std::to_string(IndexId) + ")";
}

}  // namespace Tarnwick::Platform::Achievements
