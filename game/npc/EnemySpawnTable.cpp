/*
 * Turns the text of the enemy data file into lists of kinds and spawners, one line at a time.
 * Small readers map each keyword to its value, or to nullopt when the word is unknown. Parse takes
 * in a whole line, checks it, and only then appends an entry, so a bad line leaves an error and no
 * half-filled entry. Load adds the file reading and logging around Parse, and KindOf answers
 * lookups on the finished table.
 */
#include "game/npc/EnemySpawnTable.h"

#include <sstream>

#include "engine/core/Debug.h"
#include "engine/platform/Assets.h"
#include "game/core/DataFileLines.h"

namespace {

// The match is exact and case-sensitive: "Ghost" gives nullopt, and Parse then rejects the whole
// line.
std::optional<NPCType> ReadType(const std::string& s) {
    if (s == "thief") return NPCType::Thief;
    if (s == "ghost") return NPCType::Ghost;
    if (s == "slime") return NPCType::Slime;
    return std::nullopt;
}

// "normal" gives an optional that holds false, so callers must test whether a value is present
// before they read it.
std::optional<bool> ReadVariant(const std::string& s) {
    if (s == "normal") return false;
    if (s == "elite") return true;
    return std::nullopt;
}

std::optional<SpawnPresetType> ReadPreset(const std::string& s) {
    static const std::pair<const char*, SpawnPresetType> kNames[] = {
        {"None", SpawnPresetType::None},
        {"Slimes", SpawnPresetType::Slimes},
        {"GhostsLeft", SpawnPresetType::GhostsLeft},
        {"GhostsRight", SpawnPresetType::GhostsRight},
        {"Thieves", SpawnPresetType::Thieves},
        {"SlimesElite", SpawnPresetType::SlimesElite},
        {"GhostsLeftElite", SpawnPresetType::GhostsLeftElite},
        {"GhostsRightElite", SpawnPresetType::GhostsRightElite},
        {"ThievesElite", SpawnPresetType::ThievesElite},
    };
    for (const auto& [name, value] : kNames)
        if (s == name) return value;
    return std::nullopt;
}

std::optional<OBJECTTYPE> ReadDeterrent(const std::string& s) {
    // "none" is a valid word whose value is Unknown; only nullopt marks a bad one.
    if (s == "none") return OBJECTTYPE::Unknown;
    if (s == "ghosts") return OBJECTTYPE::Decoration_LowerEnemySpawnGhosts;
    if (s == "slimes") return OBJECTTYPE::Decoration_LowerEnemySpawnSlimes;
    if (s == "thieves") return OBJECTTYPE::Decoration_LowerEnemySpawnThieves;
    return std::nullopt;
}

std::optional<EnemySpawnTable::Places> ReadPlaces(const std::string& s) {
    if (s == "floor") return EnemySpawnTable::Places::Floor;
    if (s == "left") return EnemySpawnTable::Places::Left;
    if (s == "right") return EnemySpawnTable::Places::Right;
    return std::nullopt;
}

}  // namespace

EnemySpawnTable EnemySpawnTable::Parse(const std::string& text) {
    EnemySpawnTable table;
    for (const DataFileLine& line : ReadDataFileLines(text)) {
        std::istringstream in(line.text);
        std::string head;
        in >> head;
        // Only records the error; a branch with more steps after it must also continue, or the bad
        // entry would be appended.
        auto fail = [&](const std::string& why) { table.errors.push_back(line.Error(why)); };
        std::string type, variant;
        if (head == "enemy") {
            Kind k;
            in >> type >> variant >> k.speed >> k.lifeTime >> k.turnInterval;
            const auto t = ReadType(type);
            const auto v = ReadVariant(variant);
            // Once one extraction fails, the stream skips the rest, so this single check covers a
            // missing or non-numeric value anywhere in the line. In "enemy ghost normal fast 20 5"
            // the speed fails and 20 and 5 are never read. The optionals must be tested here
            // because they are dereferenced below.
            if (in.fail() || !t || !v) {
                fail("expected 'enemy <thief|ghost|slime> <normal|elite> <speed> <life> <turn>'");
                continue;
            }
            k.type = *t;
            k.elite = *v;
            // A life of 0 passes, as it means the enemy stays, but a turn interval of 0 is
            // refused.
            if (k.speed < 0.0f || k.lifeTime < 0.0f || k.turnInterval <= 0.0f) {
                fail("speed and life must not be negative, turn must be above 0");
                continue;
            }
            table.kinds.push_back(k);
        } else if (head == "spawner") {
            Spawner s;
            std::string preset, deterrent, places;
            in >> s.name >> type >> variant >> preset >> s.stage >> s.delay >> deterrent >>
                places >> s.count;
            const auto t = ReadType(type);
            const auto v = ReadVariant(variant);
            const auto p = ReadPreset(preset);
            const auto d = ReadDeterrent(deterrent);
            const auto pl = ReadPlaces(places);
            if (in.fail() || !t || !v || !p || !d || !pl) {
                fail(
                    "expected 'spawner <name> <kind> <variant> <preset> <stage> <delay> "
                    "<ghosts|slimes|thieves|none> <floor|left|right> <count>'");
                continue;
            }
            if (s.count < 1 || s.delay < 0.0f) {
                fail("a spawner needs at least one place and a delay of 0 or more");
                continue;
            }
            s.type = *t;
            s.elite = *v;
            s.preset = *p;
            s.deterrent = *d;
            s.places = *pl;
            // The spawner's type and variant are not checked against the kinds read so far, so the
            // order of lines is free.
            table.spawners.push_back(s);
        } else {
            fail("unknown entry '" + head + "'");
        }
    }
    return table;
}

EnemySpawnTable EnemySpawnTable::Load(const std::string& assetPath) {
    const auto text = engine::Assets::ReadText(assetPath);
    if (!text) {
        EnemySpawnTable table;
        table.errors.push_back("can't read " + assetPath);
        engine::Debug::LogError("Enemy spawns: can't read " + assetPath);
        return table;
    }
    EnemySpawnTable table = Parse(*text);
    for (const std::string& e : table.errors)
        engine::Debug::LogWarning("Enemy spawns: " + assetPath + ": " + e);
    return table;
}

EnemySpawnTable::Kind EnemySpawnTable::KindOf(NPCType type, bool elite) const {
    for (const Kind& k : kinds)
        if (k.type == type && k.elite == elite) return k;
    // Without a matching line, the defaults give speed 0 and life 0; type and variant are still
    // filled in, so the result describes the kind asked for.
    Kind still;
    still.type = type;
    still.elite = elite;
    return still;
}
