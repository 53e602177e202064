/*
 * Loads one language file into the static table Words and hands its texts and font to the labels
 * of the scene. Start gives labels and drop-downs a LocaText, settles which file is in force, and
 * ends in ChangeLanguageWithFile, which clears the old state, reads the file and re-translates.
 * The file in force and the table are static, so the manager of a later scene carries on with the
 * same language. The authoring half, from CreateLocaFile on, composes such files from an alias
 * list and a content list and doesn't touch the table.
 */
#include "game/menus/LocaManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Assets.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Font.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/LocaFileFormat.h"
#include "game/menus/LocaText.h"
#include "game/platform/BuildParameters.h"

using engine::Debug;
using engine::GameObject;
using Tarnwick::Platform::BuildParameters;

namespace {

constexpr const char* kIgnoreTag = "IgnoreLoca";
// Also the index that Start falls back to when the stored one is outside TargetFiles, so the
// English file has to stay first.
constexpr int kEnglish = 0;

// Whether a save record has been stored at all: without one this is the game's first start.
bool RecordStored() {
    if (SaveFileManager::UsePreferencesStore) {
        return engine::PlayerPrefs::HasKey(SaveFileManager::PlayerPrefName);
    }
    // With an error code the check doesn't throw; a path that can't be looked up counts as not
    // stored.
    std::error_code ec;
    return std::filesystem::exists(SaveFileManager::SavegameFileName, ec);
}

// The labels a drop-down draws itself: its caption follows the chosen option.
bool IsDropdownCaption(const engine::Text* label, const std::vector<engine::Dropdown*>& dropdowns) {
    return std::any_of(dropdowns.begin(), dropdowns.end(),
                       [label](engine::Dropdown* d) { return d->captionText.get() == label; });
}

}  // namespace

std::string LocaManager::TranslateText(const std::string& alias) {
    // Goes on past an entry whose text is empty, so a later duplicate of the alias can still
    // supply one. The search is linear, once for each label and option translated.
    for (const std::vector<std::string>& entry : Words) {
        if (entry.empty() || entry[0] != alias) continue;
        std::string text = LocaFileFormat::TextOf(entry);
        if (!text.empty()) return text;
    }
    return alias;
}

int LocaManager::GetDefaultLocalization() {
    switch (engine::Application::systemLanguage()) {
        case engine::SystemLanguage::German:
            return 1;
        case engine::SystemLanguage::Chinese:
            return BuildParameters::IsRunningOnPS4() ? kEnglish : 2;
        case engine::SystemLanguage::Russian:
            return 3;
        case engine::SystemLanguage::Spanish:
            return 4;
        default:
            return kEnglish;
    }
}

void LocaManager::Start() {
    // Comes before the read: ReadLocaContent collects the LocaTexts that exist by then, and a
    // label that got its own later would miss this translation.
    AttachLocaTexts();
    if (GLOBALCURRENTLOCAFILE.empty()) {
        // No language in force in this run yet: the record's (or the system's) decides.
        int index = StoredLanguageIndex();
        if (TargetFiles.empty()) {
            Debug::LogError("LOCA: no localisation files are set; texts show their aliases");
        } else if (index < 0 || index >= static_cast<int>(TargetFiles.size())) {
            Debug::LogWarning("LOCA: the stored language " + std::to_string(index) +
                              " is none of the " + std::to_string(TargetFiles.size()) +
                              " languages; English is used");
            index = kEnglish;
        }
        if (!TargetFiles.empty()) GLOBALCURRENTLOCAFILE = TargetFiles[index];
    }
    CurrentLocaFile = GLOBALCURRENTLOCAFILE;
    // Runs also with no file in force: the table then ends up empty and the labels show their
    // aliases.
    ChangeLanguageWithFile(GLOBALCURRENTLOCAFILE);
    if (CreateLocaFileAtStart) CreateLocaFile();
}

int LocaManager::StoredLanguageIndex() {
    // A PlayStation build goes by the system language on each call and neither reads nor writes
    // the record here.
    if (BuildParameters::IsRunningOnPS4()) return GetDefaultLocalization();
    // The record as the scene has it; loading it again here would drop what others changed in
    // memory since the last save.
    if (!SaveFileManager::SaveStringArr) SaveFileManager::LoadGame();
    if (RecordStored()) {
        return SaveFileManager::GetIntAtIndex(SAVECONSTS::SETTINGS_LANGUAGE);
    }
    const int index = GetDefaultLocalization();
    Debug::Log(std::string("LOCA: first start; the system language is ") +
               engine::SystemLanguageName(engine::Application::systemLanguage()) + ", language " +
               std::to_string(index) + " is stored");
    // Stored at once, so the next start finds a record and takes the language from there.
    SaveFileManager::SetIntAtIndex(index, SAVECONSTS::SETTINGS_LANGUAGE);
    SaveFileManager::SaveGame();
    return index;
}

void LocaManager::AttachLocaTexts() {
    std::vector<engine::Dropdown*> dropdowns = engine::FindObjectsOfType<engine::Dropdown>(true);
    for (engine::Text* label : engine::FindObjectsOfType<engine::Text>(true)) {
        GameObject* go = label->gameObject();
        if (go->GetComponent<LocaText>() || go->CompareTag(kIgnoreTag)) continue;
        // A caption holds the text of the chosen option. A LocaText of its own would take that
        // text as its alias and write it back over later choices.
        if (IsDropdownCaption(label, dropdowns)) continue;
        go->AddComponent<LocaText>()->manager = this;
    }
    for (engine::Dropdown* d : dropdowns) {
        GameObject* go = d->gameObject();
        if (go->GetComponent<LocaText>() || go->CompareTag(kIgnoreTag)) continue;
        go->AddComponent<LocaText>()->manager = this;
    }
}

void LocaManager::ChangeLanguageWithFile(const std::string& file) {
    if (!file.empty()) GLOBALCURRENTLOCAFILE = file;
    CurrentLocaFile = GLOBALCURRENTLOCAFILE;
    // Settled before the labels are translated, because each LocaText asks CurrentFont, which
    // reads this flag.
    UseBackupFont = std::find(BackupFontTargetsFiles.begin(), BackupFontTargetsFiles.end(),
                              GLOBALCURRENTLOCAFILE) != BackupFontTargetsFiles.end();
    // ReadLocaContent appends to Words and TargetTexts, so they have to be empty by then.
    // Otherwise the entries of the previous language would stand first in the table and win.
    Lines.clear();
    Words.clear();
    TargetTexts.clear();
    ReadLocaContent();
    for (engine::Ref<LocaText>& t : TargetTexts) {
        if (t) t->TranslateText();
    }
}

void LocaManager::ReadLocaContent() {
    std::optional<std::string> content;
    if (!GLOBALCURRENTLOCAFILE.empty()) content = engine::Assets::ReadText(GLOBALCURRENTLOCAFILE);
    if (content) {
        Lines = LocaFileFormat::CutEntries(*content, LocaStart);
        if (Lines.empty()) {
            Debug::LogWarning("LOCA: " + GLOBALCURRENTLOCAFILE + " holds no entry (no \"" +
                              LocaStart + "\")");
        }
        for (const std::string& entry : Lines) {
            Words.push_back(
                LocaFileFormat::CutParts(entry, LocaStart, LocaSeparator, LocaStartInText));
        }
    } else if (!GLOBALCURRENTLOCAFILE.empty()) {
        Debug::LogWarning("LOCA: couldn't read " + GLOBALCURRENTLOCAFILE +
                          "; texts show their aliases");
    }
    // Runs even when the file couldn't be read, so the labels are still re-translated, to their
    // aliases.
    for (LocaText* t : engine::FindObjectsOfType<LocaText>(true)) TargetTexts.emplace_back(t);
}

int LocaManager::CurrentLanguageIndex() const {
    auto at = std::find(TargetFiles.begin(), TargetFiles.end(), GLOBALCURRENTLOCAFILE);
    return at == TargetFiles.end() ? -1 : static_cast<int>(at - TargetFiles.begin());
}

std::shared_ptr<engine::Font> LocaManager::CurrentFont(bool pixel) const {
    // The pixel font needs three things: a label that asks for it, a font that is set, and a file
    // in force that is on the list. Failing one of them, the label takes the same font as the
    // others.
    if (pixel && PixelFont &&
        std::find(PixelFontTargetsFiles.begin(), PixelFontTargetsFiles.end(),
                  GLOBALCURRENTLOCAFILE) != PixelFontTargetsFiles.end()) {
        return PixelFont;
    }
    return UseBackupFont ? BackupFont : MainFont;
}

std::string LocaManager::AuthoredFilePath(const std::string& targetFile) {
    // Only the file's own name counts: the tool writes into the data directory, never along a
    // path that a scene field could point anywhere.
    const std::string name = std::filesystem::path(targetFile).filename().string();
    // A path that ends in a slash has no file name, and one that ends in two dots would lead out
    // of the loca folder. WriteOneFile reports the empty result as a missing file.
    if (name.empty() || name == "." || name == "..") return {};
    return (std::filesystem::path(engine::PlayerPrefs::Directory()) / "loca" / name).string();
}

bool LocaManager::CreateLocaFile() {
    if (!CreateMultipleFiles) return WriteOneFile();
    bool allWritten = true;
    for (size_t i = 0; i < TargetFiles.size(); ++i) {
        // Each round overwrites TargetFile and ContentFile, the inputs of WriteOneFile, while
        // AliasFile serves all languages. After the loop the two hold the last pair.
        TargetFile = TargetFiles[i];
        ContentFile = i < ContentFiles.size() ? ContentFiles[i] : std::string();
        // WriteOneFile stands first in the condition, so one failed language doesn't keep the ones
        // after it from being written.
        allWritten = WriteOneFile() && allWritten;
    }
    return allWritten;
}

bool LocaManager::WriteOneFile() {
    const std::string path = AuthoredFilePath(TargetFile);
    std::optional<std::string> aliases, contents;
    if (!AliasFile.empty()) aliases = engine::Assets::ReadText(AliasFile);
    if (!ContentFile.empty()) contents = engine::Assets::ReadText(ContentFile);
    if (path.empty() || !aliases || !contents) {
        Debug::Log("LOCA: Failed to create loca file (Missing Files).......");
        return false;
    }
    Debug::Log("LOCA: Create loca file.......");
    std::string file;
    std::vector<std::string> problems;
    // Nothing has been written up to here, so lists that don't fit together leave an earlier file
    // as it was.
    if (!LocaFileFormat::Compose(*aliases, *contents, LocaStart, LocaSeparator, file, problems)) {
        for (const std::string& p : problems) Debug::LogWarning("LOCA: " + ContentFile + ": " + p);
        Debug::Log("LOCA: Failed to create loca file (Bad Lists)....... nothing written to " +
                   path);
        return false;
    }
    // With an error code a folder that can't be created doesn't throw.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::string error;
    if (!engine::AtomicFile::Write(path, file, &error)) {
        Debug::LogError("LOCA: couldn't write " + path + ": " + error);
        return false;
    }
    Debug::Log("LOCA: loca file created at......." + path);
    return true;
}
