#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/GameSettings.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tarnwick::Platform {

class DependsOnTargetPlatforms;

struct PlatformSprite {
    std::shared_ptr<engine::Sprite> sprite;
    GameSettings::Platform platform = GameSettings::Platform::Windows;
};

// One menu image and the sprites it shows on each device platform.
struct PlatformGraphicsEntry {
    std::string name;  // a label for whoever fills the scene
    engine::Ref<engine::Image> target;
    std::vector<PlatformSprite> platformSprites;
};

struct PlatformSceneObject {
    engine::Ref<engine::GameObject> targetObject;
    GameSettings::Platform platform = GameSettings::Platform::Windows;
};

// The menu's graphics and objects by device platform. On the three consoles that are not
// PlayStations it also turns the build into a SWITCH build, so the objects that depend on the
// target store follow.
class MenuPlatformManager : public engine::Behaviour {
public:
    std::vector<PlatformGraphicsEntry> platformGraphicsEntries;
    std::vector<PlatformSceneObject> platformObjectsToHide;
    std::vector<PlatformSceneObject> platformObjectsToShow;
    GameSettings::Platform currentPlatform = GameSettings::Platform::Windows;
    engine::Ref<DependsOnTargetPlatforms> dependsOnTargetPlatforms;

    void Awake() override;
    void Start() override;
};

}  // namespace Tarnwick::Platform
