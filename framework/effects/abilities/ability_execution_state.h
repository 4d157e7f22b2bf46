#pragma once
// The combo runner: runs the ability template at the owner's current
// ability index as a pooled instance parented to the owner, and chains to
// the next template when the running ability opens its transition window
// while the owner's do-next trigger is set (at once, or the moment the
// trigger is set after the window opened). The index wraps to 0 after the
// last template. An ability that finishes by itself ends the combo: the
// owner stops executing and the index stays.
//
//   AbilityExecutionState  _abilityTemplatesCVK "combo" [jab, cross, hook], _currentAbilityIndexCVK "move",
//                          _doNextAbilityTriggerCVK "attackAgain", _poolCVK "pool", ...
//   jab raises its can-transition event while attackAgain is true -> jab cut short, cross begins
//
// The runner never raises the executing flag (the owner's other states do)
// and never returns an instance to its pool (the ability does).

#include <memory>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class AbilityExecutionState : public MonoStateComponent {
public:
    using EventRef = engine::Ref<ActorEventSignalContainer>;

    // The authored keys, for code that builds a runner (content sets the fields).
    struct Keys {
        boolCVK* isAbilityFinished = nullptr;
        ActorCVK* executingActor = nullptr;
        ActorEventCVK* onCanQueueNextAbility = nullptr;
        ActorEventCVK* onCanTransitionNextAbility = nullptr;
        boolCVK* canReceiveNextAbilityInput = nullptr;
        boolCVK* isExecutingAbility = nullptr;
        IListSceneObjectCVK* abilityTemplates = nullptr;
        intCVK* currentAbilityIndex = nullptr;
        ISceneObjectPoolKeeperCVK* pool = nullptr;
        boolCVK* doNextAbilityTrigger = nullptr;
    };

    kestrun::Actor* CurrentAbility() const { return currentAbilityInstanceActor_.get(); }
    void Configure(const Keys& keys);

    static void Describe(engine::TypeBuilder<AbilityExecutionState>& t);

    MulticastAction<engine::SceneObject*> onStartNewAbility;
    MulticastAction<engine::SceneObject*> onFinishAbility;
    MulticastAction<> onCanTransitionNextMoveRaised;

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void ExecuteCurrentAbility();
    void PrematureFinishCurrentAbility();
    void StopTrackingCurrentAbility();
    void AdvanceAndExecute();
    void OnCanQueueNextAbility(kestrun::Actor* actor);
    void OnCanTransitionNextAbility(kestrun::Actor* actor);
    // The two forms of the transition handler: the running ability's event
    // holds one, a cut ability's event (left inside its own raise) the other,
    // which is ignored and taken off at the next notification.
    void OnCanTransitionA(kestrun::Actor* actor);
    void OnCanTransitionB(kestrun::Actor* actor);
    Action<kestrun::Actor*> TransitionHandler(bool slotB);
    void ReleaseStaleTransition();
    void OnDoNextAbilityTriggerChange(bool value);
    void OnCurrentAbilityIsFinishedChanged(bool value);
    void StopListeningToTrigger();
    template <class T>
    static void Write(const std::shared_ptr<IVariable<T>>& variable, T value) {
        if (variable) variable->SetValue(std::move(value));
    }

    engine::Ref<boolCVK> isAbilityFinishedCVK_;
    engine::Ref<ActorCVK> executingActorCVK_;
    engine::Ref<ActorEventCVK> onCanQueueNextAbilityCVK_;
    engine::Ref<ActorEventCVK> onCanTransitionNextAbilityCVK_;
    engine::Ref<boolCVK> canReceiveNextAbilityInputCVK_;
    std::shared_ptr<IVariable<bool>> canReceiveNextAbilityInput_;
    engine::Ref<boolCVK> isExecutingAbilityCVK_;
    std::shared_ptr<IVariable<bool>> isExecutingAbility_;
    engine::Ref<IListSceneObjectCVK> abilityTemplatesCVK_;
    std::shared_ptr<IVariable<ListOf<SceneObjectRef>>> abilityTemplates_;
    engine::Ref<intCVK> currentAbilityIndexCVK_;
    std::shared_ptr<IVariable<int>> currentAbilityIndex_;
    engine::Ref<ISceneObjectPoolKeeperCVK> poolCVK_;
    std::shared_ptr<IVariable<engine::InterfaceRef<ISceneObjectPoolKeeper>>> pool_;
    engine::Ref<boolCVK> doNextAbilityTriggerCVK_;
    std::shared_ptr<IVariable<bool>> doNextAbilityTrigger_;
    // The entering actor as a component and as an actor, taken once per entry.
    engine::Ref<engine::Component> ownerComponent_;
    engine::Ref<kestrun::Actor> ownerActor_;
    engine::Ref<engine::SceneObject> currentAbilityTemplate_;
    engine::Ref<kestrun::Actor> currentAbilityInstanceActor_;
    std::shared_ptr<IVariable<bool>> currentAbilityIsFinished_;
    std::shared_ptr<IVariable<EventRef>> onCanQueueNextAbility_;
    std::shared_ptr<IVariable<EventRef>> onCanTransitionNextAbility_;
    // The events listened to, so the same ones are left.
    EventRef queueEvent_;
    EventRef transitionEvent_;
    ValueWatch<bool> finishedWatch_;
    ValueWatch<bool> triggerWatch_;
    bool registeredNextAbilityTrigger_ = false;
    bool transitionSlotB_ = false;
    bool raisingTransition_ = false;
    EventRef staleTransitionEvent_;
    bool staleSlotB_ = false;
};

} // namespace kestrun
