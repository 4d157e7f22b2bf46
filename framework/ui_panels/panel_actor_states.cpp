/*
 * Connects a panel to the signals around it, in both directions. A command signal reaches each
 * subscribed panel, and the key it carries decides which panel actor shows or hides. Going
 * outward, entering and exiting a state is reported as an event with the actor and its key, which
 * a panel group control state can use to keep track of the panel. The remaining pieces raise a
 * prepared request, switch the canvas components and fill an actor group from settings. Signal
 * handlers are attached in OnAnyEnter and taken off in OnAnyExit.
 */
#include "framework/ui_panels/panel_actor_states.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "framework/ui_panels/panel_actor.h"
#include "framework/ui_panels/panel_signal_set.h"

namespace kestrun {

namespace {

using CommandHandler = void (PanelCommandHandlerState::*)(PanelCommandArg);
// Same order as the commands array in SubscribeCommands: open, open immediate, close, close
// immediate. Reordering one without the other would connect a signal to the wrong handler.
constexpr CommandHandler kCommandHandlers[4] = {
    &PanelCommandHandlerState::OnOpenCommand, &PanelCommandHandlerState::OnOpenImmediateCommand,
    &PanelCommandHandlerState::OnCloseCommand, &PanelCommandHandlerState::OnCloseImmediateCommand};

} // namespace

// --- PanelCommandHandlerState

void PanelCommandHandlerState::SetCommands(PanelCommandSignalContainer* open,
                                           PanelCommandSignalContainer* openImmediate,
                                           PanelCommandSignalContainer* close,
                                           PanelCommandSignalContainer* closeImmediate) {
    // Set these before the state is entered. Exit unsubscribes from the containers the fields hold
    // at that moment, so a swap while running would leave the handlers on the old ones.
    _openCommand = open;
    _openImmediateCommand = openImmediate;
    _closeCommand = close;
    _closeImmediateCommand = closeImmediate;
}

PanelActor* PanelCommandHandlerState::panelActor() const { return _panelActor.get(); }

UIPanelKey* PanelCommandHandlerState::PanelKey() const {
    const PanelActor* actor = _panelActor.get();
    return actor == nullptr ? nullptr : actor->PanelKey();
}

// Enter and exit share this path, so the pairs of container and handler taken off are built just
// like the ones put on.
void PanelCommandHandlerState::SubscribeCommands(bool subscribe) {
    PanelCommandSignalContainer* commands[4] = {_openCommand.get(), _openImmediateCommand.get(), _closeCommand.get(),
                                                _closeImmediateCommand.get()};
    SetSubscriptions(subscribe, this, commands, kCommandHandlers);
}

void PanelCommandHandlerState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // The cast gives null when the main is not a PanelActor. It comes before subscribing because
    // IsOwnKey reads this pointer as soon as a command arrives.
    _panelActor = dynamic_cast<PanelActor*>(Main());
    SubscribeCommands(true);
}

void PanelCommandHandlerState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    SubscribeCommands(false);
}

// Without a panel actor the state holds no key and ignores every command.
bool PanelCommandHandlerState::IsOwnKey(const PanelCommandArg& arg) const {
    // Keys match by identity, not by name. The actor's key is read anew for each command, so a
    // later SetPanelKey counts without entering the state again.
    return _panelActor.get() != nullptr && arg.PanelKey.get() == PanelKey();
}

void PanelCommandHandlerState::OnOpenCommand(PanelCommandArg arg) {
    if (IsOwnKey(arg)) _panelActor->Show();
}

void PanelCommandHandlerState::OnOpenImmediateCommand(PanelCommandArg arg) {
    if (IsOwnKey(arg)) _panelActor->ImmediateShow();
}

void PanelCommandHandlerState::OnCloseCommand(PanelCommandArg arg) {
    if (IsOwnKey(arg)) _panelActor->Hide();
}

void PanelCommandHandlerState::OnCloseImmediateCommand(PanelCommandArg arg) {
    if (IsOwnKey(arg)) _panelActor->ImmediateHide();
}

// _panelActor is left out because OnAnyEnter finds it again from the main on every entry.
void PanelCommandHandlerState::Describe(engine::TypeBuilder<PanelCommandHandlerState>& t) {
    using engine::FieldAccess;
    using S = PanelCommandHandlerState;
    t.Base<MonoStateComponent>()
        .Field<&S::_openCommand>("_openCommand", FieldAccess::Private)
        .Field<&S::_openImmediateCommand>("_openImmediateCommand", FieldAccess::Private)
        .Field<&S::_closeCommand>("_closeCommand", FieldAccess::Private)
        .Field<&S::_closeImmediateCommand>("_closeImmediateCommand", FieldAccess::Private);
}

// --- PanelEventSenderState

void PanelEventSenderState::SetEvents(PanelEventSignalContainer* enterEvent, PanelEventSignalContainer* exitEvent) {
    _enterEvent = enterEvent;
    _exitEvent = exitEvent;
}

UIPanelKey* PanelEventSenderState::PanelKey() const {
    const auto* actor = dynamic_cast<const PanelActor*>(Main());
    return actor == nullptr ? nullptr : actor->PanelKey();
}

// The event must not be null; both callers test it first. A main that is not a PanelActor still
// sends, with a null key.
void PanelEventSenderState::Send(PanelEventSignalContainer* event) const {
    PanelEventArg arg;
    arg.Actor = Main();
    arg.PanelKey = PanelKey();
    event->Raise(arg);
}

void PanelEventSenderState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    const IMainBehaviour* main = Main();
    // A state entered during destruction announces nothing, so listeners do not note a panel that
    // is about to go. A null main passes this test and the event goes out without an actor.
    if (main != nullptr && main->IsBeingDestroyed()) return;
    if (PanelEventSignalContainer* event = _enterEvent.get()) Send(event);
}

// Sent also while the actor is being destroyed, so groups hear it hidden.
void PanelEventSenderState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (PanelEventSignalContainer* event = _exitEvent.get()) Send(event);
}

void PanelEventSenderState::Describe(engine::TypeBuilder<PanelEventSenderState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&PanelEventSenderState::_enterEvent>("_enterEvent", FieldAccess::Private)
        .Field<&PanelEventSenderState::_exitEvent>("_exitEvent", FieldAccess::Private);
}

// --- OnEnterSendPanelRequestState

void OnEnterSendPanelRequestState::SetRequest(PanelRequestSignalContainer* request, PanelRequestArg arg) {
    _sentRequest = request;
    _sentArg = std::move(arg);
}

void OnEnterSendPanelRequestState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (PanelRequestSignalContainer* request = _sentRequest.get()) request->Raise(_sentArg);
    // Finishes in the same call, with or without a request signal, so a transition waiting for the
    // finish is not held up by an empty field.
    FinishIfNot();
}

void OnEnterSendPanelRequestState::Describe(engine::TypeBuilder<OnEnterSendPanelRequestState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&OnEnterSendPanelRequestState::_sentRequest>("_sentRequest", FieldAccess::Private)
        .Field<&OnEnterSendPanelRequestState::_sentArg>("_sentArg", FieldAccess::Private);
}

// --- OnEnterPanelCanvasToggleState

void OnEnterPanelCanvasToggleState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    const IMainBehaviour* main = Main();
    engine::Transform* moving = main == nullptr ? nullptr : main->MovementTransform();
    if (moving == nullptr) return;
    // Both components are optional and each is handled alone. They receive the value of _isEnabled
    // outright instead of being flipped, so entering twice gives the same result as entering once.
    if (auto* canvas = moving->sceneObject()->GetComponent<engine::Canvas>()) canvas->SetEnabled(_isEnabled);
    if (auto* raycaster = moving->sceneObject()->GetComponent<engine::GraphicRaycaster>())
        raycaster->SetEnabled(_isEnabled);
}

void OnEnterPanelCanvasToggleState::Describe(engine::TypeBuilder<OnEnterPanelCanvasToggleState>& t) {
    t.Base<MonoStateComponent>().Field<&OnEnterPanelCanvasToggleState::_isEnabled>("_isEnabled",
                                                                                 engine::FieldAccess::Private);
}

// --- PanelActorGroup

void PanelActorGroup::SetGroupFill(engine::Transform* parent, std::string tag, bool clearFirst) {
    _groupParent = parent;
    _groupTag = std::move(tag);
    _clearFirst = clearFirst;
}

// SetGroupFill only stores the settings; the list is not touched until this runs.
void PanelActorGroup::FillGroup() { FillListByChildren(_groupParent.get(), _groupTag, _clearFirst); }

void PanelActorGroup::Describe(engine::TypeBuilder<PanelActorGroup>& t) {
    using engine::FieldAccess;
    t.Base<ActorGroup>()
        .Field<&PanelActorGroup::_groupParent>("_groupParent", FieldAccess::Private)
        .Field<&PanelActorGroup::_groupTag>("_groupTag", FieldAccess::Private)
        .Field<&PanelActorGroup::_clearFirst>("_clearFirst", FieldAccess::Private);
}

} // namespace kestrun
