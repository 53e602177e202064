/*
 * The offset adds to the current position, so repeated runs accumulate.
 */
#include "game/presentation/UIActionMoveElement.h"

#include "engine/core/Transform.h"

void UIActionMoveElement::Action(engine::Transform* parent) {
    if (parent) parent->set_position(parent->position() + PositionOffset);
}
