// The game's five localisation files: complete, consistent with each other and with the aliases
// the sources use, and every character drawable in the font its language is shown in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/render/Font.h"
#include "engine/render/RichText.h"
#include "game/menus/LocaFileFormat.h"
#include "game/menus/LocaLanguages.h"

namespace {

struct Entry {
    std::string alias;
    std::string text;
};

// A file's entries as the table holds them (the first entry, read twice, counted once).
std::vector<Entry> EntriesOf(const std::string& file) {
    std::vector<Entry> out;
    std::optional<std::string> content = engine::Assets::ReadText(file);
    if (!content) return out;
    std::vector<std::string> raw = LocaFileFormat::CutEntries(*content, "@");
    for (size_t i = 1; i < raw.size(); ++i) {
        std::vector<std::string> parts = LocaFileFormat::CutParts(raw[i], "@", "|", true);
        out.push_back({parts[0], LocaFileFormat::TextOf(parts)});
    }
    return out;
}

class LocaFilesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Assets::SetRoot(FM_SOURCE_DIR "/assets"); }
    void TearDown() override { engine::Assets::SetRoot(""); }
};

TEST_F(LocaFilesTest, EveryFileHoldsEveryAliasOnceWithAText) {
    const std::vector<std::string>& files = LocaLanguages::Files();
    ASSERT_EQ(files.size(), 5u);
    std::map<std::string, std::set<std::string>> aliases;
    std::set<std::string> all;
    for (const std::string& file : files) {
        std::vector<Entry> entries = EntriesOf(file);
        ASSERT_GT(entries.size(), 200u) << file;
        for (const Entry& e : entries) {
            EXPECT_TRUE(aliases[file].insert(e.alias).second)
                << file << " holds " << e.alias << " twice";
            EXPECT_FALSE(e.text.empty()) << file << " has no text for " << e.alias;
            EXPECT_EQ(e.text.find('\n'), std::string::npos) << file << ": " << e.alias;
            all.insert(e.alias);
        }
    }
    for (const std::string& file : files) {
        for (const std::string& alias : all) {
            EXPECT_TRUE(aliases[file].count(alias)) << file << " lacks " << alias;
        }
    }
    // Each file names its own language.
    for (size_t i = 0; i < files.size(); ++i) {
        for (const Entry& e : EntriesOf(files[i])) {
            if (e.alias == "@LanguageName") {
                EXPECT_EQ(e.text, LocaLanguages::NativeNames()[i]);
            }
        }
    }
}

TEST_F(LocaFilesTest, PlaceholdersMatchTheEnglishText) {
    auto count = [](const std::string& s) { return std::count(s.begin(), s.end(), '$'); };
    std::map<std::string, std::string> english;
    for (const Entry& e : EntriesOf("loca/English.txt")) english[e.alias] = e.text;
    for (const std::string& file : LocaLanguages::Files()) {
        for (const Entry& e : EntriesOf(file)) {
            EXPECT_EQ(count(e.text), count(english[e.alias])) << file << ": " << e.alias;
        }
    }
    for (const char* alias :
         {"@SkillVarToolTip1", "@SkillVarToolTip2", "@SkillVarToolTip3", "@SkillVarToolTip4",
          "@SkillVarToolTip5", "@SkillVarToolTip7", "@SkillVarToolTip9"}) {
        EXPECT_EQ(count(english[alias]), 1) << alias;
    }
}

// The string literals of a source that are an alias: "@", a letter, then letters, digits and
// underscores up to the closing quote.
std::vector<std::string> AliasLiterals(const std::string& source) {
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::vector<std::string> out;
    for (size_t at = source.find("\"@"); at != std::string::npos; at = source.find("\"@", at + 1)) {
        size_t end = at + 2;
        while (end < source.size() && word(source[end])) ++end;
        if (end > at + 2 && end < source.size() && source[end] == '"' &&
            std::isalpha(static_cast<unsigned char>(source[at + 2]))) {
            out.push_back(source.substr(at + 1, end - at - 1));
        }
    }
    return out;
}

// Every alias literal of the game's sources ("@SoldOut") is an alias of the files; a literal
// that code completes with a number ("@TutorialEntry" + i) must begin such aliases.
TEST_F(LocaFilesTest, EveryAliasTheSourcesWriteIsInTheFiles) {
    std::set<std::string> known;
    for (const Entry& e : EntriesOf("loca/English.txt")) known.insert(e.alias);
    int seen = 0;
    for (const char* folder : {"game", "scenes"}) {
        const std::filesystem::path root = std::filesystem::path(FM_SOURCE_DIR) / folder;
        for (const auto& f : std::filesystem::recursive_directory_iterator(root)) {
            const std::string ext = f.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(f.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (const std::string& alias : AliasLiterals(source)) {
                ++seen;
                bool found = known.count(alias) > 0;
                for (auto k = known.lower_bound(alias); !found && k != known.end(); ++k) {
                    if (k->rfind(alias, 0) != 0) break;
                    const std::string rest = k->substr(alias.size());
                    found =
                        !rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos;
                }
                EXPECT_TRUE(found) << alias << " (in " << f.path().string() << ") is in no file";
            }
        }
    }
    EXPECT_GT(seen, 10);
}

// Draws nothing: asks SDL_ttf, through the engine's rasterizer, whether the font has a glyph for
// every character of every text.
TEST_F(LocaFilesTest, EveryCharacterHasAGlyphInItsLanguagesFont) {
    engine::Engine e;
    std::shared_ptr<engine::GlyphRasterizer> glyphs = engine::MakeSdlGlyphs();
    ASSERT_TRUE(glyphs) << "SDL_ttf did not start";
    auto faceOf = [&](const std::string& font) {
        const std::string path = engine::Assets::Find(font);
        EXPECT_FALSE(path.empty()) << font;
        const int face = glyphs->OpenFace(path, 32, engine::kStyleNormal);
        EXPECT_GE(face, 0) << font;
        return face;
    };
    const std::vector<std::string>& backup = LocaLanguages::BackupFontFiles();
    const std::vector<std::string>& pixel = LocaLanguages::PixelFontFiles();
    const std::vector<std::string> mainFonts = {LocaLanguages::kMainFont,
                                                "fonts/DejaVuSans-Bold.ttf"};
    int checked = 0;
    for (const std::string& file : LocaLanguages::Files()) {
        const bool useBackup = std::find(backup.begin(), backup.end(), file) != backup.end();
        std::vector<std::string> fonts =
            useBackup ? std::vector<std::string>{LocaLanguages::kBackupFont} : mainFonts;
        // Any text can land on a button or a title, which take the pixel font in its languages.
        if (std::find(pixel.begin(), pixel.end(), file) != pixel.end()) {
            fonts.push_back(LocaLanguages::kPixelFont);
        }
        for (const std::string& font : fonts) {
            const int face = faceOf(font);
            std::set<char32_t> missing;
            for (const Entry& entry : EntriesOf(file)) {
                for (char32_t c : engine::DecodeUtf8(engine::StripRichText(entry.text))) {
                    if (c == U'\n' || c == U'\r') continue;
                    ++checked;
                    if (!glyphs->Glyph(face, c).found) missing.insert(c);
                }
            }
            std::string shown;
            for (char32_t c : missing) shown += engine::EncodeUtf8(std::u32string(1, c)) + " ";
            EXPECT_TRUE(missing.empty()) << file << " in " << font << " lacks: " << shown;
        }
    }
    EXPECT_GT(checked, 10000);
    // The pixel font is in the assets and draws at least the languages that use it.
    EXPECT_TRUE(engine::Assets::Exists(LocaLanguages::kPixelFont));
    EXPECT_FALSE(pixel.empty());
    // The language names stand side by side in a language list: the back-up font draws them all.
    const int face = faceOf(LocaLanguages::kBackupFont);
    for (const std::string& name : LocaLanguages::NativeNames()) {
        for (char32_t c : engine::DecodeUtf8(name)) {
            EXPECT_TRUE(glyphs->Glyph(face, c).found) << name;
        }
    }
}

}  // namespace
