#pragma once

#include <memory>

namespace engine {

class DrawList;
class Texture;

// What draws a finished frame: the SDL renderer, or the headless stand-in that only keeps it.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual const char* name() const = 0;
    // Decodes a file texture now, so a broken file is reported where it is loaded; false when
    // it cannot be drawn. Devices that draw nothing accept every texture.
    virtual bool Prepare(const std::shared_ptr<Texture>& texture) = 0;
    // Draws the frame (the host shows it afterwards).
    virtual void Draw(const DrawList& frame) = 0;
    // False for a device whose pictures nobody sees: the render system then hands it frames
    // without the world's and the interface's triangles (layout and image effects still run).
    virtual bool watched() const { return true; }
};

}  // namespace engine
