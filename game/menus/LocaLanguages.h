#pragma once

#include <string>
#include <vector>

class LocaManager;

// The game's languages, in the order of the language index (save slot SETTINGS_LANGUAGE):
// English, German, Simplified Chinese, Russian, Spanish. Each has one file in assets/loca/.
// DejaVu Sans draws the Latin and Cyrillic ones; Chinese takes the back-up font, WenQuanYi
// Micro Hei, which carries Latin letters and digits as well.
class LocaLanguages {
public:
    static constexpr const char* kMainFont = "fonts/DejaVuSans.ttf";
    static constexpr const char* kBackupFont = "fonts/WenQuanYiMicroHei.ttc";

    // The files by language index.
    static const std::vector<std::string>& Files();
    // The files drawn with the back-up font.
    static const std::vector<std::string>& BackupFontFiles();
    // Each language's name in its own language, by index (for language controls).
    static const std::vector<std::string>& NativeNames();

    // Fills a manager's files and fonts with the game's languages.
    static void Configure(LocaManager& manager);
};

// A scene's localisation: an object "LocaManager" with a configured manager. A scene builder
// calls this once; at the scene's start the manager translates every label of the scene.
LocaManager* CreateLocaManager();
