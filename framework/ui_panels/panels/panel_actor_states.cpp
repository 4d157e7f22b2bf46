/*
 * State components that connect a panel actor to the panel signals and to its canvas. While
 * active, the command handler turns commands carrying its actor's key into show and hide calls;
 * the event sender reports back by raising one event on enter and another on exit. The other two
 * states act once on enter, sending a request or switching the canvas, and the group at the end
 * collects panel actors from tagged children.
 */
#include "framework/ui_panels/panels/panel_actor_states.h"

#include "engine/core/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "framework/ui_panels/panels/panel_actor.h"
#include "framework/ui_panels/panels/panel_signal_set.h"

namespace kestrun {

namespace {

using CommandHandler = void (PanelCommandHandlerState::*)(PanelCommandArg);
// Paired by index with the commands array in SubscribeCommands: open, open immediate, close, close
// immediate. Reordering just one of them would send a command to the wrong handler.
constexpr CommandHandler kCommandHandlers[4] = {
    &PanelCommandHandlerState::OnOpenCommand, &PanelCommandHandlerState::OnOpenImmediateCommand,
    &PanelCommandHandlerState::OnCloseCommand, &PanelCommandHandlerState::OnCloseImmediateCommand};

} // namespace

// --- PanelCommandHandlerState

void PanelCommandHandlerState::SetCommands(PanelCommandSignalContainer* open,
                                           PanelCommandSignalContainer* openImmediate,
                                           PanelCommandSignalContainer* close,
                                           PanelCommandSignalContainer* closeImmediate) {
    openCommand_ = open;
    openImmediateCommand_ = openImmediate;
    closeCommand_ = close;
    closeImmediateCommand_ = closeImmediate;
}

PanelActor* PanelCommandHandlerState::panelActor() const { return panelActor_.get(); }

UIPanelKey* PanelCommandHandlerState::PanelKey() const {
    const PanelActor* actor = panelActor_.get();
    return actor == nullptr ? nullptr : actor->PanelKey();
}

void PanelCommandHandlerState::SubscribeCommands(bool subscribe) {
    PanelCommandSignalContainer* commands[4] = {openCommand_.get(), openImmediateCommand_.get(), closeCommand_.get(),
                                                closeImmediateCommand_.get()};
    // Subscribing and unsubscribing go through the same two arrays, so an exit removes exactly the
    // pairs that the enter added, provided the commands were not replaced with SetCommands in
    // between.
    SetSubscriptions(subscribe, this, commands, kCommandHandlers);
}

void PanelCommandHandlerState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // The cast gives null when the main behaviour is not a PanelActor. It is done before
    // subscribing so that a command arriving right away finds the actor in place.
    panelActor_ = dynamic_cast<PanelActor*>(Main());
    SubscribeCommands(true);
}

void PanelCommandHandlerState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    SubscribeCommands(false);
}

// Without a panel actor the state holds no key and ignores every command.
bool PanelCommandHandlerState::IsOwnKey(const PanelCommandArg& arg) const {
    // The actor test is not redundant: PanelKey returns null without an actor, so a command with a
    // null key would match, and the handlers would then use a null actor.
    return panelActor_.get() != nullptr && arg.PanelKey.get() == PanelKey();
}

void PanelCommandHandlerState::OnOpenCommand(PanelCommandArg arg) {
    if (IsOwnKey(arg)) panelActor_->Show();
}

void PanelCommandHandlerState::OnOpenImmediateCommand(PanelCommandArg arg) {
    if (IsOwnKey(arg)) panelActor_->ImmediateShow();
}

void PanelCommandHandlerState::OnCloseCommand(PanelCommandArg arg) {
    if (IsOwnKey(arg)) panelActor_->Hide();
}

void PanelCommandHandlerState::OnCloseImmediateCommand(PanelCommandArg arg) {
    if (IsOwnKey(arg)) panelActor_->ImmediateHide();
}

void PanelCommandHandlerState::Describe(engine::TypeBuilder<PanelCommandHandlerState>& t) {
    using engine::FieldAccess;
    using S = PanelCommandHandlerState;
    t.Base<MonoStateComponent>()
        .Field<&S::openCommand_>("_openCommand", FieldAccess::Private)
        .Field<&S::openImmediateCommand_>("_openImmediateCommand", FieldAccess::Private)
        .Field<&S::closeCommand_>("_closeCommand", FieldAccess::Private)
        .Field<&S::closeImmediateCommand_>("_closeImmediateCommand", FieldAccess::Private);
}

// --- PanelEventSenderState

void PanelEventSenderState::SetEvents(PanelEventSignalContainer* enterEvent, PanelEventSignalContainer* exitEvent) {
    enterEvent_ = enterEvent;
    exitEvent_ = exitEvent;
}

UIPanelKey* PanelEventSenderState::PanelKey() const {
    // Looks the actor up on each call instead of keeping it. Another kind of main behaviour gives
    // a null key, and the event is still sent with it.
    const auto* actor = dynamic_cast<const PanelActor*>(Main());
    return actor == nullptr ? nullptr : actor->PanelKey();
}

// Expects a non-null event; both callers check for an empty slot first.
void PanelEventSenderState::Send(PanelEventSignalContainer* event) const {
    PanelEventArg arg;
    arg.Actor = Main();
    arg.PanelKey = PanelKey();
    event->Raise(arg);
}

void PanelEventSenderState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    const IMainBehaviour* main = Main();
    // A state entered during destruction must not announce itself, or listeners would take a dying
    // panel as having just entered it.
    if (main != nullptr && main->IsBeingDestroyed()) return;
    if (PanelEventSignalContainer* event = enterEvent_.get()) Send(event);
}

// Sent also while the actor is being destroyed, so groups hear it hidden.
void PanelEventSenderState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (PanelEventSignalContainer* event = exitEvent_.get()) Send(event);
}

void PanelEventSenderState::Describe(engine::TypeBuilder<PanelEventSenderState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&PanelEventSenderState::enterEvent_>("_enterEvent", FieldAccess::Private)
        .Field<&PanelEventSenderState::exitEvent_>("_exitEvent", FieldAccess::Private);
}

// --- OnEnterSendPanelRequestState

void OnEnterSendPanelRequestState::SetRequest(PanelRequestSignalContainer* request, PanelRequestArg arg) {
    sentRequest_ = request;
    sentArg_ = std::move(arg);
}

void OnEnterSendPanelRequestState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (PanelRequestSignalContainer* request = sentRequest_.get()) request->Raise(sentArg_);
    // Finishes even when no request is set, so an empty slot does not hold up the machine. The
    // request is raised first, so its listeners run before this state finishes.
    FinishIfNot();
}

void OnEnterSendPanelRequestState::Describe(engine::TypeBuilder<OnEnterSendPanelRequestState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&OnEnterSendPanelRequestState::sentRequest_>("_sentRequest", FieldAccess::Private)
        .Field<&OnEnterSendPanelRequestState::sentArg_>("_sentArg", FieldAccess::Private);
}

// --- OnEnterPanelCanvasToggleState

void OnEnterPanelCanvasToggleState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    const IMainBehaviour* main = Main();
    engine::Transform* moving = main == nullptr ? nullptr : main->MovementTransform();
    if (moving == nullptr) return;
    // Canvas and raycaster are looked up on the object that carries the movement transform, which
    // need not be the actor's own. Each is handled separately, so an object with just one of them
    // still works.
    if (auto* canvas = moving->sceneObject()->GetComponent<engine::Canvas>()) canvas->SetEnabled(isEnabled_);
    if (auto* raycaster = moving->sceneObject()->GetComponent<engine::GraphicRaycaster>())
        raycaster->SetEnabled(isEnabled_);
}

void OnEnterPanelCanvasToggleState::Describe(engine::TypeBuilder<OnEnterPanelCanvasToggleState>& t) {
    t.Base<MonoStateComponent>().Field<&OnEnterPanelCanvasToggleState::isEnabled_>("_isEnabled",
                                                                                 engine::FieldAccess::Private);
}

// --- PanelActorGroup

void PanelActorGroup::SetGroupFill(engine::Transform* parent, std::string tag, bool clearFirst) {
    // These values are just stored; the list changes when FillGroup is called.
    groupParent_ = parent;
    groupTag_ = std::move(tag);
    clearFirst_ = clearFirst;
}

void PanelActorGroup::FillGroup() { FillListByChildren(groupParent_.get(), groupTag_, clearFirst_); }

void PanelActorGroup::Describe(engine::TypeBuilder<PanelActorGroup>& t) {
    using engine::FieldAccess;
    t.Base<ActorGroup>()
        .Field<&PanelActorGroup::groupParent_>("_groupParent", FieldAccess::Private)
        .Field<&PanelActorGroup::groupTag_>("_groupTag", FieldAccess::Private)
        .Field<&PanelActorGroup::clearFirst_>("_clearFirst", FieldAccess::Private);
}

} // namespace kestrun
