#pragma once
// A gun that runs one shooting-mode state at a time, chosen by a mode key
// in its blackboard, beside the states it always runs:
//
//   Begin: replacer, always-states, the mode state of the current key
//   mode variable changes: exit the current mode state, enter the new one
//
// A key without a mode state runs none (logged).

#include <memory>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/actors/states/variable_sharing_states.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/fields/states/state_field.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

struct GunModePair {
    engine::Ref<GenericKey> ModeKey;
    engine::Ref<MonoStateComponent> ModeState;
    static void Describe(engine::TypeBuilder<GunModePair>& t);
};

class LaserGunActor : public Actor {
public:
    std::vector<StateField> alwaysStates_;
    engine::Ref<IScriptableObjectPoolCVK> scriptableObjectPoolCVK_;
    std::vector<GunModePair> gunModes_;
    engine::Ref<VariableReplacerState> variableReplacer_;
    engine::Ref<GenericKeyCVK> shootingModeCVK_;

    void Begin() override;
    void Stop() override;
    void OnShootingModeChange(engine::Ref<GenericKey> modeKey);
    MonoStateComponent* CurrentModeState() const { return current_.get(); }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<LaserGunActor>& t);

protected:
    void InitializeAction() override;

private:
    MonoStateComponent* ModeStateOf(const GenericKey* key) const;

    std::shared_ptr<IVariable<engine::InterfaceRef<IScriptableObjectPool>>> scriptableObjectPool_;
    engine::OrderedMap<const GenericKey*, engine::Ref<MonoStateComponent>> gunModeDictionary_;
    std::shared_ptr<IVariable<engine::Ref<GenericKey>>> shootingMode_;
    engine::Ref<MonoStateComponent> current_;
    ValueWatch<engine::Ref<GenericKey>> watch_;
};

} // namespace kestrun
