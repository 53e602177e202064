#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

// Sending an event to an object: every active, enabled component of it that implements the
// handler interface gets the call.
//     ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](auto* h) { h->OnPointerEnter(e); });
struct ExecuteEvents {
    template <class H>
    static std::vector<H*> Handlers(GameObject* go) {
        std::vector<H*> out;
        if (!go || !go->activeInHierarchy()) return out;
        for (const auto& c : go->components()) {
            H* h = dynamic_cast<H*>(c.get());
            if (h && c->isActiveAndEnabled()) out.push_back(h);
        }
        return out;
    }
    template <class H>
    static bool CanHandle(GameObject* go) {
        return !Handlers<H>(go).empty();
    }
    // Calls `fn(handler)` for each handler of `go`; false when it has none.
    template <class H, class F>
    static bool Execute(GameObject* go, F&& fn) {
        Ref<GameObject> keep(go);
        std::vector<H*> hs = Handlers<H>(go);
        for (H* h : hs) {
            if (!keep) break;  // destroyed by an earlier handler
            fn(h);
        }
        return !hs.empty();
    }
    // The object itself or its nearest parent that handles H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* g = go; g; g = g->ParentObject()) {
            if (CanHandle<H>(g)) return g;
        }
        return nullptr;
    }
    // Sends to GetEventHandler<H>(go); returns the object that took it, or nullptr.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, fn);
        return target;
    }

    // The pointer-enter and pointer-exit events code sends by hand (hover effects and tooltips
    // of a gamepad's focus).
    static bool PointerEnter(GameObject* go);
    static bool PointerExit(GameObject* go);
};

}  // namespace engine
