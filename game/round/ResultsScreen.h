#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class GamePlayManager;
class StoryManager;

// The results screen's own parts beside the round manager's counts: the line that tells whether
// the day's goal was met ("Goal reached: stage 4 unlocked", "Missed by 12"), the OK button that
// goes on to the next day and the Retry button that plays the same stage again. Retry reacts
// when OK does, once the counts have finished.
class ResultsScreen : public engine::Behaviour {
public:
    engine::Ref<GamePlayManager> gameplayman;
    engine::Ref<StoryManager> StoryMan;
    engine::Ref<engine::Text> GoalText;
    engine::Ref<engine::Button> OkButton;
    engine::Ref<engine::Button> RetryButton;
    // The scene of a shop day.
    std::string DayScene = "1";

    // The goal line for a day that has ended; empty when the day had no goal.
    std::string GoalLine() const;
    // To the main menu, or while there is none, a new day at the stage the story reached.
    void NextDay();
    // The same stage once more.
    void RetryDay();

    void Start() override;
    void Update() override;

private:
    int levelAtStart_ = 0;
    bool written_ = false;
};
