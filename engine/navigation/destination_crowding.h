#pragma once
// Whether an agent whose destination is crowded should stop short of it:
// once the density job finds the destination crowded while the agent makes
// (almost) no progress toward it, the agent counts as arrived and stops,
// giving way to the others (a tenth of its avoidance priority) and drifting
// with them (flow following 0.5). It stays stopped until its destination
// changes; with returnAfterBeingPushedAway it starts again once the
// destination is no longer crowded.

#include "engine/math/vector3.h"
#include "engine/navigation/density_job.h"

namespace engine {

class DestinationCrowdedBehavior {
public:
    // Below this speed toward the destination (m/s, smoothed) an agent makes no progress.
    static constexpr float kStalledSpeed = 0.1f;
    static constexpr float kStoppedPriority = 0.1f;
    static constexpr float kStoppedFlowFollowing = 0.5f;

    DestinationCrowdedBehavior() = default;
    DestinationCrowdedBehavior(bool enabled, float densityThreshold, bool returnAfterBeingPushedAway)
        : enabled(enabled), densityThreshold(densityThreshold), returnAfterBeingPushedAway(returnAfterBeingPushedAway) {}

    bool enabled = true;
    float densityThreshold = 0.5f;
    bool returnAfterBeingPushedAway = false;

    float progressAverage() const { return progressAverage_; }
    bool crowded() const { return crowded_; }
    // Stopped by this behaviour (arrived, or given up at a crowd).
    bool reachedDestination() const { return reached_; }

    // May stop the agent and change its two avoidance values.
    void Update(bool agentReachedDestination, bool& isStopped, float& priorityMultiplier, float& flowFollowingStrength);
    void ClearDestinationReached() { reached_ = false; }
    void OnDestinationChanged(Vector3 newDestination, bool reachedDestination);
    Vector3 destination() const { return destination_; }

    // The density job's side.
    void WriteJobEntry(DensityEntry& entry, int agentIndex, Vector3 endOfPath) const;
    void ReadJobResult(const DensityEntry& entry);

private:
    float progressAverage_ = 0.0f;
    bool crowded_ = false;
    bool reached_ = false;
    Vector3 destination_{};
};

} // namespace engine
