#pragma once
// Batched ray casts with one hit each. The casts run on this thread when the
// batch is scheduled; the handle stands for the job the caller completes at
// a later step before reading the results. A miss leaves a default hit
// (null collider).

#include <span>

#include "engine/math/vector3.h"
#include "engine/physics/physics.h"

namespace engine {

class RaycastBatchHandle {
public:
    bool IsCompleted() const { return completed_; }
    void Complete() { completed_ = true; }

private:
    friend struct RaycastCommand;
    bool completed_ = false;
};

struct RaycastCommand {
    Vector3 from{};
    Vector3 direction{};
    float distance = Physics::kInfinity;
    int layerMask = Physics::kDefaultRaycastLayers;

    // Casts min(commands, results) rays; the rest of results is left as it was.
    static RaycastBatchHandle ScheduleBatch(std::span<const RaycastCommand> commands, std::span<RaycastHit> results);
};

} // namespace engine
