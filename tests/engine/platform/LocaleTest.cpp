/*
 * Checks which decimal and group separators belong to a locale name, and where that name comes
 * from. The first test asks by name and needs no environment; the second changes the variables
 * step by step, so each check there builds on the settings before it.
 */
#include "engine/platform/Locale.h"

#include <gtest/gtest.h>

#include "tests/support/EnvGuard.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

using engine::Locale;

namespace {

}  // namespace

TEST(Locale, SeparatorsByLocaleName) {
    struct Row {
        const char* name;
        char decimal;
        // A string and not a char, because the narrow space U+202F and the quote U+2019 take three
        // bytes each in UTF-8.
        const char* group;
    };
    // The language decides first, and some regions differ from it: de_CH has a point where de_DE
    // has a comma, and es_MX differs from es_ES in the same way. Encoding and "@euro" suffixes
    // don't matter, nor does case, as "DE_de" shows.
    const Row rows[] = {
        {"C", '.', ","},
        {"POSIX", '.', ","},
        {"C.UTF-8", '.', ","},
        {"en_US.UTF-8", '.', ","},
        {"en_GB", '.', ","},
        {"ja_JP.UTF-8", '.', ","},
        {"de_DE.UTF-8", ',', "."},
        {"de_AT@euro", ',', "."},
        {"de_CH.UTF-8", '.', "\u2019"},
        {"fr_FR.UTF-8", ',', "\u202f"},
        {"es_ES.UTF-8", ',', "."},
        {"es_MX.UTF-8", '.', ","},
        {"it_IT", ',', "."},
        {"nl_NL.UTF-8", ',', "."},
        {"pt_BR.UTF-8", ',', "."},
        {"ru_RU.UTF-8", ',', "\u202f"},
        {"pl_PL.UTF-8", ',', "\u202f"},
        {"sv_SE.UTF-8", ',', "\u202f"},
        {"da_DK.UTF-8", ',', "."},
        {"fi_FI.UTF-8", ',', "\u202f"},
        {"nb_NO.UTF-8", ',', "\u202f"},
        {"cs_CZ.UTF-8", ',', "\u202f"},
        {"tr_TR.UTF-8", ',', "."},
        {"DE_de", ',', "."},
        {"", '.', ","},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Locale::DecimalSeparatorOf(r.name), r.decimal) << r.name;
        EXPECT_EQ(Locale::GroupSeparatorOf(r.name), r.group) << r.name;
    }
}

TEST(Locale, EnvironmentOrderAndOverride) {
    EnvGuard env;
    // The override is static and would hide the variables, so it is cleared before they are
    // tested.
    Locale::ClearOverride();
    env.Set("LC_ALL", nullptr);
    env.Set("LC_NUMERIC", nullptr);
    env.Set("LANG", nullptr);
    EXPECT_EQ(Locale::Name(), "C");
    EXPECT_EQ(Locale::DecimalSeparator(), '.');

    env.Set("LANG", "en_US.UTF-8");
    env.Set("LC_NUMERIC", "de_DE.UTF-8");
    EXPECT_EQ(Locale::DecimalSeparator(), ',');  // LC_NUMERIC before LANG

    env.Set("LC_ALL", "en_GB.UTF-8");
    EXPECT_EQ(Locale::DecimalSeparator(), '.');  // LC_ALL before both

    env.Set("LC_ALL", "");  // set but empty counts as not set
    EXPECT_EQ(Locale::DecimalSeparator(), ',');

    Locale::SetOverride("fr_FR.UTF-8");
    // This has no effect while the override is in place; it shows once the override is cleared,
    // when the comma gives way to the point.
    env.Set("LC_NUMERIC", "en_US.UTF-8");
    EXPECT_EQ(Locale::Name(), "fr_FR.UTF-8");
    EXPECT_EQ(Locale::DecimalSeparator(), ',');
    Locale::ClearOverride();
    EXPECT_EQ(Locale::DecimalSeparator(), '.');
}
