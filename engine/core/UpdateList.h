#pragma once

#include <vector>

namespace engine {

class Component;

// The per-frame hooks a component can leave when it does not override them.
enum class UpdateHook { FixedUpdate, Update, LateUpdate };
constexpr int kUpdateHookCount = 3;

// The components that receive FixedUpdate, Update and LateUpdate, in creation order. A component
// whose hook is the empty default leaves that list after its first call, so a frame only visits
// components that do work in it.
class UpdateList {
public:
    void Add(Component* c);
    void Remove(Component* c);
    // Takes the component off one list (its hook is the empty default).
    void Drop(Component* c, UpdateHook hook);
    // Re-reads whether the component is started, active and enabled.
    void Refresh(Component* c);
    void Run(UpdateHook hook);
    void Compact();

private:
    static bool Ready(const Component* c);
    struct Entry {
        Component* c;
        bool ready;  // started, active and enabled: kept here so skipping costs no cache miss
    };
    std::vector<Entry> lists_[kUpdateHookCount];
    bool dirty_ = false;
};

}  // namespace engine
