/*
 * Returns the version macro, without which the build stops, plain or with "v" in front.
 */
#include "game/menus/VersionLabel.h"

#ifndef FIZZMARKET_VERSION
#error "FIZZMARKET_VERSION comes from game/CMakeLists.txt"
#endif

std::string VersionLabel::ProjectVersion() {
    return FIZZMARKET_VERSION;
}

std::string VersionLabel::Shown() {
    return "v" + ProjectVersion();
}
