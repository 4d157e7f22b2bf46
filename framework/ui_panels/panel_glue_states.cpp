/*
 * Small pieces that tie panels to signals and blackboards, most of them states that act on
 * entering. One asks for a panel through a request signal, one drives the alpha of a graphic from
 * a show and a hide event, and one initializes the actors of a group found on the blackboard,
 * while the overrider installs the current panel variable. They share no state with each other. An
 * open request is only a wish: the listener, such as a panel group control state, decides whether
 * and when the panel opens.
 */
#include "framework/ui_panels/panel_glue_states.h"

#include "engine/core/debug.h"
#include "framework/blackboards/base_variable_blackboard.h"

namespace kestrun {

// --- ActivatePanel

void ActivatePanel::Configure(UIPanelKey* key, PanelRequestSignalContainer* signal) {
    _panelKey = key;
    _turnOnPanelSignal = signal;
}

// A missing key is reported and the request still goes out.
void ActivatePanel::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    const UIPanelKey* key = _panelKey.get();
    if (key == nullptr) {
        engine::Debug::LogError("Panel key is null !");
    } else if (CanDebug()) {
        engine::Debug::Log("Panel open request for " + key->name() + " sended");
    }
    if (PanelRequestSignalContainer* signal = _turnOnPanelSignal.get()) {
        PanelRequestArg arg;
        arg.PanelKey = _panelKey;
        // These flags ask for an orderly change. In a PanelGroupControlState where A is visible, a
        // request for B puts B into the normal waiting slot, closes A with its usual hiding, and
        // opens B once A reports hidden.
        arg.WaitForOtherPanelDisappear = true;
        arg.OtherClosesImmediately = false;
        signal->Raise(arg);
    }
    // Reached with a missing key or signal too, so a content fault does not leave the state
    // unfinished.
    FinishIfNot();
}

void ActivatePanel::Describe(engine::TypeBuilder<ActivatePanel>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&ActivatePanel::_panelKey>("_panelKey", FieldAccess::Private)
        .Field<&ActivatePanel::_turnOnPanelSignal>("_turnOnPanelSignal", FieldAccess::Private);
}

// --- SimpleHideShowPanelState

void SimpleHideShowPanelState::ConfigureEvents(EventSignalContainer<>* showEvent, EventSignalContainer<>* hideEvent) {
    _showEvent = showEvent;
    _hideEvent = hideEvent;
}

void SimpleHideShowPanelState::UseCanvasGroup(engine::CanvasGroup* group) {
    // The last Use call wins. The flag alone picks the target in SetAlpha and OnHide; the other
    // reference may stay set and is then ignored.
    _useCanvasGroup = true;
    _canvasGroup = group;
}

void SimpleHideShowPanelState::UseImage(engine::Image* image) {
    _useCanvasGroup = false;
    _image = image;
}

void SimpleHideShowPanelState::SetAlpha(float alpha) {
    if (_useCanvasGroup) {
        if (engine::CanvasGroup* group = _canvasGroup.get()) group->SetAlpha(alpha);
    } else if (engine::Image* image = _image.get()) {
        image->color.a = alpha;
    }
}

void SimpleHideShowPanelState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // Goes transparent before subscribing, so a show event that arrives during registration is not
    // overwritten by the starting alpha.
    SetAlpha(0.0f);
    if (auto* e = _showEvent.get()) e->Register(Action<>(this, &SimpleHideShowPanelState::OnShow));
    if (auto* e = _hideEvent.get()) e->Register(Action<>(this, &SimpleHideShowPanelState::OnHide));
}

void SimpleHideShowPanelState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    // The action is rebuilt from the same object and method as in OnAnyEnter, which is what lets
    // it match the registered one. The alpha is not reset here and stays as the last event left
    // it.
    if (auto* e = _showEvent.get()) e->Unregister(Action<>(this, &SimpleHideShowPanelState::OnShow));
    if (auto* e = _hideEvent.get()) e->Unregister(Action<>(this, &SimpleHideShowPanelState::OnHide));
}

void SimpleHideShowPanelState::OnShow() { SetAlpha(1.0f); }

// The image fades by its own cross-fade, in unscaled time.
void SimpleHideShowPanelState::OnHide() {
    // The canvas group vanishes in one step; only the image path takes half a second.
    if (_useCanvasGroup) return SetAlpha(0.0f);
    if (engine::Image* image = _image.get()) image->CrossFadeAlpha(0.0f, 0.5f, true);
}

void SimpleHideShowPanelState::Describe(engine::TypeBuilder<SimpleHideShowPanelState>& t) {
    using engine::FieldAccess;
    using S = SimpleHideShowPanelState;
    t.Base<MonoStateComponent>()
        .Field<&S::_showEvent>("_showEvent", FieldAccess::Private)
        .Field<&S::_hideEvent>("_hideEvent", FieldAccess::Private)
        .Field<&S::_useCanvasGroup>("_useCanvasGroup", FieldAccess::Private)
        .Field<&S::_canvasGroup>("_canvasGroup", FieldAccess::Private)
        .Field<&S::_image>("_image", FieldAccess::Private);
}

// --- BaseUIBlackboardVBO

void BaseUIBlackboardVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    _currentPanel.InstallVariableTo(blackboard, false, engine::Ref<UIPanelKey>());
}

void BaseUIBlackboardVBO::Describe(engine::TypeBuilder<BaseUIBlackboardVBO>& t) {
    t.Base<VariableBlackboardOverrider>().Field<&BaseUIBlackboardVBO::_currentPanel>("_currentPanel",
                                                                                    engine::FieldAccess::Private);
}

// --- InitializeActorsOnEnterState

void InitializeActorsOnEnterState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // Looked up on each entry, so a group exchanged on the blackboard is picked up next time. A
    // missing key, variable or group just means there is nothing to initialize.
    _actorGroup = _actorGroupCVK.get() == nullptr ? nullptr : _actorGroupCVK->Get(VariableBlackboard());
    ActorGroup* group = _actorGroup == nullptr ? nullptr : _actorGroup->Value().get();
    if (group == nullptr) return;
    // The list is copied because initializing an actor may change the group's membership, which
    // could invalidate iteration over the live list.
    const std::vector<IActor*> actors = group->Actors();
    for (IActor* actor : actors) actor->InitializeIfNot();
}

void InitializeActorsOnEnterState::Describe(engine::TypeBuilder<InitializeActorsOnEnterState>& t) {
    t.Base<MonoStateComponent>().Field<&InitializeActorsOnEnterState::_actorGroupCVK>("_actorGroupCVK",
                                                                                    engine::FieldAccess::Private);
}

} // namespace kestrun
