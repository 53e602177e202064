#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class MenuManager;
class ShopMessageLine;

// The upgrade shop's pages (stations, decorations, characters, the stage select, gift codes):
// one is shown at a time, its tab marked; opening a page refreshes the money and level labels.
class ShopPageSwitcher : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> Pages;
    std::vector<engine::Ref<engine::Button>> Tabs;
    // One marker under each tab, shown under the open page's tab.
    std::vector<engine::Ref<engine::GameObject>> Markers;
    engine::Ref<MenuManager> menumanager;
    engine::Ref<ShopMessageLine> messageLine;

    void ShowPage(int index);
    int ShownPage() const { return _shown; }

    void Start() override;

private:
    int _shown = -1;
};
