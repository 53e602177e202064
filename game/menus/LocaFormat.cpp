/*
 * Translates the alias first, then copies the text in one pass, so a "$" inside the value is not
 * replaced again: "Stage $ goal" with 3 gives "Stage 3 goal".
 */
#include "game/menus/LocaFormat.h"

#include "game/menus/LocaManager.h"

std::string LocaFormat(const std::string& alias, const std::string& value) {
    const std::string text = LocaManager::TranslateText(alias);
    std::string out;
    out.reserve(text.size() + value.size());
    for (char c : text) {
        if (c == '$') {
            out += value;
        } else {
            out += c;
        }
    }
    return out;
}

std::string LocaFormat(const std::string& alias, int value) {
    return LocaFormat(alias, std::to_string(value));
}
