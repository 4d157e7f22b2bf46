#pragma once
// One path request and, once calculated, its result: the corner points from
// the start to the end. Created -> Calculating (queued on the navigation
// world) -> Returned (points, or an error). Shared by the seeker that runs
// it and whoever claims it; a cancelled request is returned with an error
// and delivered to no one.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signals/signal.h"
#include "engine/math/vector3.h"
#include "engine/navigation/movement_plane.h"

namespace engine {

enum class PathState { Created, Calculating, Returned };
// Only start-to-end paths are calculated here; Special stands for the
// package's other kinds (multi-target, flee), which callers must refuse.
enum class PathKind { StartEnd, Special };

class Path : public std::enable_shared_from_this<Path> {
public:
    static std::shared_ptr<Path> Construct(Vector3 start, Vector3 end, PathKind kind = PathKind::StartEnd);
    Path(const Path&) = delete;
    Path& operator=(const Path&) = delete;

    PathState state() const { return state_; }
    PathKind kind() const { return kind_; }
    bool IsStartEndPath() const { return kind_ == PathKind::StartEnd; }
    Vector3 startPoint() const { return start_; }
    Vector3 endPoint() const { return end_; }
    bool error() const { return !errorLog_.empty(); }
    const std::string& errorLog() const { return errorLog_; }
    bool cancelled() const { return cancelled_; }
    const std::vector<Vector3>& vectorPath() const { return points_; }
    // The graph the first node lies on has a transform of its own (a
    // rotated or moved graph); none for the world-space navigation mesh and
    // for a path without nodes.
    const std::optional<MovementPlane>& graphPlane() const { return graphPlane_; }
    bool hasNodes() const { return hasNodes_; }

    // Claims keep count of who holds a returned path; a release by an owner
    // that holds no claim changes nothing.
    void Claim(const void* owner);
    void Release(const void* owner);
    int claimCount() const { return static_cast<int>(claims_.size()); }

    // Raised once when the path is returned (not when cancelled), before
    // the seeker's own callback.
    Signal<Path&> onComplete;

    // The navigation world's side.
    void MarkCalculating() { state_ = PathState::Calculating; }
    void Cancel() { cancelled_ = true; }
    void Succeed(std::vector<Vector3> points, bool hasNodes, std::optional<MovementPlane> plane);
    void Fail(std::string error);

private:
    Path(Vector3 start, Vector3 end, PathKind kind) : start_(start), end_(end), kind_(kind) {}

    Vector3 start_;
    Vector3 end_;
    PathKind kind_;
    PathState state_ = PathState::Created;
    bool cancelled_ = false;
    bool hasNodes_ = false;
    std::string errorLog_;
    std::vector<Vector3> points_;
    std::optional<MovementPlane> graphPlane_;
    std::vector<const void*> claims_;
};

} // namespace engine
