/*
 * Keeps the launch options as a service of one engine and looks them up there. Readers get a
 * reference to that object, or to one shared default object when the engine holds none, so they
 * need no null test.
 */
#include "engine/platform/LaunchOptions.h"

#include <memory>

#include "engine/core/Engine.h"

namespace engine {

const LaunchOptions& LaunchOptions::Of(const Engine& engine) {
    static const LaunchOptions kDefaults;  // never changes
    const LaunchOptions* set = engine.Service<LaunchOptions>();
    return set ? *set : kDefaults;
}

const LaunchOptions& LaunchOptions::Current() {
    return Of(Engine::Current());
}

std::string LaunchOptions::Describe() const {
    std::string out;
    // The separator goes in only once something is written: stage 3 with autoplay gives "stage 3,
    // autoplay".
    auto add = [&out](const std::string& part) { out += (out.empty() ? "" : ", ") + part; };
    if (stage) add("stage " + std::to_string(*stage));
    if (players) add("players " + std::to_string(*players));
    if (mode) add("mode " + std::to_string(*mode));
    if (autoplay) add("autoplay");
    if (!store.empty()) add("store " + store);
    if (!devicePlatform.empty()) add("device platform " + devicePlatform);
    return out;
}

void LaunchOptions::Set(Engine& engine, LaunchOptions options) {
    engine.SetService(std::make_shared<LaunchOptions>(std::move(options)));
}

}  // namespace engine
