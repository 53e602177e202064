#pragma once

#include <vector>

namespace engine {

class Component;

// The components that receive FixedUpdate, Update and LateUpdate, in creation order. A component
// whose hook is the empty default leaves that list after its first call, so a frame only visits
// components that do work in it.
class UpdateList {
public:
    enum Hook { kFixedUpdate = 0, kUpdate = 1, kLateUpdate = 2, kHookCount = 3 };

    void Add(Component* c);
    void Remove(Component* c);
    // Takes the component off one list (its hook is the empty default).
    void Drop(Component* c, Hook hook);
    // Re-reads whether the component is started, active and enabled.
    void Refresh(Component* c);
    void Run(Hook hook);
    void Compact();

private:
    static bool Ready(const Component* c);
    struct Entry {
        Component* c;
        bool ready;  // started, active and enabled: kept here so skipping costs no cache miss
    };
    std::vector<Entry> lists_[kHookCount];
    bool dirty_ = false;
};

}  // namespace engine
