#pragma once
// Draws a Frame with OpenGL 3.3 into an off-screen target of the frame's
// size, and reads the pixels back. Needs a current OpenGL context (the
// window host makes one); holds no state the simulation reads.
//
//   engine::GlRenderer renderer;          // after the context is current
//   renderer.Draw(frame);
//   renderer.ReadPixels(rgba);            // top row first, 4 bytes a pixel
//
// Everything is drawn into a framebuffer object, so a hidden window or an
// X server without a visible screen gives the same pixels as a shown one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/window/frame.h"

namespace engine {

class GlRenderer {
public:
    // Text the main font lacks is drawn with the first of these that opens.
    explicit GlRenderer(std::vector<std::string> textFallbacks);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when the context lacks what drawing needs (logged once).
    bool ok() const;
    void Draw(const Frame& frame);
    // The last drawn frame, top row first, RGBA.
    void ReadPixels(std::vector<std::uint8_t>& rgba) const;
    // Copies the last frame to the window's own framebuffer.
    void Present(int windowWidth, int windowHeight) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
