/*
 * Translates an alias and, where a value is given, copies the translation character by character
 * with the value in place of each placeholder. The number form turns its value into digits and
 * uses the string form.
 */
#include "game/menus/ShopText.h"

#include "game/menus/LocaManager.h"

namespace ShopText {

std::string Of(const std::string& alias) {
    return LocaManager::TranslateText(alias);
}

std::string With(const std::string& alias, const std::string& value) {
    const std::string text = Of(alias);
    std::string out;
    bool put = false;
    for (char c : text) {
        if (c == kPlaceholder) {
            out += value;
            put = true;
        } else {
            out += c;
        }
    }
    // The value is appended directly, with no space before it.
    if (!put) out += value;
    return out;
}

std::string With(const std::string& alias, int value) {
    return With(alias, std::to_string(value));
}

}  // namespace ShopText
