/*
 * Runs a batch of ray casts in a plain loop, filling results by index before it returns the
 * handle.
 */
#include "engine/physics/raycast_command.h"

#include <algorithm>

namespace engine {

RaycastBatchHandle RaycastCommand::ScheduleBatch(std::span<const RaycastCommand> commands,
                                                 std::span<RaycastHit> results) {
    size_t count = std::min(commands.size(), results.size());
    for (size_t i = 0; i < count; ++i) {
        const RaycastCommand& c = commands[i];
        RaycastHit hit;
        // A miss writes a fresh record, so nothing from an earlier batch survives.
        results[i] = Physics::Raycast(c.from, c.direction, hit, c.distance, c.layerMask) ? hit : RaycastHit{};
    }
    return RaycastBatchHandle{};
}

} // namespace engine
