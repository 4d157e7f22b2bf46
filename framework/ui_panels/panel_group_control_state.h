#pragma once
// Keeps at most one panel of a group visible: turns panel requests into
// panel commands and follows the panels' events. Its bookkeeping lives in
// blackboard variables of its actor (slots: visible, appearing, hiding,
// waiting-normal, waiting-immediate, initial, previous), so other
// components can read it and it outlives one run of the state.
//
//   open B (wait) while A is visible:  waiting-normal = B, close A
//   A hidden:                          previous = A, open B
//
// There is no queue: one waiting slot for a normal open and one for an
// immediate open. A command raised from a handler can make a panel answer
// with its next event before the handler returns, so every step reads the
// slots afresh. Keys compare by identity.

#include <memory>

#include "engine/core/ordered_set.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/fields/var_field.h"
#include "framework/foundation/events/event_handlers.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/variables/framework_keys.h"

namespace kestrun {

class MainBehaviourGroup;
class MainBehaviourGroupCVK;
class PanelKeyGroup;

class PanelGroupControlState : public MonoStateComponent {
public:
    using KeyVariable = std::shared_ptr<IVariable<engine::Ref<UIPanelKey>>>;

    // The six slot keys, in the order the state fetches them.
    enum class Slot : int { WaitingImmediate, WaitingNormal, Visible, Appearing, Hiding, Initial, Count };

    void OnRequestPanelOpen(PanelRequestArg arg);
    void OnRequestPanelOpenImmediate(PanelRequestArg arg);
    void OnRequestPanelClose(PanelRequestArg arg);
    void OnRequestPanelCloseImmediate(PanelRequestArg arg);
    void OnPanelVisible(PanelEventArg arg);
    void OnPanelHidden(PanelEventArg arg);
    void OnPanelAppearing(PanelEventArg arg);
    void OnPanelHiding(PanelEventArg arg);
    void OnOpenPreviousPanel();
    void OnActorAddedToGroup(IMainBehaviour* main);
    void OnActorRemovedFromGroup(IMainBehaviour* main);
    static UIPanelKey* GetPanelKey(IMainBehaviour* main);

    // Raise the command for the key, with no membership or slot check.
    void OpenPanel(UIPanelKey* key);
    void OpenPanelImmediate(UIPanelKey* key);
    void ClosePanel(UIPanelKey* key);
    void ClosePanelImmediate(UIPanelKey* key);

    bool UsePanelKeyGroup() const { return _usePanelKeyGroup; }
    const engine::OrderedSet<UIPanelKey*>& panelSet() const { return _panelSet; }
    UIPanelKey* SlotKey(Slot slot) const;

    // --- set-up in code (tests); content sets the fields
    void SetRequests(PanelRequestSignalContainer* open, PanelRequestSignalContainer* openImmediate,
                     PanelRequestSignalContainer* close, PanelRequestSignalContainer* closeImmediate);
    void SetCommands(PanelCommandSignalContainer* open, PanelCommandSignalContainer* openImmediate,
                     PanelCommandSignalContainer* close, PanelCommandSignalContainer* closeImmediate);
    void SetEvents(PanelEventSignalContainer* visible, PanelEventSignalContainer* hidden,
                   PanelEventSignalContainer* hiding, PanelEventSignalContainer* appearing);
    void SetSlotKey(Slot slot, UIPanelKeyCVK* key);
    void SetGroupKey(MainBehaviourGroupCVK* key);
    void SetPanelKeyGroup(PanelKeyGroup* group);
    void SetPreviousPanelKey(UIPanelKeyCVK* key) { _previousPanel.Key = key; }
    void SetOpenPreviousEvent(EventSignalContainer<>* event);

    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<PanelGroupControlState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    KeyVariable& VariableAt(Slot slot);
    engine::Ref<UIPanelKeyCVK>& KeyAt(Slot slot);
    void Write(Slot slot, UIPanelKey* key);
    bool Is(Slot slot, const UIPanelKey* key) const { return SlotKey(slot) == key; }
    bool BelongsToGroup(const PanelEventArg& arg);
    MainBehaviourGroup* Group() const;
    void FetchVariables(IVariableBlackboard* blackboard);
    void CloseLeftOvers();
    void FillPanelSet();
    void SetSignalSubscriptions(bool subscribe);
    void UnsubscribeGroup();
    void ServeWaitingSlots();
    static void RaiseCommand(PanelCommandSignalContainer* command, UIPanelKey* key);
    void LogUnexpected(const char* what, const UIPanelKey* key) const;

    VarField<UIPanelKeyCVK, engine::Ref<UIPanelKey>> _previousPanel;
    EventListenHandler<> _openPreviousPanel;
    engine::Ref<PanelRequestSignalContainer> _openRequest;
    engine::Ref<PanelRequestSignalContainer> _openImmediateRequest;
    engine::Ref<PanelRequestSignalContainer> _closeRequest;
    engine::Ref<PanelRequestSignalContainer> _closeImmediateRequest;
    engine::Ref<PanelCommandSignalContainer> _openCommand;
    engine::Ref<PanelCommandSignalContainer> _openImmediateCommand;
    engine::Ref<PanelCommandSignalContainer> _closeCommand;
    engine::Ref<PanelCommandSignalContainer> _closeImmediateCommand;
    engine::Ref<PanelEventSignalContainer> _panelVisibleEvent;
    engine::Ref<PanelEventSignalContainer> _panelHiddenEvent;
    engine::Ref<PanelEventSignalContainer> _panelHidingEvent;
    engine::Ref<PanelEventSignalContainer> _panelAppearingEvent;
    bool _usePanelKeyGroup = false;
    engine::Ref<PanelKeyGroup> _panelKeyGroup;
    engine::Ref<MainBehaviourGroupCVK> _groupCVK;
    std::shared_ptr<IVariable<engine::Ref<MainBehaviourGroup>>> _group;
    engine::Ref<UIPanelKeyCVK> _initialPanelCVK;
    KeyVariable _initialPanel;
    engine::Ref<UIPanelKeyCVK> _visiblePanelCVK;
    KeyVariable _visiblePanel;
    engine::Ref<UIPanelKeyCVK> _hidingPanelCVK;
    KeyVariable _hidingPanel;
    engine::Ref<UIPanelKeyCVK> _appearingPanelCVK;
    KeyVariable _appearingPanel;
    engine::Ref<UIPanelKeyCVK> _waitingNormalOpenPanelCVK;
    KeyVariable _waitingNormalOpenPanel;
    engine::Ref<UIPanelKeyCVK> _waitingImmediateOpenPanelCVK;
    KeyVariable _waitingImmediateOpenPanel;
    engine::OrderedSet<UIPanelKey*> _panelSet;
    // The group whose notifications this state took, and how many times:
    // every enter subscribes again, destruction removes them all.
    engine::Ref<MainBehaviourGroup> subscribedGroup_;
    int groupSubscriptions_ = 0;
};

} // namespace kestrun
