/*
 * Turns the text table of the shop into checked entries and answers lookups on them. Load reads
 * the asset and hands its text to Parse, which judges each line by itself: a faulty line adds a
 * message to errors and is dropped, while the others still count. Within a line the fixed columns
 * come first, then the options, then the checks that compare options with the maximum. Slots are
 * claimed only by a line that has passed everything. Of and Find return pointers into the table's
 * own entries, so they last only as long as the table stays alive and unchanged.
 */
#include "game/menus/ShopItemTable.h"

#include <cmath>
#include <set>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/platform/Assets.h"
#include "game/core/DataFileLines.h"

namespace {

using Group = ShopItemTable::Group;

// The message for a bad unlock level spells out this number, so the two must change together.
constexpr int kHighestShopLevel = 13;
// Fixed tooltip slots 0 to 3 belong to the players' skills.
constexpr int kFirstEntryTooltipSlot = 4;
// The tipslot message repeats both limits, 4 and 63, as plain text.
constexpr int kLastTooltipSlot = 63;

int SlotNumber(SAVECONSTS s) {
    return static_cast<int>(s);
}

std::optional<Group> ReadGroup(const std::string& s) {
    if (s == "station") return Group::Station;
    if (s == "decoration") return Group::Decoration;
    if (s == "skin") return Group::Skin;
    if (s == "skill") return Group::Skill;
    return std::nullopt;
}

// Slots by name only: a number would say nothing about what the entry sells.
std::optional<SAVECONSTS> ReadSlot(const std::string& s) {
    if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return std::nullopt;
    const auto slot = SaveFileConstants::FindSlot(s);
    if (!slot) return std::nullopt;
    return static_cast<SAVECONSTS>(*slot);
}

// Both ends belong to the range. This relies on the slots of one group being numbered in an
// unbroken row.
bool InRange(SAVECONSTS s, SAVECONSTS first, SAVECONSTS last) {
    return SlotNumber(s) >= SlotNumber(first) && SlotNumber(s) <= SlotNumber(last);
}

// Keeps an entry from counting its purchases in a slot of another group, for example a skill in a
// skin's slot.
bool SlotFitsGroup(Group g, SAVECONSTS s) {
    switch (g) {
        case Group::Station:
            return InRange(s, SAVECONSTS::SHOP_OBJECT_0, SAVECONSTS::SHOP_OBJECT_9);
        case Group::Decoration:
            return InRange(s, SAVECONSTS::SHOP_DECORATION_0, SAVECONSTS::SHOP_DECORATION_9);
        case Group::Skin:
            // Skin 0 is everyone's from the start.
            return InRange(s, SAVECONSTS::PLAYER_SKIN_1, SAVECONSTS::PLAYER_SKIN_16);
        case Group::Skill:
            return InRange(s, SAVECONSTS::SHOP_SKILL_1, SAVECONSTS::SHOP_SKILL_10);
    }
    return false;
}

std::optional<ShopItemTable::Picture> ReadPicture(const std::string& s) {
    static const std::set<std::string> kAtlases = {"stations", "items", "ui", "characters",
                                                   "floor"};
    const auto colon = s.find(':');
    // Both sides of the first colon must hold text, so 'ui:' and ':x' are refused. Later colons
    // belong to the sprite name: 'ui:a:b' gives atlas 'ui' and sprite 'a:b'.
    if (colon == std::string::npos || colon == 0 || colon + 1 >= s.size()) return std::nullopt;
    ShopItemTable::Picture p{s.substr(0, colon), s.substr(colon + 1)};
    // Only the atlas is checked against a list; a misspelt sprite name passes here.
    if (!kAtlases.count(p.atlas)) return std::nullopt;
    return p;
}

std::vector<std::string> Split(const std::string& s, char by) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, by)) out.push_back(part);
    // getline drops an empty last part, so it is added by hand: 'a,b,' gives 'a', 'b' and an empty
    // part, which the callers then report. An empty string gives no parts at all.
    if (!s.empty() && s.back() == by) out.emplace_back();
    return out;
}

std::optional<engine::Color> ReadTint(const std::string& s) {
    if (s.size() != 6) return std::nullopt;
    unsigned value = 0;
    for (char c : s) {
        // Each digit moves the earlier ones up four bits, so six digits fill 24 bits. 'FF8000'
        // ends as red 255, green 128 and blue 0, which become 1.0, about 0.5 and 0.
        value <<= 4;
        if (c >= '0' && c <= '9') {
            value |= static_cast<unsigned>(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            value |= static_cast<unsigned>(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'f') {
            value |= static_cast<unsigned>(c - 'a' + 10);
        } else {
            return std::nullopt;
        }
    }
    return engine::Color(static_cast<float>((value >> 16) & 0xFF) / 255.0f,
                         static_cast<float>((value >> 8) & 0xFF) / 255.0f,
                         static_cast<float>(value & 0xFF) / 255.0f, 1.0f);
}

bool IsAlias(const std::string& s) {
    // A lone '@' names nothing and is refused.
    return s.size() > 1 && s[0] == '@';
}

// A whole decimal number and nothing else.
template <typename T>
std::optional<T> ReadNumber(const std::string& s) {
    std::istringstream in(s);
    T v{};
    in >> v;
    // Reading must succeed and use up the whole word: '12x' stops at the x and '2.5' read as an
    // int stops at the point, so neither reaches the end. A number too large for the type sets
    // fail.
    if (in.fail() || !in.eof()) return std::nullopt;
    return v;
}

}  // namespace

ShopItemTable ShopItemTable::Parse(const std::string& text) {
    ShopItemTable table;
    std::set<int> slots;
    std::set<int> tooltipSlots;
    for (const DataFileLine& line : ReadDataFileLines(text)) {
        const std::vector<std::string>& words = line.words;
        auto fail = [&](const std::string& why) { table.errors.push_back(line.Error(why)); };
        // The nine fixed columns are words 0 to 8; options start at word 9.
        if (words.size() < 9) {
            fail(
                "expected '<group> <slot> <price> <factor> <max> <unlock> <name> <tooltip> "
                "<picture> [options]'");
            continue;
        }
        Entry e;
        e.line = line.number;
        const auto group = ReadGroup(words[0]);
        const auto slot = ReadSlot(words[1]);
        const auto price = ReadNumber<int>(words[2]);
        const auto factor = ReadNumber<float>(words[3]);
        const auto maximum = ReadNumber<int>(words[4]);
        const auto unlock = ReadNumber<int>(words[5]);
        if (!group) {
            fail("unknown group '" + words[0] + "' (station, decoration, skin or skill)");
            continue;
        }
        // The group must be known and the slot present before either is dereferenced, so this test
        // can't move above the group check.
        if (!slot || !SlotFitsGroup(*group, *slot)) {
            fail("'" + words[1] + "' is no slot of a " + words[0] + " entry");
            continue;
        }
        // -1 is the one negative price let through; ShopItemInfo shows such an entry as coming
        // soon and refuses to sell it.
        if (!price || *price < -1) {
            fail("the price must be a whole number, 0 or more (-1: coming soon)");
            continue;
        }
        if (!factor || !std::isfinite(*factor) || *factor < 0.0f) {
            fail("the factor must be a number, 0 or more");
            continue;
        }
        if (!maximum || *maximum < 1 || (*group == Group::Skin && *maximum != 1) ||
            (*group == Group::Skill && *maximum < 2)) {
            fail("the maximum must be 1 or more (a skin: 1; a skill: 2 or more, its top level)");
            continue;
        }
        if (!unlock || *unlock < 1 || *unlock > kHighestShopLevel) {
            fail("the unlock level must be 1 to 13");
            continue;
        }
        // The first accepted line keeps the slot and a later one is refused, since two entries
        // would share one bought count.
        if (slots.count(SlotNumber(*slot))) {
            fail("slot " + words[1] + " is sold twice");
            continue;
        }
        e.group = *group;
        e.slot = *slot;
        e.price = *price;
        e.factor = *factor;
        e.maximum = *maximum;
        e.unlockLevel = *unlock;
        if (!IsAlias(words[6]) || (words[7] != "-" && !IsAlias(words[7]))) {
            fail("the name and the tooltip must be aliases ('@...'; a tooltip may be '-')");
            continue;
        }
        e.nameAlias = words[6];
        if (words[7] != "-") e.tooltipAlias = words[7];
        // A break inside the loops below leaves only the inner loop; this flag carries the failure
        // out to where the line is dropped.
        bool bad = false;
        // 'stations:a+ui:b' gives two layers, kept in the order written.
        for (const std::string& layer : Split(words[8], '+')) {
            const auto p = ReadPicture(layer);
            if (!p) {
                fail("'" + layer + "' is no picture (atlas:sprite)");
                bad = true;
                break;
            }
            e.layers.push_back(*p);
        }
        if (bad) continue;
        for (size_t w = 9; w < words.size() && !bad; ++w) {
            const std::string& option = words[w];
            const auto eq = option.find('=');
            const std::string key = eq == std::string::npos ? option : option.substr(0, eq);
            // An option without '=' gets an empty value, so a bare 'needs' fails as no slot.
            const std::string value = eq == std::string::npos ? "" : option.substr(eq + 1);
            if (key == "needs") {
                const auto other = ReadSlot(value);
                // An entry can't wait for itself. The other slot need not have a line of its own
                // in the table; that isn't checked.
                if (!other || *other == e.slot) {
                    fail("needs=" + value + " is no other slot");
                    bad = true;
                }
                e.needs = other;
            } else if (key == "bycount") {
                for (const std::string& item : Split(value, ',')) {
                    const auto p = ReadPicture(item);
                    if (!p) {
                        fail("'" + item + "' is no picture (atlas:sprite)");
                        bad = true;
                        break;
                    }
                    e.byRemaining.push_back(*p);
                }
            } else if (key == "tips") {
                for (const std::string& alias : Split(value, ',')) {
                    if (!IsAlias(alias)) {
                        fail("'" + alias + "' is no alias");
                        bad = true;
                        break;
                    }
                    e.tooltipsByRemaining.push_back(alias);
                }
            } else if (key == "tipslot") {
                const auto n = ReadNumber<int>(value);
                // Slots taken by earlier accepted entries are refused too, because two entries
                // would overwrite each other's tooltip.
                if (!n || *n < kFirstEntryTooltipSlot || *n > kLastTooltipSlot ||
                    tooltipSlots.count(*n)) {
                    fail("tipslot must be a free slot from 4 to 63");
                    bad = true;
                } else {
                    e.tooltipSlot = *n;
                }
            } else if (key == "tint") {
                for (const std::string& item : Split(value, ',')) {
                    const auto c = ReadTint(item);
                    if (!c) {
                        fail("'" + item + "' is no colour (RRGGBB)");
                        bad = true;
                        break;
                    }
                    e.tints.push_back(*c);
                }
            } else {
                fail("unknown option '" + option + "'");
                bad = true;
            }
        }
        if (bad) continue;
        // Counts beyond the maximum read as full, so the last picture serves them too.
        if (!e.byRemaining.empty() && static_cast<int>(e.byRemaining.size()) < e.maximum + 1) {
            // The pictures are indexed by purchases left, so a maximum of 3 needs four of them,
            // for 0, 1, 2 and 3 left.
            fail("bycount needs " + std::to_string(e.maximum + 1) +
                 " pictures, one for each count left from 0 to the maximum");
            continue;
        }
        // The first half is true when just one of the two options is given. A maximum of 3 needs
        // only three tooltips, one fewer than the pictures, because nothing is looked up with 0
        // left.
        if ((e.tooltipSlot != 0) != !e.tooltipsByRemaining.empty() ||
            (e.tooltipSlot != 0 && static_cast<int>(e.tooltipsByRemaining.size()) < e.maximum)) {
            fail("tips and tipslot go together, with one tooltip for each purchase left");
            continue;
        }
        // Claimed only now, so a refused line doesn't block a later correct line for the same
        // slot.
        slots.insert(SlotNumber(e.slot));
        if (e.tooltipSlot != 0) tooltipSlots.insert(e.tooltipSlot);
        table.entries.push_back(std::move(e));
    }
    return table;
}

ShopItemTable ShopItemTable::Load(const std::string& assetPath) {
    const auto text = engine::Assets::ReadText(assetPath);
    if (!text) {
        // An unreadable asset gives a table without entries and with one error, so callers can
        // tell it from an empty file.
        ShopItemTable table;
        table.errors.push_back("can't read " + assetPath);
        engine::Debug::LogError("Upgrade shop: can't read " + assetPath);
        return table;
    }
    ShopItemTable table = Parse(*text);
    for (const std::string& e : table.errors)
        engine::Debug::LogWarning("Upgrade shop: " + assetPath + ": " + e);
    return table;
}

// Entries come in the order of the file; a group without entries gives an empty list.
std::vector<const ShopItemTable::Entry*> ShopItemTable::Of(Group group) const {
    std::vector<const Entry*> out;
    for (const Entry& e : entries) {
        if (e.group == group) out.push_back(&e);
    }
    return out;
}

// Parse lets each slot in once, so the first match is the only one; a slot that isn't sold gives
// nullptr.
const ShopItemTable::Entry* ShopItemTable::Find(SAVECONSTS slot) const {
    for (const Entry& e : entries) {
        if (e.slot == slot) return &e;
    }
    return nullptr;
}

// Skills count from 1 and skins from 0: SHOP_SKILL_1 gives 1 and PLAYER_SKIN_3 gives 3. Every
// other slot gives 0, the same as PLAYER_SKIN_0, so 0 alone doesn't prove a skin.
int ShopItemTable::NumberOf(SAVECONSTS slot) {
    if (InRange(slot, SAVECONSTS::SHOP_SKILL_1, SAVECONSTS::SHOP_SKILL_10)) {
        return SlotNumber(slot) - SlotNumber(SAVECONSTS::SHOP_SKILL_1) + 1;
    }
    if (InRange(slot, SAVECONSTS::PLAYER_SKIN_0, SAVECONSTS::PLAYER_SKIN_16)) {
        return SlotNumber(slot) - SlotNumber(SAVECONSTS::PLAYER_SKIN_0);
    }
    return 0;
}
