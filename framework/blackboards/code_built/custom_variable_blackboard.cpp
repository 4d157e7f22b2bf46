/*
 * Supplies the scene blackboard's override writes, the parent part of its miss error and its field
 * descriptions. The core calls ApplyOverrideWrites once its map is built; values come from the
 * other blackboards first and from the overriders after them, so a later writer wins over an
 * earlier one.
 */
#include "framework/blackboards/code_built/custom_variable_blackboard.h"

#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"

namespace kestrun {

void CustomVariableBlackboard::ApplyOverrideWrites() {
    // A copy, so that changes made to the list during the writes do not disturb the loop.
    const std::vector<engine::Ref<CustomVariableBlackboard>> overrides = overrideBlackboards_;
    for (const engine::Ref<CustomVariableBlackboard>& other : overrides) {
        CustomVariableBlackboard* live = other.get();
        if (live == nullptr) continue;
        live->EnsureDictionary();
        live->ApplyOverrideBlackboards();
        ApplyValueOverrideFromOther(*live);
    }
    if (engine::Transform* location = OverriderLocation())
        for (VariableBlackboardOverrider* overrider :
             location->sceneObject()->GetComponents<VariableBlackboardOverrider>())
            overrider->ApplyOverrides(*this);
}

std::string CustomVariableBlackboard::MissPlace() const {
    engine::Transform* parent = transform()->parent();
    return " with parent " + (parent != nullptr ? parent->sceneObject()->name() : std::string());
}

void CustomVariableBlackboard::Describe(engine::TypeBuilder<CustomVariableBlackboard>& t) {
    using engine::FieldAccess;
    t.Base<BaseVariableBlackboard>()
        .Field<&CustomVariableBlackboard::variableFinders_>("_variableFinders", FieldAccess::Private)
        .Field<&CustomVariableBlackboard::overrideBlackboards_>("_overrideBlackboards", FieldAccess::Private);
}

} // namespace kestrun
