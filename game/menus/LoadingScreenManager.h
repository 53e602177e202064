#pragma once

#include <string>

#include "engine/core/Component.h"

// The loading scene's one job: load the scene named in TargetScene. Every change into the main
// menu or a shop day goes through the scene "Loading" with TargetScene set first.
class LoadingScreenManager : public engine::Behaviour {
public:
    static constexpr const char* LoadingScene = "Loading";
    inline static std::string TargetScene;

    // Sets TargetScene and loads "Loading" (behind the platform manager's fade when one runs).
    static void LoadThroughLoadingScene(const std::string& target);

    void Start() override;
};
