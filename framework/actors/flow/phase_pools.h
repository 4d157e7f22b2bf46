#pragma once
// The two global pools a phase controller hands its listeners before every
// phase. The fields stay the controller's own (content names them); this
// resolves and sets them in one place.
//
//   PhasePools{&soPool_, &goPool_}.Resolve(this);

#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

class BlackboardKey;

struct PhasePools {
    VariableField<IScriptableObjectPoolCVK>* soPool;
    VariableField<ISceneObjectPoolKeeperCVK>* goPool;

    // Reads both from their global blackboards.
    void Resolve(const engine::Object* owner) const;
    void SetKeys(IScriptableObjectPoolCVK* soKey, ISceneObjectPoolKeeperCVK* goKey, BlackboardKey* blackboard) const;
};

} // namespace kestrun
