/*
 * Forwards to two fields owned by the caller; SetKeys gives each its own key but the same
 * blackboard key for both.
 */
#include "framework/actors/flow/phase_pools.h"

namespace kestrun {

void PhasePools::Resolve(const engine::Object* owner) const {
    soPool->GetGlobal(owner);
    goPool->GetGlobal(owner);
}

void PhasePools::SetKeys(IScriptableObjectPoolCVK* soKey, ISceneObjectPoolKeeperCVK* goKey,
                         BlackboardKey* blackboard) const {
    soPool->Key = soKey;
    soPool->BlackboardKey = blackboard;
    goPool->Key = goKey;
    goPool->BlackboardKey = blackboard;
}

} // namespace kestrun
