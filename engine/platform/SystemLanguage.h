#pragma once

#include <string>

namespace engine {

// The language of the user's system, as far as the game cares to tell them apart.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown
};

// "English", "German", ...
const char* SystemLanguageName(SystemLanguage language);

// The language of a locale name such as "de_DE.UTF-8", "pt-BR", "zh_TW" or "sr@latin";
// Unknown for "C", "POSIX", an empty name or a language not in the list. Every Chinese locale
// is Chinese.
SystemLanguage SystemLanguageFromLocale(const std::string& locale);

// The language the user's environment asks for: the first known entry of LANGUAGE (a colon
// list), else the first set one of LC_ALL, LC_MESSAGES and LANG.
SystemLanguage SystemLanguageFromEnvironment();

}  // namespace engine
