/*
 * Searches the whole subtree and does not stop at the first match, so animators with the same
 * object name all share the one new controller.
 */
#include "game/presentation/UIActionAnimatorReplace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"

void UIActionAnimatorReplace::Action(engine::Transform* parent) {
    if (!parent) return;
    for (engine::Animator* a : parent->GetComponentsInChildren<engine::Animator>(true)) {
        if (a->gameObject()->name == TargetElementName) {
            a->set_runtimeAnimatorController(NewAnimatorController);
        }
    }
}
