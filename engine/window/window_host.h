#pragma once
// The desktop host: an SDL window with an OpenGL context that shows the main
// camera's view of the loaded scenes, and turns the window's mouse, touch
// and key events into the engine's input.
//
//   auto host = engine::WindowHost::Open({.width = 720, .height = 1280});
//   while (host && host->PumpEvents()) {       // false once the window closed
//       engine::Application::Step(1.0f / 60.0f);
//       host->Render();                         // also writes screenshots asked for
//   }
//
// The host only reads the simulation: a run with a window steps the same
// frames as one without. Screenshots asked for through
// Screenshots::CaptureScreenshot are written as PNG files after the frame
// they were asked in is drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/window/text_raster.h"

namespace engine {

class GlRenderer;

class WindowHost {
public:
    struct Options {
        int width = 720;
        int height = 1280;
        bool visible = true;       // hidden: draws off screen (screenshots, tests)
        std::string title = "Rope";
        // Fonts for the characters DejaVu Sans lacks (Chinese), the first
        // that opens; empty draws those as boxes.
        std::vector<std::string> textFallbacks = DefaultTextFallbacks();
    };

    // Null, with the reason logged, when there is no display or no OpenGL
    // 3.3 context. Sets the engine's screen size to the window's.
    static std::unique_ptr<WindowHost> Open(const Options& options);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Hands the window's events to the input; false once the window was
    // closed (the caller then quits the application).
    bool PumpEvents();
    // Draws the main camera's view (the background only without a camera),
    // shows it when visible, and writes pending screenshot requests.
    void Render();
    // The last drawn frame, top row first, RGBA.
    void ReadPixels(std::vector<std::uint8_t>& rgba) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    WindowHost() = default;
    void WriteScreenshots();

    void* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    size_t screenshotsWritten_ = 0;
};

} // namespace engine
