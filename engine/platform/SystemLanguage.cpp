/*
 * Finds the user's language from locale names and gives languages printable names.
 * SystemLanguageFromEnvironment picks the variables to read and passes their text to
 * SystemLanguageFromLocale, which cuts it down to a language code and looks that up in kCodes. A
 * new language needs an enum value, a name at the same place in kNames and at least one code.
 */
#include "engine/platform/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

struct Code {
    const char* code;
    SystemLanguage language;
};

// ISO 639-1 codes (and the old ones glibc still knows).
constexpr Code kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

// Indexed by the enum's value, so the order must match SystemLanguage exactly.
constexpr const char* kNames[] = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",   "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",   "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic", "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian", "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian", "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "Unknown",
};
// Catches a missing or extra name, but not two that are swapped. Unknown must stay the last enum
// value for the count to work.
static_assert(std::size(kNames) == static_cast<size_t>(SystemLanguage::Unknown) + 1);

// An unset variable and an empty one both come back as "".
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
    // A negative value turns into a huge index here, so the one bound check below covers both
    // ends.
    auto i = static_cast<size_t>(language);
    return i < std::size(kNames) ? kNames[i] : "Unknown";
}

SystemLanguage SystemLanguageFromLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        // The code ends at the territory, encoding or modifier: "pt-BR" gives "pt", and "C" gives
        // "c", which matches nothing.
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const Code& c : kCodes) {
        if (code == c.code) return c.language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguageFromEnvironment() {
    const std::string list = Env("LANGUAGE");
    size_t start = 0;
    // A list ending in a colon, such as "xx:", leads to start == size; substr still allows that
    // and gives an empty entry, which is Unknown.
    while (start <= list.size() && !list.empty()) {
        size_t colon = list.find(':', start);
        std::string entry = list.substr(start, colon == std::string::npos ? colon : colon - start);
        SystemLanguage l = SystemLanguageFromLocale(entry);
        // Unknown entries are passed over: "xx:de" gives German.
        if (l != SystemLanguage::Unknown) return l;
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string v = Env(name);
        // The first variable that isn't empty decides, even when its language is Unknown: with
        // LC_ALL=C, a German LANG is not looked at.
        if (!v.empty()) return SystemLanguageFromLocale(v);
    }
    return SystemLanguage::Unknown;
}

}  // namespace engine
