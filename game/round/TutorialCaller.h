#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/round/TutorialType.h"

// The one-time tutorial of a station or an enemy. When it first runs (the scene starts it, or
// whoever switches it on), it opens the tutorial panel with its entries, unless its kind has
// been shown before or a panel is already open, and marks the kind as shown. The mark reaches
// the save record with the next TutorialManager::SaveTutorialStates.
class TutorialCaller : public engine::Behaviour {
public:
    TutorialType Type = TutorialType::Bucket;
    // The panel's content entries to show.
    std::vector<int> Tutorials;

    void Start() override;

private:
    int TutorialSaveIndex = 0;
};
