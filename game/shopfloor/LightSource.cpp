/*
 * Raises the main camera's bloom at start and lowers it by the same step at destruction, but only
 * if a bloom was found to raise.
 */
#include "game/shopfloor/LightSource.h"

#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {
Bloom* MainBloom() {
    Camera* cam = Camera::main();
    return cam ? cam->GetComponent<Bloom>() : nullptr;
}
}  // namespace

void LightSource::Start() {
    if (Bloom* bloom = MainBloom()) {
        bloom->intensity += BloomStep;
        _added = true;
    }
}

void LightSource::OnDestroy() {
    if (!_added) return;
    _added = false;
    if (Bloom* bloom = MainBloom()) bloom->intensity -= BloomStep;
}
