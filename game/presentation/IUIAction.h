#pragma once

namespace engine {
class Transform;
}

// One layout operation on a user-interface element; `parent` is the element's node.
class IUIAction {
public:
    virtual ~IUIAction() = default;
    virtual void Action(engine::Transform* parent) = 0;
};
