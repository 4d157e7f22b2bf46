/*
 * Keeps screenshot requests in one list, in the order made, until a reset empties it.
 */
#include "engine/render/screenshots.h"

#include "engine/core/loop/application.h"
#include "engine/core/loop/time.h"
#include "engine/input/screen.h"

namespace engine {

namespace {

std::vector<ScreenshotRequest>& Store() {
    static std::vector<ScreenshotRequest> requests;
    return requests;
}

} // namespace

void Screenshots::CaptureScreenshot(const std::string& path) {
    static bool hooked = false;
    // The first capture adds the reset hook; later ones skip this, so the list is cleared by a
    // single hook.
    if (!hooked) {
        hooked = true;
        AddResetHook(&Screenshots::ResetState);
    }
    Store().push_back({path, Screen::width(), Screen::height(), Time::frameCount()});
}

const std::vector<ScreenshotRequest>& Screenshots::Requests() { return Store(); }

void Screenshots::ResetState() { Store().clear(); }

} // namespace engine
