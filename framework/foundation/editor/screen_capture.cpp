/*
 * Turns two key presses into a pause toggle and a screenshot, polled after the frame's updates. A
 * screenshot runs as a routine that waits for the frame to end before it names and saves the
 * image; pausing keeps the earlier time scale for the way back.
 */
#include "framework/foundation/editor/screen_capture.h"

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/screenshots.h"
#include "framework/foundation/editor/developer_tools.h"

namespace kestrun {

namespace {

std::string RemoveAll(std::string text, const std::string& part) {
    // The search resumes where the text was cut, so part must not be empty: an empty one would
    // match forever.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

} // namespace

std::string ScreenCapture::GetFilename(int width, int height) {
    // With data path "/work/Game/Assets", 1920 by 1080 at frame 42 gives
    // "/work/Game/Screenshots/screen_1920x1080_42_TR.png".
    return RemoveAll(engine::Application::dataPath(), "/Assets") + "/Screenshots/" + "screen_" +
           std::to_string(width) + "x" + std::to_string(height) + "_" + std::to_string(engine::Time::frameCount()) +
           "_TR.png";
}

void ScreenCapture::Awake() {
    if (DeveloperTools::Enabled()) return;
    engine::Debug::LogWarning(kRemovedWarning, this);
    engine::Object::Destroy(this);
}

void ScreenCapture::LateUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::N)) TogglePause();
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) Screenshot();
}

void ScreenCapture::TogglePause() {
    if (stoppedTime_) {
        engine::Time::SetTimeScale(prevTimeScale_);
        stoppedTime_ = false;
    } else {
        // Read before the zero is set, so a game slowed to 0.5 resumes at 0.5, not at 1.
        prevTimeScale_ = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.0f);
        stoppedTime_ = true;
    }
}

engine::Routine ScreenCapture::CaptureRoutine() {
    co_await engine::WaitForEndOfFrame{};
    const std::string filename = GetFilename(engine::Screen::width(), engine::Screen::height());
    engine::Screenshots::CaptureScreenshot(filename);
    engine::Debug::Log(filename);
}

} // namespace kestrun
