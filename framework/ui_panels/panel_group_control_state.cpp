/*
 * Coordinates the panels of a group through slots that name the visible, appearing, hiding and
 * waiting panels. Requests are checked against the slots and become commands addressed by key; the
 * panels answer with events, and in normal running those events move the keys from slot to slot. A
 * panel goes from Appearing to Visible, and while it closes it is named by both Visible and Hiding
 * until its hidden event. The slots are blackboard variables that outlast a run, so OnActorEnter
 * tidies them before it listens to any signal.
 */
#include "framework/ui_panels/panel_group_control_state.h"

#include <string>

#include "engine/core/debug.h"
#include "framework/actors/core/actor_group.h"
#include "framework/actors/core/actor_keys.h"
#include "framework/foundation/events/ui_panel_key.h"
#include "framework/ui_panels/panel_interfaces.h"
#include "framework/ui_panels/panel_key_group.h"
#include "framework/ui_panels/panel_signal_set.h"

namespace kestrun {

namespace {

using S = PanelGroupControlState;
using MainAction = Action<IMainBehaviour*>;
using EventHandler = void (S::*)(PanelEventArg);
using RequestHandler = void (S::*)(PanelRequestArg);
// Both handler tables follow the arrays in SetSignalSubscriptions entry by entry: visible, hidden,
// hiding, appearing here, and open, open immediate, close, close immediate below. Change table and
// array together.
constexpr EventHandler kEventHandlers[4] = {&S::OnPanelVisible, &S::OnPanelHidden, &S::OnPanelHiding,
                                            &S::OnPanelAppearing};
constexpr RequestHandler kRequestHandlers[4] = {&S::OnRequestPanelOpen, &S::OnRequestPanelOpenImmediate,
                                                &S::OnRequestPanelClose, &S::OnRequestPanelCloseImmediate};

// Lets log lines be built for an empty key as well.
std::string KeyText(const UIPanelKey* key) { return key == nullptr ? std::string("null") : key->ToString(); }

} // namespace

// --- set-up

void PanelGroupControlState::SetRequests(PanelRequestSignalContainer* open,
                                         PanelRequestSignalContainer* openImmediate,
                                         PanelRequestSignalContainer* close,
                                         PanelRequestSignalContainer* closeImmediate) {
    _openRequest = open;
    _openImmediateRequest = openImmediate;
    _closeRequest = close;
    _closeImmediateRequest = closeImmediate;
}

void PanelGroupControlState::SetCommands(PanelCommandSignalContainer* open,
                                         PanelCommandSignalContainer* openImmediate,
                                         PanelCommandSignalContainer* close,
                                         PanelCommandSignalContainer* closeImmediate) {
    _openCommand = open;
    _openImmediateCommand = openImmediate;
    _closeCommand = close;
    _closeImmediateCommand = closeImmediate;
}

void PanelGroupControlState::SetEvents(PanelEventSignalContainer* visible, PanelEventSignalContainer* hidden,
                                       PanelEventSignalContainer* hiding, PanelEventSignalContainer* appearing) {
    _panelVisibleEvent = visible;
    _panelHiddenEvent = hidden;
    _panelHidingEvent = hiding;
    _panelAppearingEvent = appearing;
}

void PanelGroupControlState::SetPanelKeyGroup(PanelKeyGroup* group) {
    // The argument also picks the mode. A key group makes membership a matter of keys; null goes
    // back to the main behaviour group and its actors.
    _usePanelKeyGroup = group != nullptr;
    _panelKeyGroup = group;
}

void PanelGroupControlState::SetOpenPreviousEvent(EventSignalContainer<>* event) {
    _openPreviousPanel.Event = event;
    _openPreviousPanel.IsGlobal = event != nullptr;
}

void PanelGroupControlState::SetGroupKey(MainBehaviourGroupCVK* key) { _groupCVK = key; }

void PanelGroupControlState::SetSlotKey(Slot slot, UIPanelKeyCVK* key) { KeyAt(slot) = key; }

engine::Ref<UIPanelKeyCVK>& PanelGroupControlState::KeyAt(Slot slot) {
    // The slot's enum value is the index, so this order must match the enum and the array in
    // VariableAt. A new slot needs an entry in both; otherwise the loop in FetchVariables, which
    // runs up to Slot::Count, would read past the end.
    engine::Ref<UIPanelKeyCVK>* keys[] = {&_waitingImmediateOpenPanelCVK, &_waitingNormalOpenPanelCVK,
                                          &_visiblePanelCVK,              &_appearingPanelCVK,
                                          &_hidingPanelCVK,               &_initialPanelCVK};
    return *keys[static_cast<int>(slot)];
}

PanelGroupControlState::KeyVariable& PanelGroupControlState::VariableAt(Slot slot) {
    KeyVariable* variables[] = {&_waitingImmediateOpenPanel, &_waitingNormalOpenPanel, &_visiblePanel,
                                &_appearingPanel,            &_hidingPanel,            &_initialPanel};
    return *variables[static_cast<int>(slot)];
}

// --- slots: a missing variable reads as an empty slot and takes no write

UIPanelKey* PanelGroupControlState::SlotKey(Slot slot) const {
    // The cast only avoids a second, const version of VariableAt; nothing is changed through it.
    const KeyVariable& variable = const_cast<PanelGroupControlState*>(this)->VariableAt(slot);
    return variable == nullptr ? nullptr : variable->Value().get();
}

void PanelGroupControlState::Write(Slot slot, UIPanelKey* key) {
    if (KeyVariable& variable = VariableAt(slot)) variable->SetValue(engine::Ref<UIPanelKey>(key));
}

MainBehaviourGroup* PanelGroupControlState::Group() const { return _group == nullptr ? nullptr : _group->Value().get(); }

UIPanelKey* PanelGroupControlState::GetPanelKey(IMainBehaviour* main) {
    // A null main, or one that owns no panel key, gives null.
    const auto* owner = dynamic_cast<const IPanelKeyOwner*>(main);
    return owner == nullptr ? nullptr : owner->PanelKey();
}

// The command names no actor, only a key. Each PanelCommandHandlerState compares it with its own
// panel's key, so this state needs no pointer to the panel it steers. Without a signal the command
// is silently skipped.
void PanelGroupControlState::RaiseCommand(PanelCommandSignalContainer* command, UIPanelKey* key) {
    if (command == nullptr) return;
    PanelCommandArg arg;
    arg.PanelKey = key;
    command->Raise(arg);
}

void PanelGroupControlState::OpenPanel(UIPanelKey* key) { RaiseCommand(_openCommand.get(), key); }
void PanelGroupControlState::OpenPanelImmediate(UIPanelKey* key) { RaiseCommand(_openImmediateCommand.get(), key); }
void PanelGroupControlState::ClosePanel(UIPanelKey* key) { RaiseCommand(_closeCommand.get(), key); }
void PanelGroupControlState::ClosePanelImmediate(UIPanelKey* key) { RaiseCommand(_closeImmediateCommand.get(), key); }

// --- entering and exiting

void PanelGroupControlState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    if (!_usePanelKeyGroup) _group = _groupCVK.get() == nullptr ? nullptr : _groupCVK->Get(blackboard);
    FetchVariables(blackboard);
    _openPreviousPanel.Register(Action<>(this, &PanelGroupControlState::OnOpenPreviousPanel));
    // A panel still waiting when the last run ended must not open in this one, so both waiting
    // slots are emptied before anything can serve them.
    Write(Slot::WaitingImmediate, nullptr);
    Write(Slot::WaitingNormal, nullptr);
    // Must run before the initial panel is written to Visible, or that panel would be closed as a
    // left-over itself.
    CloseLeftOvers();
    if (UIPanelKey* initial = SlotKey(Slot::Initial)) {
        // Written by hand because the panel events are subscribed only at the end of this method.
        // An event raised during the command below would not reach this state, and Visible would
        // stay empty.
        Write(Slot::Visible, initial);
        OpenPanelImmediate(initial);
    }
    if (!_usePanelKeyGroup) {
        if (MainBehaviourGroup* group = Group()) {
            // On a change of group the old one is released first, which also brings the counter
            // back to 0 so that it counts subscriptions to one group only.
            if (subscribedGroup_.get() != group) UnsubscribeGroup();
            subscribedGroup_ = group;
            // Exit does not unsubscribe from the group, so each run adds another pair of handlers.
            // After three runs on the same group the counter is 3, and UnsubscribeGroup removes
            // three pairs.
            ++groupSubscriptions_;
            group->onMainAdded.Subscribe(MainAction(this, &PanelGroupControlState::OnActorAddedToGroup));
            group->onMainRemoved.Subscribe(MainAction(this, &PanelGroupControlState::OnActorRemovedFromGroup));
        }
    }
    FillPanelSet();
    // Comes last, so no request or event is handled before the slots, the group and the panel set
    // are ready.
    SetSignalSubscriptions(true);
}

// A missing key or variable is a content fault: the slot then reads empty.
void PanelGroupControlState::FetchVariables(IVariableBlackboard* blackboard) {
    for (int i = 0; i < static_cast<int>(Slot::Count); ++i) {
        const Slot slot = static_cast<Slot>(i);
        const UIPanelKeyCVK* key = KeyAt(slot).get();
        VariableAt(slot) = key == nullptr ? nullptr : key->Get(blackboard);
        // The error is logged and the loop goes on, so one missing variable does not keep the
        // other slots from being fetched.
        if (VariableAt(slot) == nullptr)
            engine::Debug::LogError("Panel group " + ToString() + " has no slot variable " +
                                        (key == nullptr ? std::string("(no key)") : key->name()),
                                    this);
    }
    _previousPanel.Get(blackboard);
}

void PanelGroupControlState::CloseLeftOvers() {
    for (Slot slot : {Slot::Appearing, Slot::Visible, Slot::Hiding}) {
        UIPanelKey* key = SlotKey(slot);
        if (key == nullptr) continue;
        // A run that ended in the middle of a hide leaves the same panel in Visible and Hiding.
        // Both slots are emptied here directly, since the hidden event that would do it is not yet
        // subscribed.
        ClosePanelImmediate(key);
        Write(slot, nullptr);
    }
}

// Adds to what the set already holds and clears nothing. Keys leave it only through
// OnActorRemovedFromGroup, so changes to a key group are not followed by removals here.
void PanelGroupControlState::FillPanelSet() {
    if (_usePanelKeyGroup) {
        if (PanelKeyGroup* keys = _panelKeyGroup.get())
            for (UIPanelKey* key : keys->PanelKeySet()) _panelSet.Insert(key);
        return;
    }
    MainBehaviourGroup* group = Group();
    if (group == nullptr) return;
    for (IMainBehaviour* main : group->Mains()) _panelSet.Insert(GetPanelKey(main));
}

// The four events, then the four requests.
void PanelGroupControlState::SetSignalSubscriptions(bool subscribe) {
    // The containers are read from the fields on each call. Exchanging one while subscribed means
    // the later unsubscribe no longer reaches the old container.
    PanelEventSignalContainer* events[4] = {_panelVisibleEvent.get(), _panelHiddenEvent.get(), _panelHidingEvent.get(),
                                            _panelAppearingEvent.get()};
    PanelRequestSignalContainer* requests[4] = {_openRequest.get(), _openImmediateRequest.get(), _closeRequest.get(),
                                                _closeImmediateRequest.get()};
    SetSubscriptions(subscribe, this, events, kEventHandlers);
    SetSubscriptions(subscribe, this, requests, kRequestHandlers);
}

// The slots keep their values and the set its keys; the group's
// notifications stay subscribed so the set follows membership between runs.
void PanelGroupControlState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    _openPreviousPanel.Unregister(Action<>(this, &PanelGroupControlState::OnOpenPreviousPanel));
    SetSignalSubscriptions(false);
}

void PanelGroupControlState::UnsubscribeGroup() {
    MainBehaviourGroup* group = subscribedGroup_.get();
    for (; groupSubscriptions_ > 0; --groupSubscriptions_) {
        // If the group is already gone there is nothing to detach from, and the loop only brings
        // the counter down to 0.
        if (group == nullptr) continue;
        group->onMainAdded.Unsubscribe(MainAction(this, &PanelGroupControlState::OnActorAddedToGroup));
        group->onMainRemoved.Unsubscribe(MainAction(this, &PanelGroupControlState::OnActorRemovedFromGroup));
    }
    subscribedGroup_ = nullptr;
}

// The group and the signal assets may outlive the state.
void PanelGroupControlState::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    // A state destroyed while running has not been through OnActorExit, so its signal handlers
    // must come off here. After a normal exit they are already gone, and only the group's remain.
    if (IsRunning()) {
        _openPreviousPanel.Unregister(Action<>(this, &PanelGroupControlState::OnOpenPreviousPanel));
        SetSignalSubscriptions(false);
    }
    UnsubscribeGroup();
}

// --- requests

void PanelGroupControlState::OnRequestPanelOpen(PanelRequestArg arg) {
    UIPanelKey* key = arg.PanelKey.get();
    if (!_panelSet.Contains(key)) return;
    // Information lines follow the main's debug flag.
    if (Is(Slot::Appearing, key)) {
        if (CanDebug()) engine::Debug::Log("Already opening " + KeyText(key));
        return;
    }
    if (Is(Slot::Visible, key)) {
        if (CanDebug()) engine::Debug::Log("Already opened " + KeyText(key));
        return;
    }
    // Reached only when Visible does not name this panel. Example: B was opened without waiting
    // and became visible while A was still hiding; a request for A now ends that hide at once,
    // before A is opened again.
    if (Is(Slot::Hiding, key)) ClosePanelImmediate(key);
    // The key is kept in a local because OpenPanel below may change the slot if the panel answers
    // during the call. Reading the slot again could then close the panel just opened.
    if (UIPanelKey* visible = SlotKey(Slot::Visible)) {
        if (arg.WaitForOtherPanelDisappear) {
            // Stored before the close command. If the visible panel hid during that call,
            // OnPanelHidden would look for a waiting key at once, and one written afterwards would
            // miss its turn.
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
    // Stricter than the normal open: a panel that is still hiding is refused here instead of
    // having its hide cut short.
    if (!_panelSet.Contains(key) || Is(Slot::Appearing, key) || Is(Slot::Visible, key) || Is(Slot::Hiding, key))
        return;
    if (UIPanelKey* visible = SlotKey(Slot::Visible)) {
        // Filled ahead of the close for the same reason as the normal waiting slot, but served
        // later with the immediate open command.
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
    // Visible still names a panel that is closing, so the test on Hiding is what drops a repeated
    // close. A panel that is only appearing cannot be closed by request.
    if (!_panelSet.Contains(key) || !Is(Slot::Visible, key) || Is(Slot::Hiding, key) || Is(Slot::Appearing, key))
        return;
    ClosePanel(SlotKey(Slot::Visible));
}

void PanelGroupControlState::OnRequestPanelCloseImmediate(PanelRequestArg arg) {
    UIPanelKey* key = arg.PanelKey.get();
    // The same conditions as for a normal close, so an immediate close does not shorten a hide
    // that has already begun.
    if (!_panelSet.Contains(key) || !Is(Slot::Visible, key) || Is(Slot::Hiding, key) || Is(Slot::Appearing, key))
        return;
    ClosePanelImmediate(SlotKey(Slot::Visible));
}

// --- events

bool PanelGroupControlState::BelongsToGroup(const PanelEventArg& arg) {
    // Events are matched by key in key group mode and by actor otherwise. The second way asks the
    // live group, while requests, which carry no actor here, are checked against _panelSet.
    if (_usePanelKeyGroup) {
        PanelKeyGroup* keys = _panelKeyGroup.get();
        return keys != nullptr && keys->ContainsKey(arg.PanelKey.get());
    }
    MainBehaviourGroup* group = Group();
    return group != nullptr && group->ContainsMain(arg.Actor);
}

void PanelGroupControlState::LogUnexpected(const char* what, const UIPanelKey* key) const {
    // Unexpected events leave the slots as they are, because both callers return right after this.
    // The line is written only with the main's debug flag.
    if (!CanDebug()) return;
    engine::Debug::Log(std::string("This panel wasn't expected to become ") + what + " by this , " + ToString() +
                       " key = " + KeyText(key) + " WTF???");
}

void PanelGroupControlState::OnPanelAppearing(PanelEventArg arg) {
    // The slot holds a single key, so a later appearing panel replaces an earlier one.
    if (BelongsToGroup(arg)) Write(Slot::Appearing, arg.PanelKey.get());
}

void PanelGroupControlState::OnPanelHiding(PanelEventArg arg) {
    // Visible is left alone here. It keeps naming the panel until hidden arrives, so new open
    // requests still see the place as taken and can wait for it.
    if (BelongsToGroup(arg)) Write(Slot::Hiding, arg.PanelKey.get());
}

void PanelGroupControlState::OnPanelVisible(PanelEventArg arg) {
    if (!BelongsToGroup(arg)) return;
    UIPanelKey* key = arg.PanelKey.get();
    // Only the panel recorded by its appearing event may become visible. With Appearing = B, an
    // event for B sets Visible to B and empties Appearing; an event for C changes nothing.
    if (!Is(Slot::Appearing, key)) return LogUnexpected("VISIBLE", key);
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
    // A hidden event counts only after the matching hiding event, so a panel that reports hidden
    // without it neither becomes the previous panel nor releases a waiting one.
    if (!Is(Slot::Hiding, key)) return LogUnexpected("HIDDEN", key);
    if (_previousPanel.Key) _previousPanel.SetValue(engine::Ref<UIPanelKey>(key));
    Write(Slot::Hiding, nullptr);
    if (!Is(Slot::Visible, key)) return;
    // Emptied before the waiting panel is opened. If that panel became visible during the open
    // command, clearing the slot afterwards would wipe out its key.
    Write(Slot::Visible, nullptr);
    ServeWaitingSlots();
}

// Called only from OnPanelHidden, once the visible panel has gone. The slot in which a key waited
// decides whether it opens normally or immediately, so the manner asked for in the request
// survives the wait.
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
    // With neither a key nor a default value there is no source for a previous panel, and the
    // event is ignored.
    if (!_previousPanel.Key && !_previousPanel.UseDefault()) return;
    UIPanelKey* previous = _previousPanel.Value().get();
    PanelRequestSignalContainer* request = _openRequest.get();
    if (previous == nullptr || request == nullptr) return;
    PanelRequestArg arg;
    arg.PanelKey = previous;
    // Sent as an ordinary open request, so it passes the same membership and slot checks as any
    // other. Example: B is visible and Previous is A; A waits, B closes, B's hidden event makes
    // Previous B, and A opens. The next event therefore leads back to B.
    arg.WaitForOtherPanelDisappear = true;
    arg.OtherClosesImmediately = false;
    request->Raise(arg);
}

// The notifications keep running between runs, so a panel that joins the group while this state is
// not running is already known at the next entry.
void PanelGroupControlState::OnActorAddedToGroup(IMainBehaviour* main) { _panelSet.Insert(GetPanelKey(main)); }

void PanelGroupControlState::OnActorRemovedFromGroup(IMainBehaviour* main) { _panelSet.Erase(GetPanelKey(main)); }

// Only what is configured is listed. The slot variables, the group variable and the panel set are
// obtained again on entry, and the group subscription with its counter belongs to the running
// object.
void PanelGroupControlState::Describe(engine::TypeBuilder<PanelGroupControlState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&S::_previousPanel>("_previousPanel", FieldAccess::Private)
        .Field<&S::_openPreviousPanel>("_openPreviousPanel", FieldAccess::Private)
        .Field<&S::_openRequest>("_openRequest", FieldAccess::Private)
        .Field<&S::_openImmediateRequest>("_openImmediateRequest", FieldAccess::Private)
        .Field<&S::_closeRequest>("_closeRequest", FieldAccess::Private)
        .Field<&S::_closeImmediateRequest>("_closeImmediateRequest", FieldAccess::Private)
        .Field<&S::_openCommand>("_openCommand", FieldAccess::Private)
        .Field<&S::_openImmediateCommand>("_openImmediateCommand", FieldAccess::Private)
        .Field<&S::_closeCommand>("_closeCommand", FieldAccess::Private)
        .Field<&S::_closeImmediateCommand>("_closeImmediateCommand", FieldAccess::Private)
        .Field<&S::_panelVisibleEvent>("_panelVisibleEvent", FieldAccess::Private)
        .Field<&S::_panelHiddenEvent>("_panelHiddenEvent", FieldAccess::Private)
        .Field<&S::_panelHidingEvent>("_panelHidingEvent", FieldAccess::Private)
        .Field<&S::_panelAppearingEvent>("_panelAppearingEvent", FieldAccess::Private)
        .Field<&S::_usePanelKeyGroup>("_usePanelKeyGroup", FieldAccess::Private)
        .Field<&S::_panelKeyGroup>("_panelKeyGroup", FieldAccess::Private)
        .Field<&S::_groupCVK>("_groupCVK", FieldAccess::Private)
        .Field<&S::_initialPanelCVK>("_initialPanelCVK", FieldAccess::Private)
        .Field<&S::_visiblePanelCVK>("_visiblePanelCVK", FieldAccess::Private)
        .Field<&S::_hidingPanelCVK>("_hidingPanelCVK", FieldAccess::Private)
        .Field<&S::_appearingPanelCVK>("_appearingPanelCVK", FieldAccess::Private)
        .Field<&S::_waitingNormalOpenPanelCVK>("_waitingNormalOpenPanelCVK", FieldAccess::Private)
        .Field<&S::_waitingImmediateOpenPanelCVK>("_waitingImmediateOpenPanelCVK", FieldAccess::Private);
}

} // namespace kestrun
