/*
 * Resolves a target blackboard in Awake, keeps it in _blackboard, and passes it to the overriders
 * on _overriderObject when it is a BaseVariableBlackboard.
 */
#include "framework/blackboards/hierarchy_vbo_applier.h"

#include "engine/core/debug.h"
#include "framework/blackboards/variable_blackboard_overrider.h"

namespace kestrun {

void HierarchyVBOApplier::Awake() {
    _blackboard = _kestrunBlackboard.get();
    if (_firstInParents) _blackboard = sceneObject()->GetComponentInParent<IVariableBlackboard>();
    IVariableBlackboard* blackboard = _blackboard.get();
    if (blackboard == nullptr) {
        if (!_markAsOptional) engine::Debug::LogError("No Blackboard Found! Applier = " + name(), this);
        return;
    }
    // Another kind of IVariableBlackboard stays readable through Blackboard() but gets no
    // overrides and no log, because ApplyAllOf is handed a BaseVariableBlackboard.
    if (auto* scene = dynamic_cast<BaseVariableBlackboard*>(blackboard))
        VariableBlackboardOverrider::ApplyAllOf(_overriderObject.get(), *scene);
}

void HierarchyVBOApplier::Describe(engine::TypeBuilder<HierarchyVBOApplier>& t) {
    using engine::FieldAccess;
    // _blackboard goes through RuntimeField, apart from the four authored fields, since Awake
    // assigns it afresh.
    t.Base<engine::Component>()
        .Field<&HierarchyVBOApplier::_markAsOptional>("_markAsOptional", FieldAccess::Private)
        .Field<&HierarchyVBOApplier::_firstInParents>("_firstInParents", FieldAccess::Private)
        .Field<&HierarchyVBOApplier::_kestrunBlackboard>("_kestrunBlackboard", FieldAccess::Private)
        .Field<&HierarchyVBOApplier::_overriderObject>("_overriderObject", FieldAccess::Private)
        .RuntimeField<&HierarchyVBOApplier::_blackboard>("_blackboard");
}

} // namespace kestrun
