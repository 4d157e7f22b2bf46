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

#include "engine/core/containers/ordered_set.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_handlers.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/variables/key_families/framework_keys.h"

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

    bool UsePanelKeyGroup() const { return usePanelKeyGroup_; }
    const engine::OrderedSet<UIPanelKey*>& panelSet() const { return panelSet_; }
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
    void SetPreviousPanelKey(UIPanelKeyCVK* key) { previousPanel_.Key = key; }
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

    VarField<UIPanelKeyCVK, engine::Ref<UIPanelKey>> previousPanel_;
    EventListenHandler<> openPreviousPanel_;
    engine::Ref<PanelRequestSignalContainer> openRequest_;
    engine::Ref<PanelRequestSignalContainer> openImmediateRequest_;
    engine::Ref<PanelRequestSignalContainer> closeRequest_;
    engine::Ref<PanelRequestSignalContainer> closeImmediateRequest_;
    engine::Ref<PanelCommandSignalContainer> openCommand_;
    engine::Ref<PanelCommandSignalContainer> openImmediateCommand_;
    engine::Ref<PanelCommandSignalContainer> closeCommand_;
    engine::Ref<PanelCommandSignalContainer> closeImmediateCommand_;
    engine::Ref<PanelEventSignalContainer> panelVisibleEvent_;
    engine::Ref<PanelEventSignalContainer> panelHiddenEvent_;
    engine::Ref<PanelEventSignalContainer> panelHidingEvent_;
    engine::Ref<PanelEventSignalContainer> panelAppearingEvent_;
    bool usePanelKeyGroup_ = false;
    engine::Ref<PanelKeyGroup> panelKeyGroup_;
    engine::Ref<MainBehaviourGroupCVK> groupCVK_;
    std::shared_ptr<IVariable<engine::Ref<MainBehaviourGroup>>> group_;
    engine::Ref<UIPanelKeyCVK> initialPanelCVK_;
    KeyVariable initialPanel_;
    engine::Ref<UIPanelKeyCVK> visiblePanelCVK_;
    KeyVariable visiblePanel_;
    engine::Ref<UIPanelKeyCVK> hidingPanelCVK_;
    KeyVariable hidingPanel_;
    engine::Ref<UIPanelKeyCVK> appearingPanelCVK_;
    KeyVariable appearingPanel_;
    engine::Ref<UIPanelKeyCVK> waitingNormalOpenPanelCVK_;
    KeyVariable waitingNormalOpenPanel_;
    engine::Ref<UIPanelKeyCVK> waitingImmediateOpenPanelCVK_;
    KeyVariable waitingImmediateOpenPanel_;
    engine::OrderedSet<UIPanelKey*> panelSet_;
    // The group whose notifications this state took, and how many times:
    // every enter subscribes again, destruction removes them all.
    engine::Ref<MainBehaviourGroup> subscribedGroup_;
    int groupSubscriptions_ = 0;
};

} // namespace kestrun
