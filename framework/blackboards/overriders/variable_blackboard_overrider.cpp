/*
 * Finds the overriders sitting on one scene object and runs them against a blackboard, walking a
 * list of weak references that is complete before the first overrider writes.
 */
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"

#include <vector>

#include "framework/blackboards/core/base_variable_blackboard.h"

namespace kestrun {

void VariableBlackboardOverrider::TryApplyAllTypes(IVariableBlackboard* blackboard) {
    if (auto* scene = dynamic_cast<BaseVariableBlackboard*>(blackboard)) ApplyOverrides(*scene);
    // The pointer argument selects the interface overload, so a scene blackboard gets both calls,
    // in this order.
    ApplyOverrides(blackboard);
}

void VariableBlackboardOverrider::ApplyAllOf(const engine::SceneObject* object, BaseVariableBlackboard& blackboard) {
    // An overrider destroyed by an earlier one in the walk reads as null here and is skipped.
    for (const engine::Ref<VariableBlackboardOverrider>& overrider : OverridersOf(object))
        if (VariableBlackboardOverrider* live = overrider.get()) live->ApplyOverrides(blackboard);
}

std::vector<engine::Ref<VariableBlackboardOverrider>> VariableBlackboardOverrider::OverridersOf(
    const engine::SceneObject* object) {
    std::vector<engine::Ref<VariableBlackboardOverrider>> overriders;
    if (object == nullptr) return overriders;
    for (VariableBlackboardOverrider* overrider : object->GetComponents<VariableBlackboardOverrider>())
        overriders.emplace_back(overrider);
    return overriders;
}

} // namespace kestrun
