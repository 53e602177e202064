#pragma once

namespace engine {
class Button;
class Engine;
class GameObject;
class Scene;
class Transform;
}  // namespace engine
class PS4LobbyManager;
class PS4LobbyMenu;
class PS4LobbyNavigation;
class GameSettings;
class UIAnimationManager;

inline constexpr const char* kConsoleLobbyScene = "ConsoleLobby";

// True when the menu shows the console lobby instead of the desktop one: on the PlayStation 4
// stores and on the device platforms XBoxOne, SeriesX and NintendoSwitch.
bool UsesConsoleLobby();

// What the console lobby is wired to; null members are made by BuildConsoleLobby (a default
// menu and navigation, its own title, shop and stage-select panels, its own sound list).
struct ConsoleLobbyLinks {
    PS4LobbyMenu* menu = nullptr;
    PS4LobbyNavigation* navigation = nullptr;
    GameSettings* settings = nullptr;
    UIAnimationManager* animations = nullptr;
    engine::GameObject* titlePanel = nullptr;
    engine::GameObject* shopPanel = nullptr;
    engine::GameObject* stageSelectPanel = nullptr;
    // What gets the focus on the given panels.
    engine::Button* titleFocusButton = nullptr;
    engine::Button* shopFocusButton = nullptr;
    engine::Button* stageSelectFocusButton = nullptr;
};

// The console lobby panel "PS4Lobby" under `canvas` (a 1920 x 1080 canvas), with its manager;
// the panel starts shown (a menu that opens on its title screen switches it off). Call inside a
// scene builder.
PS4LobbyManager* BuildConsoleLobby(engine::Transform* canvas, ConsoleLobbyLinks links = {});

// The console lobby on its own: a canvas, the settings, the animations and the lobby, whose
// start goes to the shop day "1".
void BuildConsoleLobbyScene(engine::Scene& scene);
