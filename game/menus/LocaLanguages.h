#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Font;
class Text;
}  // namespace engine
class LocaManager;

// The game's languages, in the order of the language index (save slot SETTINGS_LANGUAGE):
// English, German, Simplified Chinese, Russian, Spanish. Each has one file in assets/loca/.
// DejaVu Sans draws the Latin and Cyrillic ones; Chinese takes the back-up font, WenQuanYi
// Micro Hei, which carries Latin letters and digits as well.
//
// The HUD's numbers, the buttons and the titles are set in a pixel font, GNU Unifont (16 font
// pixels to the em, every language's letters). It is drawn at whole multiples of kPixelFontStep:
// one font pixel is three frame pixels, so it stays on whole screen pixels at 1280 x 720 (two)
// and 1920 x 1080 (three). Long texts, tooltips and dialogue keep DejaVu Sans (WenQuanYi in
// Chinese).
class LocaLanguages {
public:
    static constexpr const char* kMainFont = "fonts/DejaVuSans.ttf";
    static constexpr const char* kBackupFont = "fonts/WenQuanYiMicroHei.ttc";
    static constexpr const char* kPixelFont = "fonts/unifont.otf";
    // Font pixels to the em of the pixel font, and its smallest size on screen.
    static constexpr int kPixelFontGrid = 16;
    static constexpr int kPixelFontStep = 3 * kPixelFontGrid;

    // The files by language index.
    static const std::vector<std::string>& Files();
    // The files drawn with the back-up font.
    static const std::vector<std::string>& BackupFontFiles();
    // The files whose labels built in the pixel font keep it (every language's).
    static const std::vector<std::string>& PixelFontFiles();
    // The pixel font with its grid set; the main font when its file is missing.
    static std::shared_ptr<engine::Font> LoadPixelFont();
    // The pixel font's size nearest to `asked`: a whole multiple of kPixelFontStep.
    static int PixelFontSize(int asked);
    // Sets a HUD, button or title label in the pixel font, at the pixel size nearest to its own.
    static void UsePixelFont(engine::Text& label);
    // Each language's name in its own language, by index (for language controls).
    static const std::vector<std::string>& NativeNames();

    // Fills a manager's files and fonts with the game's languages.
    static void Configure(LocaManager& manager);
};

// A scene's localisation: an object "LocaManager" with a configured manager. A scene builder
// calls this once; at the scene's start the manager translates every label of the scene.
LocaManager* CreateLocaManager();
