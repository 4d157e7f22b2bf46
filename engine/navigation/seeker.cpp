/*
 * Keeps one agent's path request current and passes its result to listeners. StartPath cancels the
 * unfinished request, remembers the new path and queues it on NavigationWorld, which hands it back
 * through Deliver. Destroying the seeker cancels a request still unfinished.
 */
#include "engine/navigation/seeker.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/navigation/navigation_world.h"

namespace engine {

std::shared_ptr<Path> Seeker::StartPath(Vector3 start, Vector3 end) {
    auto path = Path::Construct(start, end);
    StartPath(path);
    return path;
}

void Seeker::StartPath(const std::shared_ptr<Path>& path) {
    if (!path) throw ArgumentNullError("Seeker.StartPath: the path is null");
    if (path->state() != PathState::Created)
        throw ArgumentError("Seeker.StartPath: the path has already been started");
    // Comes after both checks, so a rejected path leaves the running request alone.
    CancelCurrentPathRequest();
    current_ = path;
    NavigationWorld::Enqueue(path, this);
}

void Seeker::CancelCurrentPathRequest() {
    if (current_ && current_->state() != PathState::Returned) current_->Cancel();
}

void Seeker::Start() { NavigationWorld::EnsureBaked(); }

void Seeker::OnDestroy(bool applicationQuitting) {
    CancelCurrentPathRequest();
    Component::OnDestroy(applicationQuitting);
}

void Seeker::Deliver(Path& path) {
    if (path.error()) {
        // Warns once per run of failures: fail, fail, success, fail logs two warnings.
        if (!failureReported_) Debug::LogWarning(name() + ": " + path.errorLog(), this);
        failureReported_ = true;
    } else {
        failureReported_ = false;
    }
    pathCallback.RaiseEach([&] { Debug::LogCurrentException(this); }, path);
}

} // namespace engine
