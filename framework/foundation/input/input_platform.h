#pragma once
// Which pointer the input generators read on the platform they run on.

#include "engine/core/loop/application.h"

namespace kestrun {

struct InputPlatform final {
    InputPlatform() = delete;

    // Phones read touches; everything else reads the mouse.
    static bool IsMobile() {
        const engine::RuntimePlatform p = engine::Application::platform();
        return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer;
    }
    // The editor and the desktop players have a keyboard and a mouse.
    static bool HasKeyboardAndMouse() { return engine::Application::isEditor() || !IsMobile(); }
};

} // namespace kestrun
