#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Font;
class Text;
}  // namespace engine
class LocaText;

// The scene's localisation: reads the current language's file into the shared table, gives
// every text label and drop-down of the scene a LocaText, and re-translates them all, in the
// language's font, when the language changes. Texts are written in scenes and code as aliases
// ("@SoldOut"); TranslateText turns one into the current language's text.
//
// Files are asset paths ("loca/German.txt"). A language chosen during a run stays in force for
// the rest of it through GLOBALCURRENTLOCAFILE, whatever the record says; the record's index
// (SETTINGS_LANGUAGE) decides only when no file is in force yet. On the first start (nothing
// stored yet) the index comes from the system language and is stored.
class LocaManager : public engine::Behaviour {
public:
    // The file in use in this scene.
    std::string CurrentLocaFile;
    // The file in use for the whole run; empty at program start and after a data reset.
    inline static std::string GLOBALCURRENTLOCAFILE;
    // The raw entries of the last read.
    std::vector<std::string> Lines;
    // The shared table, one array per entry in file order: the alias, the text (and whatever
    // followed a second separator).
    inline static std::vector<std::vector<std::string>> Words;
    // Every LocaText of the scene, active or not, as of the last read.
    std::vector<engine::Ref<LocaText>> TargetTexts;
    // The font of translated labels, and the one for languages whose letters it lacks.
    // nullptr: the engine's default font.
    std::shared_ptr<engine::Font> MainFont;
    std::shared_ptr<engine::Font> BackupFont;
    // The file in force is one of BackupFontTargetsFiles.
    bool UseBackupFont = false;
    std::vector<std::string> BackupFontTargetsFiles;
    // The pixel font of the HUD and the menus (numbers, buttons, titles), for the languages
    // whose letters it has (PixelFontTargetsFiles); a label built in a pixel font takes it, or
    // the language's own font in the other languages. nullptr: such labels take CurrentFont().
    std::shared_ptr<engine::Font> PixelFont;
    std::vector<std::string> PixelFontTargetsFiles;
    // The authoring tool: the file to write (a name in the data directory's "loca" folder) and
    // the alias and content lists it is made of (asset paths).
    std::string TargetFile;
    std::string AliasFile;
    std::string ContentFile;
    std::string LocaStart = "@";
    // Keep the start marker in front of the aliases in the table, as code and scenes write them.
    bool LocaStartInText = true;
    std::string LocaSeparator = "|";
    bool CreateLocaFileAtStart = false;
    // The tool writes one file per language (TargetFiles with ContentFiles) instead of one.
    bool CreateMultipleFiles = false;
    // One localisation file per language index, and the tool's content list for each.
    std::vector<std::string> TargetFiles;
    std::vector<std::string> ContentFiles;

    // The text of `alias` in the current language; `alias` itself when the table is empty or
    // holds no non-empty text for it. The first entry with a text wins.
    static std::string TranslateText(const std::string& alias);
    // Switches to `file` (empty: reads the file in force again) and re-translates every label.
    void ChangeLanguageWithFile(const std::string& file);
    // Reads the file in force into the table and collects the scene's LocaTexts.
    void ReadLocaContent();
    // Runs the authoring tool; false when a file could not be written (the log says why).
    bool CreateLocaFile();
    // The language index for the system language: 1 German, 2 Chinese (0 on a PlayStation
    // build), 3 Russian, 4 Spanish, 0 any other.
    static int GetDefaultLocalization();

    // The index of the file in force in TargetFiles; -1 when it is none of them.
    int CurrentLanguageIndex() const;
    // The font translated labels take now (nullptr: the default font); `pixel` asks for the
    // one of labels built in a pixel font.
    std::shared_ptr<engine::Font> CurrentFont(bool pixel = false) const;
    // Where the authoring tool writes TargetFile.
    static std::string AuthoredFilePath(const std::string& targetFile);

    void Start() override;

private:
    void AttachLocaTexts();
    int StoredLanguageIndex();
    bool WriteOneFile();
};
