/*
 * Looks up a global blackboard by key in Start and runs the overriders found on overriderObject_
 * against it.
 */
#include "framework/blackboards/overriders/global_vbo_applier.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"

namespace kestrun {

void GlobalVBOApplier::Start() {
    const BlackboardKey* key = blackboardKey_.get();
    // A null key is passed on as it is; if the answer is null, the log then says "no key".
    IVariableBlackboard* blackboard = GlobalBlackboardKeeper::Get(key);
    if (blackboard == nullptr) {
        engine::Debug::LogError("No global blackboard registered under " +
                                    (key != nullptr ? key->BlackboardID() : std::string("no key")) +
                                    "! Applier = " + name(),
                                this);
        return;
    }
    // TryApplyAllTypes takes the interface pointer, so this path needs no cast to
    // BaseVariableBlackboard; overrider references that are null are skipped.
    for (const engine::Ref<VariableBlackboardOverrider>& overrider :
         VariableBlackboardOverrider::OverridersOf(overriderObject_.get()))
        if (VariableBlackboardOverrider* live = overrider.get()) live->TryApplyAllTypes(blackboard);
}

} // namespace kestrun
