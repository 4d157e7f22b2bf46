/*
 * Starts a screen of panels and turns panel requests into commands. Two of the states do their
 * work on enter: they look up two groups through blackboard keys, initialise the panels, start the
 * controls and finish. The relay state instead listens from enter to exit and forwards a request
 * only when its key is the one owned by the state's panel. The canvas group state switches raycast
 * blocking over the same span. A missing key or group travels on as null, and the step that needed
 * it is skipped.
 */
#include "framework/ui_panels/screens/begin_ui_states.h"

#include "framework/actors/core/mains/actor.h"
#include "framework/ui_panels/panels/panel_interfaces.h"
#include "framework/ui_panels/panels/panel_signal_set.h"
#include "framework/ui_panels/commands/ui_panel_command_keeper.h"

namespace kestrun {

namespace {

using RequestHandler = void (SubPanelHandlerState::*)(PanelRequestArg);
// Matched by index with the request arrays in OnAnyEnter and Unsubscribe, so all of them must keep
// one order: appear, immediate appear, hide, immediate hide. The handlers are virtual, so a call
// through these pointers reaches a subclass's override.
constexpr RequestHandler kRequestHandlers[4] = {
    &SubPanelHandlerState::OnAppearRequest, &SubPanelHandlerState::OnAppearImmediateRequest,
    &SubPanelHandlerState::OnHideRequest, &SubPanelHandlerState::OnHideImmediateRequest};

template <class TKey>
auto Fetch(const engine::Ref<TKey>& key, IVariableBlackboard* blackboard) -> decltype(key->Get(blackboard)) {
    // A null key gives an empty variable, which GroupOf in turn maps to null, so callers test only
    // the final pointer.
    return key.get() == nullptr ? nullptr : key->Get(blackboard);
}

template <class TVariable>
auto GroupOf(const TVariable& variable) -> decltype(variable->Value().get()) {
    return variable == nullptr ? nullptr : variable->Value().get();
}

} // namespace

void InitializeAndBeginControls(ActorGroup* controls) {
    if (controls == nullptr) return;
    // A local list, so both passes visit the same actors even if a Begin changes the group.
    const std::vector<IActor*> actors = controls->Actors();
    // Two passes rather than one: every control is initialised before the first one begins.
    for (IActor* actor : actors) actor->InitializeIfNot();
    for (IActor* actor : actors) actor->Begin();
}

// --- BeginUIState

void BeginUIState::SetKeys(ActorGroupCVK* panelControls, MainBehaviourGroupCVK* allPanels) {
    panelControlsCVK_ = panelControls;
    allPanelsGroupCVK_ = allPanels;
}

void BeginUIState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    allPanelsGroup_ = Fetch(allPanelsGroupCVK_, VariableBlackboard());
    panelControls_ = Fetch(panelControlsCVK_, VariableBlackboard());
    // Panels come before controls, because beginning a control can open its initial panel, which
    // should be initialised by then.
    if (MainBehaviourGroup* panels = GroupOf(allPanelsGroup_)) {
        const std::vector<IMainBehaviour*> mains = panels->Mains();
        for (IMainBehaviour* main : mains) main->InitializeIfNot();
    }
    InitializeAndBeginControls(GroupOf(panelControls_));
    // Reached even when both groups are missing, so the state ends instead of waiting for them.
    FinishIfNot();
}

void BeginUIState::Describe(engine::TypeBuilder<BeginUIState>& t) {
    using engine::FieldAccess;
    // Only the keys are described; the two variables are fetched again on each enter.
    t.Base<MonoStateComponent>()
        .Field<&BeginUIState::panelControlsCVK_>("_panelControlsCVK", FieldAccess::Private)
        .Field<&BeginUIState::allPanelsGroupCVK_>("_allPanelsGroupCVK", FieldAccess::Private);
}

// --- BeginUILinkState

void BeginUILinkState::SetKeys(ActorGroupCVK* panelControls, ActorGroupCVK* allPanels) {
    panelControlsCVK_ = panelControls;
    allPanelsGroupCVK_ = allPanels;
}

void BeginUILinkState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    allPanelsGroup_ = Fetch(allPanelsGroupCVK_, VariableBlackboard());
    panelControls_ = Fetch(panelControlsCVK_, VariableBlackboard());
    // The same order as in BeginUIState, but the panels are reached as actors and not as main
    // behaviours.
    if (ActorGroup* panels = GroupOf(allPanelsGroup_)) {
        const std::vector<IActor*> actors = panels->Actors();
        for (IActor* actor : actors) actor->InitializeIfNot();
    }
    InitializeAndBeginControls(GroupOf(panelControls_));
    FinishIfNot();
}

void BeginUILinkState::Describe(engine::TypeBuilder<BeginUILinkState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&BeginUILinkState::panelControlsCVK_>("_panelControlsCVK", FieldAccess::Private)
        .Field<&BeginUILinkState::allPanelsGroupCVK_>("_allPanelsGroupCVK", FieldAccess::Private);
}

// --- SubPanelHandlerState

IPanelKeyOwner* SubPanelHandlerState::panelKeyOwner() const {
    // Gives null both when no main was found and when the main does not implement the interface;
    // Relay then drops the request.
    return dynamic_cast<IPanelKeyOwner*>(panelMain_.get());
}

void SubPanelHandlerState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    panelMainBehaviourSceneObject_.Get(VariableBlackboard());
    engine::SceneObject* object = panelMainBehaviourSceneObject_.Value().get();
    panelMain_ = object == nullptr ? nullptr : object->GetComponent<MainBehaviour>();
    // The main is initialised before the handlers are attached, so a request arriving through them
    // finds it ready.
    if (MainBehaviour* main = panelMain_.get()) main->InitializeIfNot();
    PanelRequestSignalContainer* requests[4] = {
        ZidazizUIPanelCommandKeeper::AppearRequest(), ZidazizUIPanelCommandKeeper::ImmediateAppearRequest(),
        ZidazizUIPanelCommandKeeper::HideRequest(), ZidazizUIPanelCommandKeeper::ImmediateHideRequest()};
    // Kept so that Unsubscribe detaches from these same containers without asking the keeper
    // again.
    for (int i = 0; i < 4; ++i) subscribed_[i] = requests[i];
    SetSubscriptions(true, this, requests, kRequestHandlers);
}

void SubPanelHandlerState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    Unsubscribe();
}

void SubPanelHandlerState::Unsubscribe() {
    PanelRequestSignalContainer* requests[4] = {};
    for (int i = 0; i < 4; ++i) requests[i] = subscribed_[i].get();
    SetSubscriptions(false, this, requests, kRequestHandlers);
    // Cleared so that a destroy after an exit passes nulls and not containers that were already
    // detached.
    for (engine::Ref<PanelRequestSignalContainer>& request : subscribed_) request = nullptr;
}

// The keeper's assets outlive a state destroyed while entered.
void SubPanelHandlerState::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    Unsubscribe();
}

// The request's flags are not used.
void SubPanelHandlerState::Relay(const PanelRequestArg& arg, PanelCommandSignalContainer* command) const {
    const IPanelKeyOwner* owner = panelKeyOwner();
    // Keys are compared by pointer, so two key objects with equal content still count as different
    // panels. Handlers attached to the same containers all hear a request, and this test picks out
    // the one it is meant for.
    if (owner == nullptr || command == nullptr || arg.PanelKey.get() != owner->PanelKey()) return;
    PanelCommandArg out;
    out.PanelKey = arg.PanelKey;
    command->Raise(out);
}

void SubPanelHandlerState::OnAppearRequest(PanelRequestArg arg) {
    Relay(arg, ZidazizUIPanelCommandKeeper::AppearCommand());
}

void SubPanelHandlerState::OnAppearImmediateRequest(PanelRequestArg arg) {
    Relay(arg, ZidazizUIPanelCommandKeeper::ImmediateAppearCommand());
}

void SubPanelHandlerState::OnHideRequest(PanelRequestArg arg) { Relay(arg, ZidazizUIPanelCommandKeeper::HideCommand()); }

void SubPanelHandlerState::OnHideImmediateRequest(PanelRequestArg arg) {
    Relay(arg, ZidazizUIPanelCommandKeeper::ImmediateHideCommand());
}

void SubPanelHandlerState::Describe(engine::TypeBuilder<SubPanelHandlerState>& t) {
    t.Base<MonoStateComponent>().Field<&SubPanelHandlerState::panelMainBehaviourSceneObject_>(
        "_panelMainBehaviourSceneObject", engine::FieldAccess::Private);
}

// --- ActivationCanvasGroupState

engine::CanvasGroup* ActivationCanvasGroupState::Group() const { return GroupOf(canvasGroup_); }

void ActivationCanvasGroupState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // The variable is kept and not the group itself, so exit acts on the group the variable holds
    // at that moment.
    canvasGroup_ = Fetch(canvasGroupCVK_, VariableBlackboard());
    if (engine::CanvasGroup* group = Group()) group->blocksRaycasts = true;
}

void ActivationCanvasGroupState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    // Sets false outright; the value from before the enter is not restored.
    if (engine::CanvasGroup* group = Group()) group->blocksRaycasts = false;
}

void ActivationCanvasGroupState::Describe(engine::TypeBuilder<ActivationCanvasGroupState>& t) {
    t.Base<MonoStateComponent>().Field<&ActivationCanvasGroupState::canvasGroupCVK_>("_canvasGroupCVK",
                                                                                   engine::FieldAccess::Private);
}

} // namespace kestrun
