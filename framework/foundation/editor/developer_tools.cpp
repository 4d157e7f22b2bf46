/*
 * Decides whether developer tools are on: an explicit override wins, and without one the build
 * kind or the editor decides.
 */
#include "framework/foundation/editor/developer_tools.h"

#include <optional>

#include "engine/core/loop/application.h"
#include "engine/core/types/type_registry.h"
#include "framework/foundation/base/reset_hook.h"
#include "framework/foundation/editor/screen_capture.h"

namespace kestrun {

namespace {

#ifdef NDEBUG
constexpr bool kBuiltWithDeveloperTools = false;
#else
constexpr bool kBuiltWithDeveloperTools = true;
#endif

// Three states matter here: empty means no override, while a stored false still counts as one and
// turns the tools off even in the editor.
std::optional<bool>& Override() {
    static std::optional<bool> enabled;
    return enabled;
}

} // namespace

bool DeveloperTools::Enabled() {
    if (Override().has_value()) return *Override();
    return kBuiltWithDeveloperTools || engine::Application::isEditor();
}

void DeveloperTools::SetEnabled(bool enabled) {
    AddResetHookOnce<&DeveloperTools::ResetState>();
    Override() = enabled;
}

// Empties the override instead of storing false, so Enabled falls back to the build and editor
// test.
void DeveloperTools::ResetState() { Override().reset(); }

void RegisterDeveloperToolTypes() { engine::RegisterType<ScreenCapture>(); }

} // namespace kestrun
