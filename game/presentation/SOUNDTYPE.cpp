/*
 * Builds the name table by turning each list entry into text, in enum order, so a sound's value
 * indexes its name.
 */
#include "game/presentation/SOUNDTYPE.h"

#include <array>

namespace {

constexpr std::array<std::string_view, kSoundTypeCount> kNames = {
#define SOUNDTYPE_NAME(name) #name,
    SOUNDTYPE_LIST(SOUNDTYPE_NAME)
#undef SOUNDTYPE_NAME
};

}  // namespace

std::string_view SoundTypeName(SOUNDTYPE type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kSoundTypeCount ? kNames[static_cast<size_t>(i)] : std::string_view{};
}
