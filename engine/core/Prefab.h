#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;

// A named template: a builder that fills a fresh root object with children and components.
// Instantiate runs it and names the root after the prefab plus "(Clone)".
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    bool valid() const { return static_cast<bool>(build_); }
    void Build(GameObject& root) const {
        if (build_) build_(root);
    }

private:
    std::string name_;
    Builder build_;
};

}  // namespace engine
