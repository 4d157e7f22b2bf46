/*
 * Creates paths, records who claims them and stores their outcome; success and failure both end in
 * the Returned state.
 */
#include "engine/navigation/path.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Path> Path::Construct(Vector3 start, Vector3 end, PathKind kind) {
    return std::shared_ptr<Path>(new Path(start, end, kind));
}

void Path::Claim(const void* owner) { claims_.push_back(owner); }

// Removes one claim only, so an owner that claimed twice must release twice.
void Path::Release(const void* owner) {
    const auto it = std::find(claims_.begin(), claims_.end(), owner);
    if (it != claims_.end()) claims_.erase(it);
}

void Path::Succeed(std::vector<Vector3> points, bool hasNodes, std::optional<MovementPlane> plane) {
    points_ = std::move(points);
    hasNodes_ = hasNodes;
    graphPlane_ = plane;
    errorLog_.clear();
    state_ = PathState::Returned;
}

void Path::Fail(std::string error) {
    points_.clear();
    // error() tests for a non-empty log, so a failure without a message needs this text to count
    // as one.
    errorLog_ = error.empty() ? std::string("Path failed") : std::move(error);
    state_ = PathState::Returned;
}

} // namespace engine
