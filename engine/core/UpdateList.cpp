/*
 * Keeps one array of entries per hook, while each component's record holds its slot in each array,
 * so dropping or refreshing needs no search. Leaving a list only blanks the entry, which keeps the
 * other slots valid while Run walks the array; Compact closes the gaps later and renumbers the
 * slots.
 */
#include "engine/core/UpdateList.h"

#include "engine/core/Component.h"

namespace engine {

bool UpdateList::Ready(const Component* c) {
    return c->record().started && c->record().onEnabled;
}

void UpdateList::Add(Component* c) {
    for (int h = 0; h < kUpdateHookCount; ++h) {
        c->record().hookSlot[h] = static_cast<int>(lists_[h].size());
        lists_[h].push_back({c, Ready(c)});
    }
}

void UpdateList::Remove(Component* c) {
    for (int h = 0; h < kUpdateHookCount; ++h) Drop(c, static_cast<UpdateHook>(h));
}

void UpdateList::Drop(Component* c, UpdateHook hook) {
    const auto h = static_cast<size_t>(hook);
    int& slot = c->record().hookSlot[h];
    // A negative slot means the component has already left this list, so Remove can follow Drop.
    if (slot < 0) return;
    lists_[h][static_cast<size_t>(slot)] = {nullptr, false};
    slot = -1;
    dirty_ = true;
}

void UpdateList::Refresh(Component* c) {
    const bool ready = Ready(c);
    for (int h = 0; h < kUpdateHookCount; ++h) {
        if (c->record().hookSlot[h] >= 0)
            lists_[h][static_cast<size_t>(c->record().hookSlot[h])].ready = ready;
    }
}

void UpdateList::Run(UpdateHook hook) {
    std::vector<Entry>& list = lists_[static_cast<size_t>(hook)];
    // Components added during the pass wait for the next frame (they have not started yet).
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        // Copied because a hook may add components, and the growing vector could move its entries.
        const Entry e = list[i];
        if (!e.ready) continue;
        switch (hook) {
            case UpdateHook::FixedUpdate:
                e.c->FixedUpdate();
                break;
            case UpdateHook::Update:
                e.c->Update();
                break;
            case UpdateHook::LateUpdate:
                e.c->LateUpdate();
                break;
        }
    }
}

// Must not be called from inside Run, whose index would then skip entries. Order is kept: [A,
// empty, C] becomes [A, C] and C's slot goes from 2 to 1.
void UpdateList::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    for (int h = 0; h < kUpdateHookCount; ++h) {
        auto& list = lists_[h];
        std::erase_if(list, [](const Entry& e) { return e.c == nullptr; });
        for (size_t i = 0; i < list.size(); ++i)
            list[i].c->record().hookSlot[h] = static_cast<int>(i);
    }
}

}  // namespace engine
