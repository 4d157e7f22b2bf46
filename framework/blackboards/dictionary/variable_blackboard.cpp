/*
 * Layers overrides onto the scene blackboard: the source blackboards first, then the overriders on
 * the overrider location, so an overrider's write to a key replaces what a source put there. Start
 * can trigger this ahead of the base class's start, and the applied flag turns later calls into
 * no-ops.
 */
#include "framework/blackboards/dictionary/variable_blackboard.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"

namespace kestrun {

void VariableBlackboard::ApplyOverrideBlackboards() {
    Core().ApplyOverridesOnce(isOverridesApplied_, [this] {
        Core().ApplySources(overrideVariableBlackboards_, showDebug_);
        engine::Transform* location = OverriderLocation();
        // Without a location only the overriders are left out: the sources are already copied in,
        // and the run still counts as applied.
        if (location == nullptr) return;
        for (const engine::Ref<VariableBlackboardOverrider>& overrider :
             VariableBlackboardOverrider::OverridersOf(location->sceneObject())) {
            VariableBlackboardOverrider* live = overrider.get();
            // An empty reference is passed over, and the overriders after it still run.
            if (live == nullptr) continue;
            if (showDebug_) engine::Debug::Log(std::string(live->TypeName()) + " Overrider applied to " + Name(), this);
            live->ApplyOverrides(*this);
        }
    });
}

void VariableBlackboard::Start() {
    // Running this before the base start means that whoever finds the blackboard through its
    // registration already sees the overridden values.
    if (applyOverridesAtStart_) ApplyOverrideBlackboards();
    BaseVariableBlackboard::Start();
}

void VariableBlackboard::Describe(engine::TypeBuilder<VariableBlackboard>& t) {
    using engine::FieldAccess;
    t.Base<DictionaryBlackboard<BaseVariableBlackboard>>()
        .Field<&VariableBlackboard::showDebug_>("_showDebug", FieldAccess::Private)
        .Field<&VariableBlackboard::applyOverridesAtStart_>("_applyOverridesAtStart", FieldAccess::Private)
        .Field<&VariableBlackboard::EditorShowCreationTree>("EditorShowCreationTree")
        .Field<&VariableBlackboard::inspectInScene_>("_inspectInScene", FieldAccess::Private)
        .RuntimeField<&VariableBlackboard::ScheduledVariableInsertOnly>("ScheduledVariableInsertOnly",
                                                                        FieldAccess::Public)
        .RuntimeField<&VariableBlackboard::IsWaitingForCompilation>("IsWaitingForCompilation", FieldAccess::Public);
}

} // namespace kestrun
