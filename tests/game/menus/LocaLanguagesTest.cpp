// The game's fonts: the pixel font of the HUD and menus at its crisp sizes, and the plain font
// in its place when its file is missing.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/render/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/LocaLanguages.h"
#include "game/menus/LocaManager.h"
#include "game/menus/LocaText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

class LocaLanguagesTest : public ::testing::Test {
protected:
    // The asset root is global, so a test's folder must not stay in force for the next one.
    void TearDown() override { Assets::SetRoot(""); }
    LogCapture log;
    Engine e;
};

TEST_F(LocaLanguagesTest, PixelLabelsTakeThePixelFontAtWholeSteps) {
    Assets::SetRoot(FM_SOURCE_DIR "/assets");
    struct Case {
        int asked, size;
    };
    // The sizes are multiples of 48, rounded to the nearest with halves going up and never below
    // one step: 64 / 48 is 1.33 and gives 48, 72 / 48 is 1.5 and gives 96, and 10 would round to 0
    // but is raised to 48.
    for (Case c : {Case{10, 48}, {36, 48}, {52, 48}, {64, 48}, {72, 96}, {96, 96}, {130, 144}}) {
        EXPECT_EQ(LocaLanguages::PixelFontSize(c.asked), c.size) << c.asked;
    }
    auto* label = RectTransform::Create("Title")->gameObject()->AddComponent<Text>();
    label->fontSize = 64;
    label->fontStyle = Text::FontStyle::Bold;
    // Sets the font and corrects the size, 64 becoming 48, but leaves the bold style as it was.
    LocaLanguages::UsePixelFont(*label);
    ASSERT_TRUE(label->font);
    EXPECT_EQ(label->font->path(), LocaLanguages::kPixelFont);
    EXPECT_EQ(label->font->pixelGrid(), LocaLanguages::kPixelFontGrid);
    EXPECT_EQ(label->fontSize, 48);
    EXPECT_EQ(label->fontStyle, Text::FontStyle::Bold);  // a pixel bold stays on the grid

    auto* manager = GameObject::Create("LocaManager")->AddComponent<LocaManager>();
    LocaLanguages::Configure(*manager);
    // The manager has to hold the same font as the label, so that a language change doesn't swap
    // it for another.
    EXPECT_EQ(manager->PixelFont, label->font);
    EXPECT_EQ(manager->PixelFontTargetsFiles, LocaLanguages::Files());
    EXPECT_TRUE(log.With("is missing").empty());
}

// A label that took its LocaText before it was set in the pixel font keeps the pixel font
// through later language changes.
TEST_F(LocaLanguagesTest, ALabelTranslatedBeforeItsPixelFontKeepsIt) {
    Assets::SetRoot(FM_SOURCE_DIR "/assets");
    // The language is chosen through a static before the manager is created. This static and the
    // word table are cleared at the end so that later tests don't inherit them.
    LocaManager::GLOBALCURRENTLOCAFILE = "loca/English.txt";
    LocaManager* manager = CreateLocaManager();
    auto* label = RectTransform::Create("Title")->gameObject()->AddComponent<Text>();
    label->text = "@PauseTitle";
    label->gameObject()->AddComponent<LocaText>()->manager = manager;
    // The order is the point of this test: the LocaText is already attached when the font changes,
    // so a font it had noted earlier must not be restored.
    LocaLanguages::UsePixelFont(*label);
    EXPECT_EQ(label->font, manager->PixelFont);
    manager->ChangeLanguageWithFile("loca/German.txt");
    EXPECT_EQ(label->font, manager->PixelFont);
    // Shows that the text really was translated, so the font check above didn't pass merely
    // because nothing happened.
    EXPECT_NE(label->text, "@PauseTitle");
    LocaManager::GLOBALCURRENTLOCAFILE.clear();
    LocaManager::Words.clear();
}

// The temporary asset root receives the plain font only, which makes the pixel font's file missing
// while its replacement can still be loaded.
TEST_F(LocaLanguagesTest, AMissingPixelFontFallsBackToThePlainFontWithOneLogLine) {
    TempDir dir{"fonts"};
    const std::filesystem::path real = std::filesystem::path(FM_SOURCE_DIR) / "assets";
    // Writes an empty file first so that the font's folder exists, because copy_file creates no
    // directories. The copy then needs overwrite_existing, as it would fail on the file already
    // there.
    dir.Write(LocaLanguages::kMainFont, "");
    std::filesystem::copy_file(real / LocaLanguages::kMainFont,
                               std::filesystem::path(dir.path()) / LocaLanguages::kMainFont,
                               std::filesystem::copy_options::overwrite_existing);
    Assets::SetRoot(dir.path());
    auto* manager = GameObject::Create("LocaManager")->AddComponent<LocaManager>();
    LocaLanguages::Configure(*manager);
    EXPECT_EQ(manager->PixelFont, manager->MainFont);
    const auto said = log.With("fonts/unifont.otf is missing");
    // An assertion, because the next line reads the first match.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("the HUD and the menus use fonts/DejaVuSans.ttf"), std::string::npos);

    auto* label = RectTransform::Create("Caption")->gameObject()->AddComponent<Text>();
    LocaLanguages::UsePixelFont(*label);
    EXPECT_EQ(label->font, manager->MainFont);
    // The label's request met the missing file a second time, yet the count is still one: the
    // fallback is reported once, not for each label.
    EXPECT_EQ(log.With("is missing").size(), 1u);
}

}  // namespace
