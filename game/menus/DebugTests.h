#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class MenuManager;

// The developer panel and the version label. The panel (its opening button, its buttons that
// change the save record and its log) is there only in developer test mode (the
// "developertestmode" run flag); otherwise its button is hidden and the panel removed. The
// version label always shows the program's version, with " dev" in developer test mode.
class DebugTests : public engine::Behaviour {
public:
    std::string version;
    engine::Ref<engine::GameObject> DebugTestButton;
    engine::Ref<engine::Text> DebugLogText;
    engine::Ref<engine::Text> VersionText;
    // Refreshes the money, level and skin labels after a button changed the record.
    engine::Ref<MenuManager> menumanager;

    void DEBUG_AddMoney();
    void DEBUG_SaveGame();
    void DEBUG_UnlockAllSkins();
    void DEBUG_LockAllSkins();
    void DEBUG_SetLevel(int lvl);
    void DEBUG_CheckShopAchievements();

    bool PanelWanted() const { return DebugTestsActive; }

    void Awake() override;
    void Start() override;

private:
    void AppendLog(const std::string& entry);
    void Refresh();

    bool DebugTestsActive = false;
    std::string log = "\n[log:] ";
};
