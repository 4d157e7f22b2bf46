#pragma once
// Turns the owner's next-attack trigger into its able-to-attack flag. A
// trigger within the grace time after the state was entered first advances
// the move index (with wrap), so a quick press continues the combo at the
// next move; a later press starts at the same move.
//
//   AbilityExecutionStarterState  _nextAttackTriggerCVK "attack", _ableToAttackCVK "canAttack",
//                                 _currentMoveIndexCVK "move", _movesCVK "combo",
//                                 _extraComboAdvanceTimer {duration 0.3}
//
// The grace timer ticks on the global updater, whatever main entered.

#include <memory>

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/foundation/services/timer.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class AbilityExecutionStarterState : public MonoStateComponent {
public:
    Timer& ExtraComboAdvanceTimer() { return extraComboAdvanceTimer_; }

    static void Describe(engine::TypeBuilder<AbilityExecutionStarterState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();
    void OnTriggerChanged(bool value);

    engine::Ref<boolCVK> ableToAttackCVK_;
    std::shared_ptr<IVariable<bool>> ableToAttack_;
    engine::Ref<boolCVK> nextAttackTriggerCVK_;
    std::shared_ptr<IVariable<bool>> nextAttackTrigger_;
    Timer extraComboAdvanceTimer_;
    engine::Ref<intCVK> currentMoveIndexCVK_;
    std::shared_ptr<IVariable<int>> currentMoveIndex_;
    engine::Ref<IListSceneObjectCVK> movesCVK_;
    std::shared_ptr<IVariable<ListOf<SceneObjectRef>>> moves_;
    ValueWatch<bool> triggerWatch_;
    UpdateHook step_;
};

} // namespace kestrun
