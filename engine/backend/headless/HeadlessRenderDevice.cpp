/*
 * Stands in for drawing by noting what each frame held: the frame count accumulates, while the
 * record count and image effects are overwritten by the latest frame.
 */
#include "engine/backend/headless/HeadlessRenderDevice.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void HeadlessRenderDevice::Draw(const DrawList& frame) {
    ++frames_;
    records_ = static_cast<int>(frame.records.size());
    post_ = frame.post;
}

void InstallHeadlessRendering(Engine& engine, bool watched) {
    RenderSystem::Of(engine).SetDevice(std::make_shared<HeadlessRenderDevice>(watched));
}

}  // namespace engine
