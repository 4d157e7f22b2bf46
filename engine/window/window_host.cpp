/*
 * Ties an SDL window and its OpenGL context to the engine. Open builds window, context and
 * renderer in that order, and the destructor takes them down in reverse. In each pass of the main
 * loop PumpEvents passes waiting SDL events to InputSource and follows size changes, then Render
 * draws the main camera's frame and writes the screenshots asked for since the last one. The size
 * kept here is shared by the coordinate flip, the frame and the PNG files, so it changes only
 * together with Screen's resolution.
 */
#include "engine/window/window_host.h"

#include <SDL2/SDL.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/input/input_source.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/screenshots.h"
#include "engine/window/frame.h"
#include "engine/window/gl_renderer.h"
#include "engine/window/png_file.h"

namespace engine {

namespace {

// SDL's buttons 1 (left), 3 (right), 2 (middle) are the engine's 0, 1, 2.
int EngineButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    // Other buttons, such as the side ones, give -1, which PumpEvents drops.
    default: return -1;
    }
}

KeyCode EngineKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    default: break;
    }
    // SDL's codes for these keys are their ASCII values, 'a' being 97 and '0' being 48. The cast
    // relies on KeyCode using the same numbers.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<KeyCode>(key);
    return KeyCode::None;
}

} // namespace

std::unique_ptr<WindowHost> WindowHost::Open(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogWarning(std::string("Window: no display (") + SDL_GetError() + ")");
        return nullptr;
    }
    // SDL reads these attributes when the window and context are created, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (window == nullptr) {
        Debug::LogWarning(std::string("Window: cannot open a window (") + SDL_GetError() + ")");
        // Each failure path undoes just what has succeeded so far. SDL counts subsystem starts, so
        // every successful start needs one matching quit.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        Debug::LogWarning(std::string("Window: no OpenGL 3.3 context (") + SDL_GetError() + ")");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<WindowHost> host(new WindowHost());
    host->window_ = window;
    host->context_ = context;
    host->visible_ = options.visible;
    host->width_ = options.width;
    host->height_ = options.height;
    // Made after SDL_GL_CreateContext, which also makes the new context current for the renderer's
    // GL calls.
    host->renderer_ = std::make_unique<GlRenderer>(options.textFallbacks);
    // Requests made before the window opened count as done, so they are not filled with this
    // window's first frame.
    host->screenshotsWritten_ = Screenshots::Requests().size();
    Screen::SetResolution(options.width, options.height);
    // A visible window waits for the display's refresh on each swap. A hidden one has nothing to
    // wait for and runs at full speed.
    SDL_GL_SetSwapInterval(options.visible ? 1 : 0);
    return host;
}

WindowHost::~WindowHost() {
    // Members are destroyed only after this body has run, when the context would be gone already,
    // hence the explicit reset.
    renderer_.reset(); // its GL objects go while the context lives
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowHost::PumpEvents() {
    bool open = true;
    SDL_Event e;
    // Window pixels have y down; the engine's screen has y up.
    auto toScreen = [this](float x, float y) { return Vector2{x, static_cast<float>(height_) - y}; };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            // The loop goes on after a quit, so the events still queued reach the input before
            // false is returned.
            open = false;
            break;
        case SDL_WINDOWEVENT:
            // When Screen refuses the new size, the old one is kept here too, so both stay equal.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && Screen::SetResolution(e.window.data1, e.window.data2)) {
                width_ = e.window.data1;
                height_ = e.window.data2;
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break; // touches arrive as fingers too
            InputSource::SetMousePosition(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports a touch as a mouse event with this id. Without the check a single
            // tap would both press button 0 and begin a touch.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // The position is set before the press or release, so the button acts where the click
            // happened and not at the last motion event.
            InputSource::SetMousePosition(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            if (const int b = EngineButton(e.button.button); b >= 0) {
                if (e.type == SDL_MOUSEBUTTONDOWN) InputSource::PressMouseButton(b);
                else InputSource::ReleaseMouseButton(b);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            InputSource::SetMouseFromTouches(true);
            // SDL gives finger positions as fractions of the window. In a 720 x 1280 window, (0.5,
            // 0.25) is pixel (360, 320), which is (360, 960) on the engine's screen.
            const Vector2 at = toScreen(e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_));
            const int finger = static_cast<int>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) InputSource::BeginTouch(finger, at);
            else if (e.type == SDL_FINGERMOTION) InputSource::MoveTouch(finger, at);
            else InputSource::EndTouch(finger);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeated key-down events. Only the first counts as a press.
            if (e.key.repeat != 0) break;
            if (const KeyCode key = EngineKey(e.key.keysym.sym); key != KeyCode::None) {
                if (e.type == SDL_KEYDOWN) InputSource::PressKey(key);
                else InputSource::ReleaseKey(key);
            }
            break;
        default:
            break;
        }
    }
    return open;
}

void WindowHost::Render() {
    Frame frame;
    if (const Camera* camera = Camera::main(); camera == nullptr || !BuildFrame(*camera, width_, height_, frame)) {
        // BuildFrame may have filled part of the frame before it failed, so drawing starts from an
        // empty one. The size is still needed to draw the background.
        frame = Frame{};
        frame.width = width_;
        frame.height = height_;
    }
    renderer_->Draw(frame);
    if (visible_) {
        renderer_->Present(width_, height_);
        SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
    }
    // Comes after Draw, so a request made during this step gets the frame that shows it, in a
    // hidden window as well.
    WriteScreenshots();
}

void WindowHost::ReadPixels(std::vector<std::uint8_t>& rgba) const { renderer_->ReadPixels(rgba); }

void WindowHost::WriteScreenshots() {
    const auto& requests = Screenshots::Requests();
    // screenshotsWritten_ is an index into a list that this class never shortens. A list shorter
    // than the index must have been started anew.
    if (requests.size() < screenshotsWritten_) screenshotsWritten_ = 0; // the list was reset
    // Leaves before the pixels are read back, so frames without a request do not pay for that.
    if (requests.size() == screenshotsWritten_) return;
    std::vector<std::uint8_t> rgba;
    renderer_->ReadPixels(rgba);
    // All waiting requests get the same pixels. With 3 written and 5 requested, entries 3 and 4
    // are saved. A failed write is counted as well, so it is logged by WritePng once and not tried
    // again at every frame.
    for (; screenshotsWritten_ < requests.size(); ++screenshotsWritten_) {
        const std::string& path = requests[screenshotsWritten_].path;
        if (WritePng(path, width_, height_, rgba)) Debug::Log("Screenshot written to " + path);
    }
}

} // namespace engine
