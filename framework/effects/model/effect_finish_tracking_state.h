#pragma once
// Runs the lingering effects parked in a list of effects on its main:
//
//   tracking->CheckoutEnter(actor);   // enters what the list already holds
//   list->Add(burn);                  // entered at once with the actor as main
//   burn->Finish();                   // exited, returned to its pool, removed
//
// Every instance it runs is exited and returned to its pool exactly once:
// when it finishes (inside its own enter too), when someone else removes
// it, or when this state exits.

#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/model/effect_model.h"
#include "framework/fields/relations/relation_variable_field.h"

namespace kestrun {

class EffectFinishTrackingState : public MonoStateComponent {
public:
    RelationVariableField<SignalingListIEffectStateCVK>& SignalingIEffectStateList() {
        return signalingIEffectStateList_;
    }

    void OnAddEffect(EffectStateList* list, IEffectState* effectState);
    void OnRemoveEffect(EffectStateList* list, IEffectState* effectState);
    void OnStateFinish(IActorState* state);

    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<EffectFinishTrackingState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Run(IEffectState* effect);
    void Release(IEffectState* effect);
    void Unwatch();

    RelationVariableField<SignalingListIEffectStateCVK> signalingIEffectStateList_;
    // The list subscribed to, kept so that exit leaves the same one.
    EffectStateListRef watched_;
    // An effect that finishes inside its own enter is released once the
    // enter is over, so no returned instance is left marked running.
    IActorState* entering_ = nullptr;
    bool finishedWhileEntering_ = false;
};

} // namespace kestrun
