/*
 * Builds fresh event data for hover events sent by hand, and answers which object is selected by
 * asking the event system.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/ui/EventSystem.h"

namespace engine {

// The system's own hover list is not touched, so the caller has to send the matching exit.
bool ExecuteEvents::PointerEnter(GameObject* go) {
    PointerEventData e;
    e.eventSystem = EventSystem::current();
    e.pointerEnter = go;
    return Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler* h) { h->OnPointerEnter(e); });
}

bool ExecuteEvents::PointerExit(GameObject* go) {
    PointerEventData e;
    e.eventSystem = EventSystem::current();
    return Execute<IPointerExitHandler>(go, [&](IPointerExitHandler* h) { h->OnPointerExit(e); });
}

GameObject* BaseEventData::selectedObject() const {
    return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
}

}  // namespace engine
