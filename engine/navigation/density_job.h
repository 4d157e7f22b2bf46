#pragma once
// The crowd-density job: for each agent, how much of the disc around its
// destination that reaches just past the agent is covered by other
// avoidance agents, whether that passes its threshold (crowded), and its
// progress average (its speed toward the destination, smoothed over half a
// second). Made for n agents, filled, scheduled in batches, completed and
// disposed within one step; the batches run on the calling thread when
// completed (see README.md, "Crowding").

#include <vector>

#include "engine/math/vector3.h"

namespace engine {

struct DensityEntry {
    int agentIndex = -1; // into AvoidanceAgents
    Vector3 destination{};
    float densityThreshold = 0.5f;
    float progressAverage = 0.0f; // in: the last average; out: the new one
    bool crowded = false;         // out
};

class DensityJob {
public:
    DensityJob(int count, float deltaTime);

    int count() const { return static_cast<int>(entries_.size()); }
    DensityEntry& operator[](int index) { return entries_[static_cast<size_t>(index)]; }
    const DensityEntry& operator[](int index) const { return entries_[static_cast<size_t>(index)]; }

    // A batch size below 1 runs every entry as one batch.
    void Schedule(int batchSize);
    void Complete();
    void Dispose();
    bool completed() const { return completed_; }
    int batchesRun() const { return batchesRun_; }

    // Jobs made, completed and disposed since the process (or the last
    // engine reset) began: what the batched step did, for tests.
    struct Counters {
        int made = 0;
        int completed = 0;
        int disposed = 0;
    };
    static Counters counters();

private:
    void RunBatch(int first, int last);

    std::vector<DensityEntry> entries_;
    float deltaTime_;
    int batchSize_ = 0;
    bool completed_ = false;
    bool disposed_ = false;
    int batchesRun_ = 0;
};

} // namespace engine
