/*
 * Picks one blackboard in Awake and applies the overriders of overriderObject_ to it. The choice
 * is stored in blackboard_ before it is checked, so Blackboard() reports it even when nothing was
 * applied.
 */
#include "framework/blackboards/overriders/hierarchy_vbo_applier.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"

namespace kestrun {

void HierarchyVBOApplier::Awake() {
    blackboard_ = kestrunBlackboard_.get();
    if (firstInParents_) blackboard_ = sceneObject()->GetComponentInParent<IVariableBlackboard>();
    IVariableBlackboard* blackboard = blackboard_.get();
    if (blackboard == nullptr) {
        // markAsOptional_ silences only the log; the return happens either way.
        if (!markAsOptional_) engine::Debug::LogError("No Blackboard Found! Applier = " + name(), this);
        return;
    }
    // A blackboard that is not a BaseVariableBlackboard is passed over without a log.
    if (auto* scene = dynamic_cast<BaseVariableBlackboard*>(blackboard))
        VariableBlackboardOverrider::ApplyAllOf(overriderObject_.get(), *scene);
}

void HierarchyVBOApplier::Describe(engine::TypeBuilder<HierarchyVBOApplier>& t) {
    using engine::FieldAccess;
    // The registered names are separate strings, so renaming a member does not change them.
    t.Base<engine::Component>()
        .Field<&HierarchyVBOApplier::markAsOptional_>("_markAsOptional", FieldAccess::Private)
        .Field<&HierarchyVBOApplier::firstInParents_>("_firstInParents", FieldAccess::Private)
        .Field<&HierarchyVBOApplier::kestrunBlackboard_>("_kestrunBlackboard", FieldAccess::Private)
        .Field<&HierarchyVBOApplier::overriderObject_>("_overriderObject", FieldAccess::Private)
        .RuntimeField<&HierarchyVBOApplier::blackboard_>("_blackboard");
}

} // namespace kestrun
