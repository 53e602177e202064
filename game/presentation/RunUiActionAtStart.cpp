/*
 * Runs the action once, from Awake; an empty Target reaches it as null, which it must accept.
 */
#include "game/presentation/RunUiActionAtStart.h"

#include "engine/core/Transform.h"
#include "game/platform/BuildParameters.h"
#include "game/presentation/UIActionBase.h"

void RunUiActionAtStart::Awake() {
    if (RunOnlyOnPlayStation && !Tarnwick::Platform::BuildParameters::IsRunningOnPS4()) return;
    if (Action) Action->Action(Target.get());
}
