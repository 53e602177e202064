#include "game/menus/LocaLanguages.h"

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "game/menus/LocaManager.h"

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

const std::vector<std::string>& LocaLanguages::NativeNames() {
    static const std::vector<std::string> names = {"English", "Deutsch", "简体中文", "Русский",
                                                   "Español"};
    return names;
}

void LocaLanguages::Configure(LocaManager& manager) {
    manager.TargetFiles = Files();
    manager.BackupFontTargetsFiles = BackupFontFiles();
    manager.MainFont = engine::Font::Load(kMainFont);
    manager.BackupFont = engine::Font::Load(kBackupFont);
    manager.LocaStart = "@";
    manager.LocaSeparator = "|";
    manager.LocaStartInText = true;
}

LocaManager* CreateLocaManager() {
    auto* manager = engine::GameObject::Create("LocaManager")->AddComponent<LocaManager>();
    LocaLanguages::Configure(*manager);
    return manager;
}
