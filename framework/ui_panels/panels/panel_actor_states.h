#pragma once
// The states that tie a panel actor to the rest of the system, placed
// inside its own states, and the group that fills itself with panel actors.
//
//   PanelCommandHandlerState       the four commands -> Show, ImmediateShow, Hide, ImmediateHide (own key only)
//   PanelEventSenderState          raises an event on enter and another on exit, with the actor and its key
//   OnEnterSendPanelRequestState   raises one authored request, then finishes
//   OnEnterPanelCanvasToggleState  switches the canvas and raycaster of the movement transform

#include <string>

#include "framework/actors/core/groups/actor_group.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/foundation/events/payload_signals.h"

namespace kestrun {

class PanelActor;

class PanelCommandHandlerState : public MonoStateComponent {
public:
    UIPanelKey* PanelKey() const;
    PanelActor* panelActor() const;

    void OnOpenCommand(PanelCommandArg arg);
    void OnOpenImmediateCommand(PanelCommandArg arg);
    void OnCloseCommand(PanelCommandArg arg);
    void OnCloseImmediateCommand(PanelCommandArg arg);

    void SetCommands(PanelCommandSignalContainer* open, PanelCommandSignalContainer* openImmediate,
                     PanelCommandSignalContainer* close, PanelCommandSignalContainer* closeImmediate);

    static void Describe(engine::TypeBuilder<PanelCommandHandlerState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    bool IsOwnKey(const PanelCommandArg& arg) const;
    void SubscribeCommands(bool subscribe);

    engine::Ref<PanelCommandSignalContainer> openCommand_;
    engine::Ref<PanelCommandSignalContainer> openImmediateCommand_;
    engine::Ref<PanelCommandSignalContainer> closeCommand_;
    engine::Ref<PanelCommandSignalContainer> closeImmediateCommand_;
    engine::Ref<PanelActor> panelActor_;
};

class PanelEventSenderState : public MonoStateComponent {
public:
    // The key of the state's actor when it is a panel actor.
    UIPanelKey* PanelKey() const;
    void SetEvents(PanelEventSignalContainer* enterEvent, PanelEventSignalContainer* exitEvent);

    static void Describe(engine::TypeBuilder<PanelEventSenderState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void Send(PanelEventSignalContainer* event) const;

    engine::Ref<PanelEventSignalContainer> enterEvent_;
    engine::Ref<PanelEventSignalContainer> exitEvent_;
};

class OnEnterSendPanelRequestState : public MonoStateComponent {
public:
    void SetRequest(PanelRequestSignalContainer* request, PanelRequestArg arg);

    static void Describe(engine::TypeBuilder<OnEnterSendPanelRequestState>& t);

protected:
    void OnAnyEnter() override;

private:
    engine::Ref<PanelRequestSignalContainer> sentRequest_;
    PanelRequestArg sentArg_;
};

class OnEnterPanelCanvasToggleState : public MonoStateComponent {
public:
    void SetIsEnabled(bool on) { isEnabled_ = on; }

    static void Describe(engine::TypeBuilder<OnEnterPanelCanvasToggleState>& t);

protected:
    void OnAnyEnter() override;

private:
    bool isEnabled_ = false;
};

class PanelActorGroup : public ActorGroup {
public:
    void FillGroup();
    void SetGroupFill(engine::Transform* parent, std::string tag, bool clearFirst);

    static void Describe(engine::TypeBuilder<PanelActorGroup>& t);

private:
    engine::Ref<engine::Transform> groupParent_;
    std::string groupTag_;
    bool clearFirst_ = false;
};

} // namespace kestrun
