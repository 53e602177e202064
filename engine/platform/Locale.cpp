#include "engine/platform/Locale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace engine {

namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> name;  // tests only
    return name;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// "de_DE.UTF-8@euro" -> language "de", territory "de" (both lower case).
struct LocaleParts {
    std::string language;
    std::string territory;
};

LocaleParts Split(const std::string& name) {
    std::string_view s = name;
    s = s.substr(0, s.find_first_of(".@"));
    size_t sep = s.find_first_of("_-");
    LocaleParts p;
    p.language = Lower(s.substr(0, sep));
    if (sep != std::string_view::npos) p.territory = Lower(s.substr(sep + 1));
    return p;
}

// Languages whose locales write a decimal comma (glibc's LC_NUMERIC tables), and among them
// those that group thousands with a point; the others group with a narrow no-break space.
constexpr std::array<std::string_view, 60> kCommaLanguages = {
    "az", "be", "bg", "br",  "bs", "ca", "cs", "cv",  "da",  "de", "dsb", "el", "es", "et", "eu",
    "fi", "fo", "fr", "fur", "fy", "gl", "hr", "hsb", "ht",  "hu", "id",  "is", "it", "ka", "kk",
    "kl", "ky", "lb", "lt",  "lv", "mk", "mn", "nb",  "nds", "nl", "nn",  "no", "oc", "pl", "pt",
    "ro", "ru", "sc", "se",  "sk", "sl", "sq", "sr",  "sv",  "tg", "tr",  "tt", "uk", "vi", "wa"};
constexpr std::array<std::string_view, 33> kPointGroupLanguages = {
    "az", "be",  "ca",  "da", "de", "dsb", "el", "es", "eu", "fo", "fur",
    "fy", "hr",  "hsb", "hu", "id", "is",  "it", "ka", "kl", "lb", "lt",
    "mn", "nds", "nl",  "pt", "ro", "sc",  "se", "sl", "sq", "tr", "vi"};

template <size_t N>
bool Contains(const std::array<std::string_view, N>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Territories whose locale writes a decimal point although their language usually writes a
// comma: Switzerland and Liechtenstein (1'000.5 with a typographic apostrophe), and the
// Spanish of Mexico, Central America, the Caribbean and the United States (1,000.5).
bool SwissTerritory(const LocaleParts& p) {
    return (p.language == "de" || p.language == "it" || p.language == "fr") &&
           (p.territory == "ch" || p.territory == "li");
}
bool PointSpanish(const LocaleParts& p) {
    static constexpr std::array<std::string_view, 9> kPoint = {"do", "gt", "hn", "mx", "ni",
                                                               "pa", "pr", "sv", "us"};
    return p.language == "es" && Contains(kPoint, p.territory);
}

bool WritesDecimalComma(const LocaleParts& p) {
    return Contains(kCommaLanguages, p.language) && !SwissTerritory(p) && !PointSpanish(p);
}

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return (v && *v) ? v : nullptr;
}

}  // namespace

std::string Locale::Name() {
    if (Override()) return *Override();
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        if (const char* v = Env(var)) return v;
    }
    return "C";
}

char Locale::DecimalSeparator() {
    return DecimalSeparatorOf(Name());
}
std::string Locale::GroupSeparator() {
    return GroupSeparatorOf(Name());
}

char Locale::DecimalSeparatorOf(const std::string& localeName) {
    return WritesDecimalComma(Split(localeName)) ? ',' : '.';
}

std::string Locale::GroupSeparatorOf(const std::string& localeName) {
    LocaleParts p = Split(localeName);
    if (SwissTerritory(p)) return "\u2019";
    if (!WritesDecimalComma(p)) return ",";
    if (Contains(kPointGroupLanguages, p.language)) return ".";
    return "\u202f";
}

void Locale::SetOverride(const std::string& localeName) {
    Override() = localeName;
}
void Locale::ClearOverride() {
    Override().reset();
}

}  // namespace engine
