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

#include "framework/actors/core/actor.h"
#include "framework/actors/core/actor_state_machine.h"
#include "framework/foundation/events/action_key.h"
#include "framework/foundation/events/ui_panel_key.h"
#include "framework/foundation/services/frame_events.h"
#include "framework/foundation/services/update_behaviour.h"
#include "framework/ui_panels/panel_interfaces.h"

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
    UIPanelKey* PanelKey() const override { return _panelKey.get(); }
    void SubscribeOnLateUpdate(Action<> action);
    void UnsubscribeOnLateUpdate(const Action<>& action);

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    ActorStateMachine& RootStateMachine() { return _rootStateMachine; }
    bool IsTrackingBegin() const { return _isTrackingForActiveAfterBeginning; }
    bool IsTrackingStop() const { return _isTrackingForInactiveAfterStopping; }

    // --- set-up in code (tests); content sets the fields
    void SetPanelKey(UIPanelKey* key) { _panelKey = key; }
    void SetKeys(ActionKey<>* initializeKey, ActionKey<>* beginKey, ActionKey<>* stopKey);
    StateField& parallelAlwaysState() { return _parallelAlwaysState; }
    StateField& initializeState() { return _initializeState; }
    StateField& hiddenState() { return _hiddenState; }
    StateField& showingState() { return _showingState; }
    StateField& hidingState() { return _hidingState; }
    StateField& visibleState() { return _visibleState; }
    StateField& immediateHidingState() { return _immediateHidingState; }
    StateField& immediateShowingState() { return _immediateShowingState; }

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

    engine::Ref<UIPanelKey> _panelKey;
    engine::Ref<ActionKey<>> _initializeKey;
    engine::Ref<ActionKey<>> _beginKey;
    engine::Ref<ActionKey<>> _stopKey;
    StateField _parallelAlwaysState;
    StateField _initializeState;
    StateField _hiddenState;
    StateField _showingState;
    StateField _hidingState;
    StateField _visibleState;
    StateField _immediateHidingState;
    StateField _immediateShowingState;
    ActorStateMachine _rootStateMachine;
    bool _isTrackingForActiveAfterBeginning = false;
    bool _isTrackingForInactiveAfterStopping = false;
};

} // namespace kestrun
