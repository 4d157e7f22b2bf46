/*
 * Decides when an agent stops short of a crowded destination. The last job result, kept in
 * progressAverage_ and crowded_, feeds Update, which latches reached_ and derives the avoidance
 * values from it; WriteJobEntry hands the average back so that the smoothing carries on from step
 * to step.
 */
#include "engine/navigation/destination_crowding.h"

namespace engine {

void DestinationCrowdedBehavior::Update(bool agentReachedDestination, bool& isStopped, float& priorityMultiplier,
                                        float& flowFollowingStrength) {
    if (!enabled) return;
    if (agentReachedDestination || (crowded_ && progressAverage_ < kStalledSpeed)) {
        reached_ = true;
    } else if (reached_ && returnAfterBeingPushedAway && !crowded_) {
        reached_ = false;
    }
    if (reached_) {
        // Never set back to false here, so a caller that reuses the flag has to clear it.
        isStopped = true;
        priorityMultiplier = kStoppedPriority;
        flowFollowingStrength = crowded_ ? kStoppedFlowFollowing : 0.0f;
    } else {
        priorityMultiplier = 1.0f;
        flowFollowingStrength = 0.0f;
    }
}

// The crowd reading and the average stay as they are until the next job result.
void DestinationCrowdedBehavior::OnDestinationChanged(Vector3 newDestination, bool reachedDestination) {
    destination_ = newDestination;
    reached_ = reachedDestination;
}

void DestinationCrowdedBehavior::WriteJobEntry(DensityEntry& entry, int agentIndex, Vector3 endOfPath) const {
    entry.agentIndex = agentIndex;
    entry.destination = endOfPath;
    entry.densityThreshold = densityThreshold;
    entry.progressAverage = progressAverage_;
}

void DestinationCrowdedBehavior::ReadJobResult(const DensityEntry& entry) {
    progressAverage_ = entry.progressAverage;
    crowded_ = entry.crowded;
}

} // namespace engine
