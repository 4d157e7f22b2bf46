#pragma once
// The path requests of one agent. A request is queued on the navigation
// world and calculated after the frame's Update (or when the world is asked
// to finish its queue); the seeker's pathCallback then reports it, as every
// path the seeker finishes. A new request, or a cancel, drops the one under
// way: a cancelled request is reported to no one.

#include <memory>

#include "engine/core/objects/component.h"
#include "engine/core/signals/signal.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/navigation/path.h"

namespace engine {

class Seeker : public Component {
public:
    std::shared_ptr<Path> StartPath(Vector3 start, Vector3 end);
    // Starts a path made elsewhere; it must not have been started yet
    // (ArgumentError otherwise).
    void StartPath(const std::shared_ptr<Path>& path);
    void CancelCurrentPathRequest();
    // The last path started, under way or returned; null before the first.
    const std::shared_ptr<Path>& GetCurrentPath() const { return current_; }
    bool IsDone() const { return !current_ || current_->state() == PathState::Returned; }

    Signal<Path&> pathCallback;

    // The navigation mesh is baked when the first seeker of a scene starts.
    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    // The navigation world's side: a returned path of this seeker.
    void Deliver(Path& path);

    static void Describe(TypeBuilder<Seeker>& t) { t.Base<Component>(); }

private:
    std::shared_ptr<Path> current_;
    bool failureReported_ = false;
};

} // namespace engine
