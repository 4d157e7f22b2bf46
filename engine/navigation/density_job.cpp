/*
 * Measures how crowded each agent's destination is and how fast the agent closes in on it.
 * Schedule just stores a batch size; the work is done in Complete, which looks agents up by slot
 * in the shared list, so agents must not be enabled or disabled between filling in an index and
 * completing. Results go back into the same entries and have to be read before Dispose clears
 * them.
 */
#include "engine/navigation/density_job.h"

#include <algorithm>
#include <cmath>

#include "engine/core/loop/application.h"
#include "engine/math/mathf.h"
#include "engine/navigation/local_avoidance_agent.h"

namespace engine {

namespace {

constexpr float kProgressSmoothing = 0.5f; // seconds

DensityJob::Counters& Tally() {
    // Created on first use and never deleted, so the counters stay usable during program exit.
    static auto* tally = [] {
        auto* counters = new DensityJob::Counters();
        AddResetHook([] { Tally() = {}; });
        return counters;
    }();
    return *tally;
}

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

} // namespace

DensityJob::DensityJob(int count, float deltaTime)
    : entries_(static_cast<size_t>(std::max(0, count))), deltaTime_(deltaTime) {
    ++Tally().made;
}

DensityJob::Counters DensityJob::counters() { return Tally(); }

void DensityJob::Schedule(int batchSize) {
    batchSize_ = batchSize;
}

void DensityJob::Complete() {
    if (completed_) return;
    const int n = count();
    // Never below 1, or the loop would not advance.
    const int size = batchSize_ >= 1 ? batchSize_ : std::max(1, n);
    for (int first = 0; first < n; first += size) RunBatch(first, std::min(n, first + size));
    completed_ = true;
    ++Tally().completed;
}

void DensityJob::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    entries_.clear();
    ++Tally().disposed;
}

void DensityJob::RunBatch(int first, int last) {
    ++batchesRun_;
    // At a 0.02 s step the average moves 4% of the way to the new progress; from 0.5 s on it is
    // replaced outright.
    const float blend = deltaTime_ > 0.0f ? Mathf::Min(1.0f, deltaTime_ / kProgressSmoothing) : 0.0f;
    for (int i = first; i < last; ++i) {
        DensityEntry& entry = entries_[static_cast<size_t>(i)];
        const LocalAvoidanceAgent* self = AvoidanceAgents::At(entry.agentIndex);
        entry.crowded = false;
        if (self == nullptr) continue;
        const Vector3 toDestination = Flat(entry.destination - self->position());
        const float distance = toDestination.Magnitude();
        const float progress = distance > 1e-4f ? Vector3::Dot(self->velocity(), toDestination / distance) : 0.0f;
        entry.progressAverage += (progress - entry.progressAverage) * blend;
        // The disc around the destination that reaches just past this agent.
        const float reach = distance + self->radius;
        float covered = 0.0f;
        for (int k = 0; k < AvoidanceAgents::Count(); ++k) {
            const LocalAvoidanceAgent* other = AvoidanceAgents::At(k);
            if (other == self) continue;
            if (Flat(other->position() - entry.destination).Magnitude() < reach)
                covered += other->radius * other->radius;
        }
        // Pi cancels out of both areas. At distance 4 and radius 0.5, reach is 4.5 and another
        // agent of radius 0.5 covers 0.25 of 20.25, so a threshold of 0.5 takes 41 of them.
        const float density = reach > 0.0f ? Mathf::Min(1.0f, covered / (reach * reach)) : 0.0f;
        entry.crowded = density >= entry.densityThreshold && covered > 0.0f;
    }
}

} // namespace engine
