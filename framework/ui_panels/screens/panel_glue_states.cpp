/*
 * Holds small states that connect buttons, events and blackboards to panels. One sends an open
 * request for a configured key and finishes on the same enter, so it can serve as a one-shot
 * action. Another keeps a canvas group or an image hidden until an event shows it, and listens
 * only between enter and exit. The rest hand a current-panel field to a blackboard and initialise
 * a group of actors looked up by key.
 */
#include "framework/ui_panels/screens/panel_glue_states.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/base_variable_blackboard.h"

namespace kestrun {

// --- ActivatePanel

void ActivatePanel::Configure(UIPanelKey* key, PanelRequestSignalContainer* signal) {
    panelKey_ = key;
    turnOnPanelSignal_ = signal;
}

// A missing key is reported and the request still goes out.
void ActivatePanel::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    const UIPanelKey* key = panelKey_.get();
    // This test also guards the debug message, which reads the key's name.
    if (key == nullptr) {
        engine::Debug::LogError("Panel key is null !");
    } else if (CanDebug()) {
        engine::Debug::Log("Panel open request for " + key->name() + " sended");
    }
    // Without a signal nothing is sent, yet the state still finishes below.
    if (PanelRequestSignalContainer* signal = turnOnPanelSignal_.get()) {
        PanelRequestArg arg;
        arg.PanelKey = panelKey_;
        arg.WaitForOtherPanelDisappear = true;
        arg.OtherClosesImmediately = false;
        signal->Raise(arg);
    }
    FinishIfNot();
}

void ActivatePanel::Describe(engine::TypeBuilder<ActivatePanel>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&ActivatePanel::panelKey_>("_panelKey", FieldAccess::Private)
        .Field<&ActivatePanel::turnOnPanelSignal_>("_turnOnPanelSignal", FieldAccess::Private);
}

// --- SimpleHideShowPanelState

void SimpleHideShowPanelState::ConfigureEvents(EventSignalContainer<>* showEvent, EventSignalContainer<>* hideEvent) {
    showEvent_ = showEvent;
    hideEvent_ = hideEvent;
}

// Selects the canvas group as the target; an image set earlier is kept but ignored until UseImage
// switches back.
void SimpleHideShowPanelState::UseCanvasGroup(engine::CanvasGroup* group) {
    useCanvasGroup_ = true;
    canvasGroup_ = group;
}

void SimpleHideShowPanelState::UseImage(engine::Image* image) {
    useCanvasGroup_ = false;
    image_ = image;
}

// Writes to the target the flag selects. If that one is null nothing happens, and the other is not
// tried in its place.
void SimpleHideShowPanelState::SetAlpha(float alpha) {
    if (useCanvasGroup_) {
        if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetAlpha(alpha);
    } else if (engine::Image* image = image_.get()) {
        image->color.a = alpha;
    }
}

void SimpleHideShowPanelState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // Hidden before the events are attached, so a show event that follows is not overwritten by
    // this reset.
    SetAlpha(0.0f);
    if (auto* e = showEvent_.get()) e->Register(Action<>(this, &SimpleHideShowPanelState::OnShow));
    if (auto* e = hideEvent_.get()) e->Register(Action<>(this, &SimpleHideShowPanelState::OnHide));
}

void SimpleHideShowPanelState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    // The object and method pairs must match those registered on enter, so a handler changed there
    // has to change here too. Exit leaves the alpha as it is.
    if (auto* e = showEvent_.get()) e->Unregister(Action<>(this, &SimpleHideShowPanelState::OnShow));
    if (auto* e = hideEvent_.get()) e->Unregister(Action<>(this, &SimpleHideShowPanelState::OnHide));
}

void SimpleHideShowPanelState::OnShow() { SetAlpha(1.0f); }

// The image fades by its own cross-fade, in unscaled time.
void SimpleHideShowPanelState::OnHide() {
    // A canvas group drops to 0 at once; only the image gets the half-second fade.
    if (useCanvasGroup_) return SetAlpha(0.0f);
    if (engine::Image* image = image_.get()) image->CrossFadeAlpha(0.0f, 0.5f, true);
}

void SimpleHideShowPanelState::Describe(engine::TypeBuilder<SimpleHideShowPanelState>& t) {
    using engine::FieldAccess;
    using S = SimpleHideShowPanelState;
    t.Base<MonoStateComponent>()
        .Field<&S::showEvent_>("_showEvent", FieldAccess::Private)
        .Field<&S::hideEvent_>("_hideEvent", FieldAccess::Private)
        .Field<&S::useCanvasGroup_>("_useCanvasGroup", FieldAccess::Private)
        .Field<&S::canvasGroup_>("_canvasGroup", FieldAccess::Private)
        .Field<&S::image_>("_image", FieldAccess::Private);
}

// --- BaseUIBlackboardVBO

void BaseUIBlackboardVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // The field does the installing and receives an empty key reference, so no panel is named
    // here.
    currentPanel_.InstallVariableTo(blackboard, false, engine::Ref<UIPanelKey>());
}

void BaseUIBlackboardVBO::Describe(engine::TypeBuilder<BaseUIBlackboardVBO>& t) {
    t.Base<VariableBlackboardOverrider>().Field<&BaseUIBlackboardVBO::currentPanel_>("_currentPanel",
                                                                                    engine::FieldAccess::Private);
}

// --- InitializeActorsOnEnterState

void InitializeActorsOnEnterState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    actorGroup_ = actorGroupCVK_.get() == nullptr ? nullptr : actorGroupCVK_->Get(VariableBlackboard());
    ActorGroup* group = actorGroup_ == nullptr ? nullptr : actorGroup_->Value().get();
    // Covers a null key, a variable that was not found and a variable holding no group.
    if (group == nullptr) return;
    const std::vector<IActor*> actors = group->Actors();
    // Initialises without calling Begin, unlike InitializeAndBeginControls, and this method does
    // not call FinishIfNot either.
    for (IActor* actor : actors) actor->InitializeIfNot();
}

void InitializeActorsOnEnterState::Describe(engine::TypeBuilder<InitializeActorsOnEnterState>& t) {
    t.Base<MonoStateComponent>().Field<&InitializeActorsOnEnterState::actorGroupCVK_>("_actorGroupCVK",
                                                                                    engine::FieldAccess::Private);
}

} // namespace kestrun
