#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Text;
class Transform;
}  // namespace engine

// The small floating "+amount" shown when a customer pays: it slides from its start anchor
// towards its end anchor and fades out. A new payment restarts it from the beginning.
class MoneyPopup : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> startPositionTarget;
    engine::Ref<engine::Transform> endPositionTarget;
    // Used in place of the two above on a versus day.
    engine::Ref<engine::Transform> startPositionTargetVersus;
    engine::Ref<engine::Transform> endPositionTargetVersus;
    engine::Ref<engine::Transform> moveableObject;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<engine::Text>> texts;

    void StartMoneyPopupAnimation(int money);

    void Start() override;

private:
    engine::Routine Move();
    engine::Routine Fade();
};
