#include "game/round/TutorialCaller.h"

#include "game/core/SaveFileConstants.h"
#include "game/round/TutorialManager.h"
#include "game/round/TutorialStates.h"

void TutorialCaller::Start() {
    TutorialSaveIndex = static_cast<int>(Type);
    auto& states = TutorialManager::SavedTutorialState;
    // Without a manager in the scene nobody has read the states yet; marking an empty list
    // would later overwrite the stored ones.
    if (states.empty()) states = TutorialStates::Load(SAVECONSTS::PLAYER_TUTORIAL);
    if (TutorialStates::At(states, TutorialSaveIndex) == 1 || TutorialManager::TutorialIsActive) {
        return;
    }
    TutorialManager::ShowTutorial(Tutorials);
    TutorialStates::Set(states, TutorialSaveIndex, 1);
}
