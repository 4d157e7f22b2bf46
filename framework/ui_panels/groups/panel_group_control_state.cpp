/*
 * Keeps a group of panels to one main visible panel by turning open and close requests into
 * commands and tracking the answers in slots. A request checks the slots and raises commands; the
 * panels then report appearing, visible, hiding and hidden, and those events move keys between the
 * slots. The slots are blackboard variables, so they keep their values between runs, and enter has
 * to tidy them before it listens. When a visible panel has finished hiding, the waiting slots are
 * served. Requests and events from panels outside the group are ignored.
 */
#include "framework/ui_panels/groups/panel_group_control_state.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/foundation/events/ui_panel_key.h"
#include "framework/ui_panels/panels/panel_interfaces.h"
#include "framework/ui_panels/groups/panel_key_group.h"
#include "framework/ui_panels/panels/panel_signal_set.h"

namespace kestrun {

namespace {

using S = PanelGroupControlState;
using MainAction = Action<IMainBehaviour*>;
using EventHandler = void (S::*)(PanelEventArg);
using RequestHandler = void (S::*)(PanelRequestArg);
// Paired by index with the events array in SetSignalSubscriptions, so both must keep the order
// visible, hidden, hiding, appearing.
constexpr EventHandler kEventHandlers[4] = {&S::OnPanelVisible, &S::OnPanelHidden, &S::OnPanelHiding,
                                            &S::OnPanelAppearing};
// Paired by index in the same way: open, open immediate, close, close immediate. As all entries
// have one type, a swapped pair would still compile.
constexpr RequestHandler kRequestHandlers[4] = {&S::OnRequestPanelOpen, &S::OnRequestPanelOpenImmediate,
                                                &S::OnRequestPanelClose, &S::OnRequestPanelCloseImmediate};

std::string KeyText(const UIPanelKey* key) { return key == nullptr ? std::string("null") : key->ToString(); }

} // namespace

// --- set-up

void PanelGroupControlState::SetRequests(PanelRequestSignalContainer* open,
                                         PanelRequestSignalContainer* openImmediate,
                                         PanelRequestSignalContainer* close,
                                         PanelRequestSignalContainer* closeImmediate) {
    // Should be set before enter: the subscriptions are made there, and exit unsubscribes from
    // whatever signals these members name at that time.
    openRequest_ = open;
    openImmediateRequest_ = openImmediate;
    closeRequest_ = close;
    closeImmediateRequest_ = closeImmediate;
}

// Commands go out to the panels, while requests come in from elsewhere; the parameter order is the
// same for both.
void PanelGroupControlState::SetCommands(PanelCommandSignalContainer* open,
                                         PanelCommandSignalContainer* openImmediate,
                                         PanelCommandSignalContainer* close,
                                         PanelCommandSignalContainer* closeImmediate) {
    openCommand_ = open;
    openImmediateCommand_ = openImmediate;
    closeCommand_ = close;
    closeImmediateCommand_ = closeImmediate;
}

void PanelGroupControlState::SetEvents(PanelEventSignalContainer* visible, PanelEventSignalContainer* hidden,
                                       PanelEventSignalContainer* hiding, PanelEventSignalContainer* appearing) {
    panelVisibleEvent_ = visible;
    panelHiddenEvent_ = hidden;
    panelHidingEvent_ = hiding;
    panelAppearingEvent_ = appearing;
}

// A null group switches back to the main group found through the group key; any other group makes
// its key list decide membership.
void PanelGroupControlState::SetPanelKeyGroup(PanelKeyGroup* group) {
    usePanelKeyGroup_ = group != nullptr;
    panelKeyGroup_ = group;
}

void PanelGroupControlState::SetOpenPreviousEvent(EventSignalContainer<>* event) {
    openPreviousPanel_.Event = event;
    openPreviousPanel_.IsGlobal = event != nullptr;
}

void PanelGroupControlState::SetGroupKey(MainBehaviourGroupCVK* key) { groupCVK_ = key; }

void PanelGroupControlState::SetSlotKey(Slot slot, UIPanelKeyCVK* key) { KeyAt(slot) = key; }

// The slot's number is the index, so this array must follow the order of the Slot enumerators.
// Slot::Count is a loop bound and not a valid argument.
engine::Ref<UIPanelKeyCVK>& PanelGroupControlState::KeyAt(Slot slot) {
    engine::Ref<UIPanelKeyCVK>* keys[] = {&waitingImmediateOpenPanelCVK_, &waitingNormalOpenPanelCVK_,
                                          &visiblePanelCVK_,              &appearingPanelCVK_,
                                          &hidingPanelCVK_,               &initialPanelCVK_};
    return *keys[static_cast<int>(slot)];
}

// Must keep the same order as KeyAt, since FetchVariables resolves the key at one index into the
// variable at the same index.
PanelGroupControlState::KeyVariable& PanelGroupControlState::VariableAt(Slot slot) {
    KeyVariable* variables[] = {&waitingImmediateOpenPanel_, &waitingNormalOpenPanel_, &visiblePanel_,
                                &appearingPanel_,            &hidingPanel_,            &initialPanel_};
    return *variables[static_cast<int>(slot)];
}

// --- slots: a missing variable reads as an empty slot and takes no write

UIPanelKey* PanelGroupControlState::SlotKey(Slot slot) const {
    // The const is cast away only to reuse VariableAt; the variable is read here and not changed.
    const KeyVariable& variable = const_cast<PanelGroupControlState*>(this)->VariableAt(slot);
    return variable == nullptr ? nullptr : variable->Value().get();
}

// A null key empties the slot.
void PanelGroupControlState::Write(Slot slot, UIPanelKey* key) {
    if (KeyVariable& variable = VariableAt(slot)) variable->SetValue(engine::Ref<UIPanelKey>(key));
}

MainBehaviourGroup* PanelGroupControlState::Group() const { return group_ == nullptr ? nullptr : group_->Value().get(); }

// A main that does not own a panel key, or a null main, gives null.
UIPanelKey* PanelGroupControlState::GetPanelKey(IMainBehaviour* main) {
    const auto* owner = dynamic_cast<const IPanelKeyOwner*>(main);
    return owner == nullptr ? nullptr : owner->PanelKey();
}

// Changes no slot itself. The slots move when the panels answer with events, which may happen
// inside the Raise call if a panel reacts at once.
void PanelGroupControlState::RaiseCommand(PanelCommandSignalContainer* command, UIPanelKey* key) {
    if (command == nullptr) return;
    PanelCommandArg arg;
    arg.PanelKey = key;
    command->Raise(arg);
}

void PanelGroupControlState::OpenPanel(UIPanelKey* key) { RaiseCommand(openCommand_.get(), key); }
void PanelGroupControlState::OpenPanelImmediate(UIPanelKey* key) { RaiseCommand(openImmediateCommand_.get(), key); }
void PanelGroupControlState::ClosePanel(UIPanelKey* key) { RaiseCommand(closeCommand_.get(), key); }
void PanelGroupControlState::ClosePanelImmediate(UIPanelKey* key) { RaiseCommand(closeImmediateCommand_.get(), key); }

// --- entering and exiting

void PanelGroupControlState::OnActorEnter() {
    // The order of the steps below matters: fetch the variables, empty the waiting slots, close
    // what is left over, open the initial panel, fill the set and only then listen to the signals.
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    if (!usePanelKeyGroup_) group_ = groupCVK_.get() == nullptr ? nullptr : groupCVK_->Get(blackboard);
    FetchVariables(blackboard);
    openPreviousPanel_.Register(Action<>(this, &PanelGroupControlState::OnOpenPreviousPanel));
    // An open request still waiting from an earlier run must not be served in this one.
    Write(Slot::WaitingImmediate, nullptr);
    Write(Slot::WaitingNormal, nullptr);
    // Has to run before the initial panel is written, or that panel would be closed again as a
    // left-over of the Visible slot.
    CloseLeftOvers();
    if (UIPanelKey* initial = SlotKey(Slot::Initial)) {
        // Written by hand because the panel events are subscribed only at the end of this method.
        // Events that the opening raises at once would not be heard, and the slot would stay
        // empty.
        Write(Slot::Visible, initial);
        OpenPanelImmediate(initial);
    }
    if (!usePanelKeyGroup_) {
        if (MainBehaviourGroup* group = Group()) {
            // If the key now leads to another group, the subscriptions to the former one are
            // dropped first, so its mains no longer change the set.
            if (subscribedGroup_.get() != group) UnsubscribeGroup();
            subscribedGroup_ = group;
            // Exit does not unsubscribe the group, so each enter adds one more pair of
            // subscriptions. The count tells UnsubscribeGroup how many pairs to take back.
            ++groupSubscriptions_;
            group->onMainAdded.Subscribe(MainAction(this, &PanelGroupControlState::OnActorAddedToGroup));
            group->onMainRemoved.Subscribe(MainAction(this, &PanelGroupControlState::OnActorRemovedFromGroup));
        }
    }
    FillPanelSet();
    // Last, so that no request is handled before the slots and the panel set are ready.
    SetSignalSubscriptions(true);
}

// A missing key or variable is a content fault: the slot then reads empty.
void PanelGroupControlState::FetchVariables(IVariableBlackboard* blackboard) {
    // Going through the numbers up to Slot::Count covers every slot, so a new slot needs only its
    // entry in KeyAt and VariableAt.
    for (int i = 0; i < static_cast<int>(Slot::Count); ++i) {
        const Slot slot = static_cast<Slot>(i);
        const UIPanelKeyCVK* key = KeyAt(slot).get();
        VariableAt(slot) = key == nullptr ? nullptr : key->Get(blackboard);
        if (VariableAt(slot) == nullptr)
            engine::Debug::LogError("Panel group " + ToString() + " has no slot variable " +
                                        (key == nullptr ? std::string("(no key)") : key->name()),
                                    this);
    }
    previousPanel_.Get(blackboard);
}

void PanelGroupControlState::CloseLeftOvers() {
    // The waiting slots are missing here because enter has just emptied them, and Initial because
    // it is configuration and not the state of a panel.
    for (Slot slot : {Slot::Appearing, Slot::Visible, Slot::Hiding}) {
        UIPanelKey* key = SlotKey(slot);
        if (key == nullptr) continue;
        ClosePanelImmediate(key);
        // Emptied by hand: the hidden event that would normally do it is not yet subscribed during
        // enter.
        Write(slot, nullptr);
    }
}

void PanelGroupControlState::FillPanelSet() {
    // Key group mode takes the listed keys as they are; otherwise the keys are collected from the
    // mains. Keys already in the set are kept, as nothing is cleared first.
    if (usePanelKeyGroup_) {
        if (PanelKeyGroup* keys = panelKeyGroup_.get())
            for (UIPanelKey* key : keys->PanelKeySet()) panelSet_.Insert(key);
        return;
    }
    MainBehaviourGroup* group = Group();
    if (group == nullptr) return;
    for (IMainBehaviour* main : group->Mains()) panelSet_.Insert(GetPanelKey(main));
}

// The four events, then the four requests.
void PanelGroupControlState::SetSignalSubscriptions(bool subscribe) {
    // Must match the order of kEventHandlers, and the requests array below that of
    // kRequestHandlers.
    PanelEventSignalContainer* events[4] = {panelVisibleEvent_.get(), panelHiddenEvent_.get(), panelHidingEvent_.get(),
                                            panelAppearingEvent_.get()};
    PanelRequestSignalContainer* requests[4] = {openRequest_.get(), openImmediateRequest_.get(), closeRequest_.get(),
                                                closeImmediateRequest_.get()};
    SetSubscriptions(subscribe, this, events, kEventHandlers);
    SetSubscriptions(subscribe, this, requests, kRequestHandlers);
}

// The slots keep their values and the set its keys; the group's
// notifications stay subscribed so the set follows membership between runs.
void PanelGroupControlState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // The action is built afresh from the same object and method as at enter, which is what
    // identifies it.
    openPreviousPanel_.Unregister(Action<>(this, &PanelGroupControlState::OnOpenPreviousPanel));
    SetSignalSubscriptions(false);
}

void PanelGroupControlState::UnsubscribeGroup() {
    MainBehaviourGroup* group = subscribedGroup_.get();
    // Removes one pair for each counted enter and always ends at zero. If the group reference
    // reads null, only the count is run down.
    for (; groupSubscriptions_ > 0; --groupSubscriptions_) {
        if (group == nullptr) continue;
        group->onMainAdded.Unsubscribe(MainAction(this, &PanelGroupControlState::OnActorAddedToGroup));
        group->onMainRemoved.Unsubscribe(MainAction(this, &PanelGroupControlState::OnActorRemovedFromGroup));
    }
    subscribedGroup_ = nullptr;
}

// The group and the signal assets may outlive the state.
void PanelGroupControlState::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    // After an exit these are already undone, so only a state destroyed while running has to do
    // it. The group subscriptions outlast exit and are therefore removed in both cases.
    if (IsRunning()) {
        openPreviousPanel_.Unregister(Action<>(this, &PanelGroupControlState::OnOpenPreviousPanel));
        SetSignalSubscriptions(false);
    }
    UnsubscribeGroup();
}

// --- requests

void PanelGroupControlState::OnRequestPanelOpen(PanelRequestArg arg) {
    UIPanelKey* key = arg.PanelKey.get();
    // The request signals can be shared by several groups; each answers only for the keys in its
    // own set.
    if (!panelSet_.Contains(key)) return;
    // Information lines follow the main's debug flag.
    if (Is(Slot::Appearing, key)) {
        if (CanDebug()) engine::Debug::Log("Already opening " + KeyText(key));
        return;
    }
    if (Is(Slot::Visible, key)) {
        if (CanDebug()) engine::Debug::Log("Already opened " + KeyText(key));
        return;
    }
    // Reached only when the key is hiding and is not in the Visible slot, as the test above has
    // already returned otherwise. For example, A is still hiding after B was opened without
    // waiting: a request for A first ends its hide at once, then deals with B as the visible
    // panel.
    if (Is(Slot::Hiding, key)) ClosePanelImmediate(key);
    // Kept in a local, because the commands below may change the Visible slot before the close is
    // sent.
    if (UIPanelKey* visible = SlotKey(Slot::Visible)) {
        if (arg.WaitForOtherPanelDisappear) {
            // Written before the close command. A panel that hides at once raises its hidden event
            // inside that command, and ServeWaitingSlots must already find the key. With B visible
            // and A requested: A waits, B is told to close, and B's hidden event opens A. There is
            // one such slot, so a later waiting request replaces an earlier one.
            Write(Slot::WaitingNormal, key);
        } else {
            OpenPanel(key);
        }
        if (arg.OtherClosesImmediately) {
            ClosePanelImmediate(visible);
        } else {
            ClosePanel(visible);
        }
        return;
    }
    OpenPanel(key);
}

// Without the wait flag the requested panel opens right after the visible
// one was told to close, as a normal open does; it is never dropped.
void PanelGroupControlState::OnRequestPanelOpenImmediate(PanelRequestArg arg) {
    UIPanelKey* key = arg.PanelKey.get();
    // Stricter than the normal open: a panel that is still hiding is turned down here instead of
    // being closed and opened again.
    if (!panelSet_.Contains(key) || Is(Slot::Appearing, key) || Is(Slot::Visible, key) || Is(Slot::Hiding, key))
        return;
    if (UIPanelKey* visible = SlotKey(Slot::Visible)) {
        // Stored before the close for the same reason as in the normal open: the hidden event may
        // arrive during the close command.
        if (arg.WaitForOtherPanelDisappear) Write(Slot::WaitingImmediate, key);
        if (arg.OtherClosesImmediately) {
            ClosePanelImmediate(visible);
        } else {
            ClosePanel(visible);
        }
        if (!arg.WaitForOtherPanelDisappear) OpenPanelImmediate(key);
        return;
    }
    OpenPanelImmediate(key);
}

void PanelGroupControlState::OnRequestPanelClose(PanelRequestArg arg) {
    UIPanelKey* key = arg.PanelKey.get();
    // A panel that has begun to hide stays in the Visible slot until it is hidden. The Hiding test
    // therefore stops a second close: while A hides, both slots name A and the request is dropped.
    if (!panelSet_.Contains(key) || !Is(Slot::Visible, key) || Is(Slot::Hiding, key) || Is(Slot::Appearing, key))
        return;
    ClosePanel(SlotKey(Slot::Visible));
}

void PanelGroupControlState::OnRequestPanelCloseImmediate(PanelRequestArg arg) {
    UIPanelKey* key = arg.PanelKey.get();
    // The same conditions as a normal close, so an immediate request does not cut short a hide
    // that is already under way.
    if (!panelSet_.Contains(key) || !Is(Slot::Visible, key) || Is(Slot::Hiding, key) || Is(Slot::Appearing, key))
        return;
    ClosePanelImmediate(SlotKey(Slot::Visible));
}

// --- events

bool PanelGroupControlState::BelongsToGroup(const PanelEventArg& arg) {
    // In key group mode the panel's key decides; otherwise it is the actor that sent the event.
    // Requests are checked against panelSet_ instead, since they carry only a key.
    if (usePanelKeyGroup_) {
        PanelKeyGroup* keys = panelKeyGroup_.get();
        return keys != nullptr && keys->ContainsKey(arg.PanelKey.get());
    }
    MainBehaviourGroup* group = Group();
    return group != nullptr && group->ContainsMain(arg.Actor);
}

void PanelGroupControlState::LogUnexpected(const char* what, const UIPanelKey* key) const {
    // Silent unless debugging is on; the callers drop the event either way.
    if (!CanDebug()) return;
    engine::Debug::Log(std::string("This panel wasn't expected to become ") + what + " by this , " + ToString() +
                       " key = " + KeyText(key) + " WTF???");
}

void PanelGroupControlState::OnPanelAppearing(PanelEventArg arg) {
    // Marks the key as expected, and OnPanelVisible accepts only a panel that was marked here
    // first.
    if (BelongsToGroup(arg)) Write(Slot::Appearing, arg.PanelKey.get());
}

void PanelGroupControlState::OnPanelHiding(PanelEventArg arg) {
    // Visible is left as it is on purpose: OnPanelHidden compares it with the hidden key to decide
    // whether the waiting slots may be served.
    if (BelongsToGroup(arg)) Write(Slot::Hiding, arg.PanelKey.get());
}

void PanelGroupControlState::OnPanelVisible(PanelEventArg arg) {
    if (!BelongsToGroup(arg)) return;
    UIPanelKey* key = arg.PanelKey.get();
    // A visible event without an appearing event before it changes no slot. The same rule holds
    // for hidden after hiding.
    if (!Is(Slot::Appearing, key)) return LogUnexpected("VISIBLE", key);
    // Replaces the former visible key, if there is one. After an open without waiting, B takes the
    // slot here while A may still be hiding.
    Write(Slot::Visible, key);
    Write(Slot::Appearing, nullptr);
}

// Previous receives the panel that was hidden, and hiding is emptied
// whenever it names that panel. When another panel already became visible
// in the meantime (an open without waiting), it stays visible and the
// waiting slots wait for its own hide.
void PanelGroupControlState::OnPanelHidden(PanelEventArg arg) {
    if (!BelongsToGroup(arg)) return;
    UIPanelKey* key = arg.PanelKey.get();
    if (!Is(Slot::Hiding, key)) return LogUnexpected("HIDDEN", key);
    // Only a field with a key is written, as otherwise there is no variable to hold the previous
    // panel.
    if (previousPanel_.Key) previousPanel_.SetValue(engine::Ref<UIPanelKey>(key));
    Write(Slot::Hiding, nullptr);
    if (!Is(Slot::Visible, key)) return;
    // Emptied before the waiting panel is opened, so events raised by that opening find no trace
    // of the old panel.
    Write(Slot::Visible, nullptr);
    ServeWaitingSlots();
}

// Turns a stored request into its command and then empties the slot, so each stored request is
// served once.
void PanelGroupControlState::ServeWaitingSlots() {
    if (UIPanelKey* waiting = SlotKey(Slot::WaitingNormal)) {
        OpenPanel(waiting);
        Write(Slot::WaitingNormal, nullptr);
    }
    if (UIPanelKey* waiting = SlotKey(Slot::WaitingImmediate)) {
        OpenPanelImmediate(waiting);
        Write(Slot::WaitingImmediate, nullptr);
    }
}

void PanelGroupControlState::OnOpenPreviousPanel() {
    // With neither a key nor a default the field has no value to give.
    if (!previousPanel_.Key && !previousPanel_.UseDefault()) return;
    UIPanelKey* previous = previousPanel_.Value().get();
    PanelRequestSignalContainer* request = openRequest_.get();
    if (previous == nullptr || request == nullptr) return;
    PanelRequestArg arg;
    arg.PanelKey = previous;
    // Goes through the open request and not the command, so the usual checks and the waiting slot
    // apply. With A as previous and B visible, A waits while B closes normally; B's hidden event
    // makes B the previous panel and opens A. Raising the event again leads back to B.
    arg.WaitForOtherPanelDisappear = true;
    arg.OtherClosesImmediately = false;
    request->Raise(arg);
}

// Lets a panel that joins after enter be requested at once, without filling the set again.
void PanelGroupControlState::OnActorAddedToGroup(IMainBehaviour* main) { panelSet_.Insert(GetPanelKey(main)); }

// From here on requests for this key are ignored. The slots are not touched, so a panel removed
// while visible keeps its slot.
void PanelGroupControlState::OnActorRemovedFromGroup(IMainBehaviour* main) { panelSet_.Erase(GetPanelKey(main)); }

void PanelGroupControlState::Describe(engine::TypeBuilder<PanelGroupControlState>& t) {
    using engine::FieldAccess;
    // Registers what is configured: keys, signals and the group choice. The resolved variables,
    // the panel set and the subscription count are run-time state and are left out.
    t.Base<MonoStateComponent>()
        .Field<&S::previousPanel_>("_previousPanel", FieldAccess::Private)
        .Field<&S::openPreviousPanel_>("_openPreviousPanel", FieldAccess::Private)
        .Field<&S::openRequest_>("_openRequest", FieldAccess::Private)
        .Field<&S::openImmediateRequest_>("_openImmediateRequest", FieldAccess::Private)
        .Field<&S::closeRequest_>("_closeRequest", FieldAccess::Private)
        .Field<&S::closeImmediateRequest_>("_closeImmediateRequest", FieldAccess::Private)
        .Field<&S::openCommand_>("_openCommand", FieldAccess::Private)
        .Field<&S::openImmediateCommand_>("_openImmediateCommand", FieldAccess::Private)
        .Field<&S::closeCommand_>("_closeCommand", FieldAccess::Private)
        .Field<&S::closeImmediateCommand_>("_closeImmediateCommand", FieldAccess::Private)
        .Field<&S::panelVisibleEvent_>("_panelVisibleEvent", FieldAccess::Private)
        .Field<&S::panelHiddenEvent_>("_panelHiddenEvent", FieldAccess::Private)
        .Field<&S::panelHidingEvent_>("_panelHidingEvent", FieldAccess::Private)
        .Field<&S::panelAppearingEvent_>("_panelAppearingEvent", FieldAccess::Private)
        .Field<&S::usePanelKeyGroup_>("_usePanelKeyGroup", FieldAccess::Private)
        .Field<&S::panelKeyGroup_>("_panelKeyGroup", FieldAccess::Private)
        .Field<&S::groupCVK_>("_groupCVK", FieldAccess::Private)
        .Field<&S::initialPanelCVK_>("_initialPanelCVK", FieldAccess::Private)
        .Field<&S::visiblePanelCVK_>("_visiblePanelCVK", FieldAccess::Private)
        .Field<&S::hidingPanelCVK_>("_hidingPanelCVK", FieldAccess::Private)
        .Field<&S::appearingPanelCVK_>("_appearingPanelCVK", FieldAccess::Private)
        .Field<&S::waitingNormalOpenPanelCVK_>("_waitingNormalOpenPanelCVK", FieldAccess::Private)
        .Field<&S::waitingImmediateOpenPanelCVK_>("_waitingImmediateOpenPanelCVK", FieldAccess::Private);
}

} // namespace kestrun
