/*
 * Fills a blackboard from its override sources and then from the overriders found on a scene
 * object. Both steps run inside one callback given to ApplyOverridesOnce together with the
 * _isOverridesApplied flag. Start can trigger this before the base class starts.
 */
#include "framework/blackboards/variable_blackboard.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/scene_object.h"
#include "framework/blackboards/variable_blackboard_overrider.h"

namespace kestrun {

void VariableBlackboard::ApplyOverrideBlackboards() {
    Core().ApplyOverridesOnce(_isOverridesApplied, [this] {
        // Source blackboards come first, so where an overrider writes the same key, its value
        // lands last.
        Core().ApplySources(_overrideVariableBlackboards, _showDebug);
        engine::Transform* location = OverriderLocation();
        // Without a location the sources above have still been applied; only the overriders are
        // left out.
        if (location == nullptr) return;
        for (const engine::Ref<VariableBlackboardOverrider>& overrider :
             VariableBlackboardOverrider::OverridersOf(location->sceneObject())) {
            VariableBlackboardOverrider* live = overrider.get();
            // An empty reference in the list is passed over and the remaining overriders still
            // run.
            if (live == nullptr) continue;
            if (_showDebug) engine::Debug::Log(std::string(live->TypeName()) + " Overrider applied to " + Name(), this);
            live->ApplyOverrides(*this);
        }
    });
}

void VariableBlackboard::Start() {
    // Runs before the base Start, so that step already finds the overridden values. With the flag
    // off, nothing is applied here and ApplyOverrideBlackboards has to be called from elsewhere.
    if (_applyOverridesAtStart) ApplyOverrideBlackboards();
    BaseVariableBlackboard::Start();
}

void VariableBlackboard::Describe(engine::TypeBuilder<VariableBlackboard>& t) {
    using engine::FieldAccess;
    t.Base<DictionaryBlackboard<BaseVariableBlackboard>>()
        .Field<&VariableBlackboard::_showDebug>("_showDebug", FieldAccess::Private)
        .Field<&VariableBlackboard::_applyOverridesAtStart>("_applyOverridesAtStart", FieldAccess::Private)
        .Field<&VariableBlackboard::EditorShowCreationTree>("EditorShowCreationTree")
        .Field<&VariableBlackboard::_inspectInScene>("_inspectInScene", FieldAccess::Private)
        .RuntimeField<&VariableBlackboard::ScheduledVariableInsertOnly>("ScheduledVariableInsertOnly",
                                                                        FieldAccess::Public)
        .RuntimeField<&VariableBlackboard::IsWaitingForCompilation>("IsWaitingForCompilation", FieldAccess::Public);
}

} // namespace kestrun
