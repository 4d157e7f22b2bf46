/*
 * Follows tracking pointers from object to object until the pointed transform is null or its
 * object carries no further pointer, with a step limit so that a loop cannot run forever.
 */
#include "framework/foundation/services/tracking_pointer.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/extensions/k_pointer_util.h"

namespace kestrun {

engine::Transform* TrackingPointer::GetFinal() const {
    const TrackingPointer* current = this;
    for (int step = 0; step < KPointerUtil::kMaxPointerChain; ++step) {
        engine::Transform* pointed = current->PointedTransform();
        // A null target yields no next pointer, so an unset link ends the chain with null and no
        // error.
        const TrackingPointer* next =
            pointed != nullptr ? pointed->sceneObject()->GetComponent<TrackingPointer>() : nullptr;
        if (next == nullptr) return pointed;
        current = next;
    }
    engine::Debug::LogError("TrackingPointer: the pointer chain does not end after " +
                                std::to_string(KPointerUtil::kMaxPointerChain) + " steps; it loops back on itself",
                            this);
    return nullptr;
}

} // namespace kestrun
