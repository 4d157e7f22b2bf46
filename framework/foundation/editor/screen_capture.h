#pragma once
// A developer tool: N pauses and resumes the game (time scale 0 and back),
// Space saves a screenshot at the end of the frame into "Screenshots"
// beside the application's data folder. Kept out of release content (see
// developer_tools.h).

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class ScreenCapture final : public engine::Component {
public:
    static constexpr const char* kRemovedWarning =
        "ScreenCapture is a developer tool and removes itself outside developer builds.";

    // The data path without "/Assets", then "/Screenshots/screen_{w}x{h}_{frame}_TR.png".
    static std::string GetFilename(int width, int height);

    void Screenshot() { StartRoutine(CaptureRoutine()); }
    bool IsPaused() const { return stoppedTime_; }

    static void Describe(engine::TypeBuilder<ScreenCapture>& t) { t.Base<engine::Component>(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    static engine::Routine CaptureRoutine();
    void TogglePause();

    bool stoppedTime_ = false;
    float prevTimeScale_ = 1.0f;
};

} // namespace kestrun
