/*
 * Configure hands a LocaManager its language files, fonts and file format marks, and
 * CreateLocaManager builds one that is ready configured. UsePixelFont switches a single label
 * over, with its sizes brought to whole multiples of kPixelFontStep. When the pixel font file is
 * missing, both ways fall back to the main font.
 */
#include "game/menus/LocaLanguages.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Assets.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "game/menus/LocaManager.h"
#include "game/menus/LocaText.h"

const std::vector<std::string>& LocaLanguages::Files() {
    static const std::vector<std::string> files = {"loca/English.txt", "loca/German.txt",
                                                   "loca/ChineseSimplified.txt", "loca/Russian.txt",
                                                   "loca/Spanish.txt"};
    return files;
}

const std::vector<std::string>& LocaLanguages::BackupFontFiles() {
    static const std::vector<std::string> files = {"loca/ChineseSimplified.txt"};
    return files;
}

// Every language uses the pixel font, including the one that is also listed for the backup font.
const std::vector<std::string>& LocaLanguages::PixelFontFiles() {
    return Files();
}

std::shared_ptr<engine::Font> LocaLanguages::LoadPixelFont() {
    // The fallback comes back without a pixel grid, which is set only on the real pixel font.
    if (!engine::Assets::Exists(kPixelFont)) return engine::Font::Load(kMainFont);
    std::shared_ptr<engine::Font> font = engine::Font::Load(kPixelFont);
    font->SetPixelGrid(kPixelFontGrid, kPixelFontStep);
    return font;
}

// Rounds to the nearest multiple of the step, but never below one step. If the step were 16, 20
// would give 16, 24 would give 32 and 3 would give 16.
int LocaLanguages::PixelFontSize(int asked) {
    const int steps = static_cast<int>(std::lround(static_cast<double>(asked) / kPixelFontStep));
    return std::max(1, steps) * kPixelFontStep;
}

void LocaLanguages::UsePixelFont(engine::Text& label) {
    // This font stays when the label has no LocaText or no manager; otherwise the manager's
    // current font replaces it below.
    label.font = LoadPixelFont();
    label.fontSize = PixelFontSize(label.fontSize);
    // A label already translated keeps the pixel font through later language changes.
    if (auto* loca = label.gameObject()->GetComponent<LocaText>()) {
        loca->PixelLabel = true;
        if (loca->manager) label.font = loca->manager->CurrentFont(true);
    }
    // Best fit may still shrink a long caption below the step (to a whole multiple of the grid).
    if (label.resizeTextForBestFit)
        label.resizeTextMaxSize = PixelFontSize(label.resizeTextMaxSize);
}

// Same order and length as Files(): index 1 is German in both, so a language must be added at the
// same place in each.
const std::vector<std::string>& LocaLanguages::NativeNames() {
    static const std::vector<std::string> names = {"English", "Deutsch", "简体中文", "Русский",
                                                   "Español"};
    return names;
}

void LocaLanguages::Configure(LocaManager& manager) {
    manager.TargetFiles = Files();
    manager.BackupFontTargetsFiles = BackupFontFiles();
    // Loaded before the pixel font is settled, because MainFont stands in for it when that file is
    // missing.
    manager.MainFont = engine::Font::Load(kMainFont);
    manager.BackupFont = engine::Font::Load(kBackupFont);
    manager.PixelFontTargetsFiles = PixelFontFiles();
    if (engine::Assets::Exists(kPixelFont)) {
        manager.PixelFont = LoadPixelFont();
    } else {
        engine::Debug::LogWarning(std::string("LOCA: ") + kPixelFont +
                                  " is missing; the HUD and the menus use " + kMainFont);
        manager.PixelFont = manager.MainFont;
    }
    // These must match the marks in the language files, where an entry reads "@SoldOut|Sold out".
    manager.LocaStart = "@";
    manager.LocaSeparator = "|";
    manager.LocaStartInText = true;
}

LocaManager* CreateLocaManager() {
    auto* manager = engine::GameObject::Create("LocaManager")->AddComponent<LocaManager>();
    LocaLanguages::Configure(*manager);
    return manager;
}
