#pragma once
// The actor form of a panel: its appearance is a root machine of authored
// states (initialize, hidden, showing, visible, hiding and the two
// immediate ones) beside a parallel state for its whole life. The states
// do the visual work and finish by themselves; the actor only switches.
//
//   initialize --finish--> hidden --Show/Begin--> showing --finish--> visible
//   visible --Hide/Stop--> hiding --finish--> hidden
//   ImmediateShow: immediate showing --finish--> visible (not running)
//
// Begin marks the actor running at once; its running states are entered
// (the begin checkout) only when the machine next reaches visible, by any
// path. Stop mirrors it with hidden.

#include <vector>

#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/machines/actor_state_machine.h"
#include "framework/foundation/events/action_key.h"
#include "framework/foundation/events/ui_panel_key.h"
#include "framework/foundation/services/frame_events.h"
#include "framework/foundation/services/update_behaviour.h"
#include "framework/ui_panels/panels/panel_interfaces.h"

namespace kestrun {

class PanelActor : public Actor,
                   public IUpdateBehaviour,
                   public IFixedUpdateBehaviour,
                   public IActionKeyInvokable<>,
                   public IAppearableActor,
                   public IPanelKeyOwner {
public:
    void Begin() override;
    void Stop() override;
    void SubscribeOnUpdate(Action<> action) override;
    void UnsubscribeOnUpdate(const Action<>& action) override;
    void SubscribeOnFixedUpdate(Action<> action) override;
    void UnsubscribeOnFixedUpdate(const Action<>& action) override;
    void Invoke(ActionKey<>* key) override;
    void Show() override;
    void ImmediateShow() override;
    void Hide() override;
    void ImmediateHide() override;
    UIPanelKey* PanelKey() const override { return panelKey_.get(); }
    void SubscribeOnLateUpdate(Action<> action);
    void UnsubscribeOnLateUpdate(const Action<>& action);

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    ActorStateMachine& RootStateMachine() { return rootStateMachine_; }
    bool IsTrackingBegin() const { return isTrackingForActiveAfterBeginning_; }
    bool IsTrackingStop() const { return isTrackingForInactiveAfterStopping_; }

    // --- set-up in code (tests); content sets the fields
    void SetPanelKey(UIPanelKey* key) { panelKey_ = key; }
    void SetKeys(ActionKey<>* initializeKey, ActionKey<>* beginKey, ActionKey<>* stopKey);
    StateField& parallelAlwaysState() { return parallelAlwaysState_; }
    StateField& initializeState() { return initializeState_; }
    StateField& hiddenState() { return hiddenState_; }
    StateField& showingState() { return showingState_; }
    StateField& hidingState() { return hidingState_; }
    StateField& visibleState() { return visibleState_; }
    StateField& immediateHidingState() { return immediateHidingState_; }
    StateField& immediateShowingState() { return immediateShowingState_; }

    static void Describe(engine::TypeBuilder<PanelActor>& t);

protected:
    void InitializeAction() override;
    void FinishAction() override;
    virtual void OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings);
    virtual bool OnEvaluateBegin() { return false; }
    virtual bool OnEvaluateStop() { return false; }
    virtual bool OnEvaluateImmediateBegin() { return false; }
    virtual bool OnEvaluateImmediateStop() { return false; }
    virtual void OnTransitionToBeginning(IMainBehaviour* main, IActorState* from, IActorState* to);
    virtual void OnTransitionToStopping(IMainBehaviour* main, IActorState* from, IActorState* to);
    virtual void OnTransitionToImmediateBeginning(IMainBehaviour* main, IActorState* from, IActorState* to);
    virtual void OnTransitionToImmediateStopping(IMainBehaviour* main, IActorState* from, IActorState* to);

private:
    FrameEvents frameEvents_;
    std::vector<ActorStateBinding> PrepareBindings();
    void AddCodeTransition(StateField& from, StateField& to, bool (PanelActor::*predicate)(),
                           void (PanelActor::*hook)(IMainBehaviour*, IActorState*, IActorState*));
    bool EvaluateBegin() { return OnEvaluateBegin(); }
    bool EvaluateStop() { return OnEvaluateStop(); }
    bool EvaluateImmediateBegin() { return OnEvaluateImmediateBegin(); }
    bool EvaluateImmediateStop() { return OnEvaluateImmediateStop(); }
    void TransitionToBeginning(IMainBehaviour* main, IActorState* from, IActorState* to) {
        OnTransitionToBeginning(main, from, to);
    }
    void TransitionToStopping(IMainBehaviour* main, IActorState* from, IActorState* to) {
        OnTransitionToStopping(main, from, to);
    }
    void TransitionToImmediateBeginning(IMainBehaviour* main, IActorState* from, IActorState* to) {
        OnTransitionToImmediateBeginning(main, from, to);
    }
    void TransitionToImmediateStopping(IMainBehaviour* main, IActorState* from, IActorState* to) {
        OnTransitionToImmediateStopping(main, from, to);
    }
    bool IsCurrent(StateField& slot) const;
    void OnBeginTracker(IActorState* from, IActorState* to, IActorStateTransition* transition);
    void OnStopTracker(IActorState* from, IActorState* to, IActorStateTransition* transition);

    engine::Ref<UIPanelKey> panelKey_;
    engine::Ref<ActionKey<>> initializeKey_;
    engine::Ref<ActionKey<>> beginKey_;
    engine::Ref<ActionKey<>> stopKey_;
    StateField parallelAlwaysState_;
    StateField initializeState_;
    StateField hiddenState_;
    StateField showingState_;
    StateField hidingState_;
    StateField visibleState_;
    StateField immediateHidingState_;
    StateField immediateShowingState_;
    ActorStateMachine rootStateMachine_;
    bool isTrackingForActiveAfterBeginning_ = false;
    bool isTrackingForInactiveAfterStopping_ = false;
};

} // namespace kestrun
