#pragma once
// States that run a flow graph while they are entered:
//
//   FlowControllerState                  actor enter: initialise, start (unless
//                                        running); actor exit: stop with success
//   ActivationFlowScriptControllerState  exact mode: any enter starts _exactFlow,
//                                        any exit stops it; variable mode: actor
//                                        enter starts the owner held under
//                                        _flowScriptControllerCVK in the state's
//                                        blackboard (resolved anew each time),
//                                        actor exit stops that one
//
// Stopping a graph that does not run does nothing, so the exits stop
// without asking first.

#include <memory>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/graph_owner.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/graph_nodes/owners/flow_script_controller_vbo_list.h"

namespace kestrun {

class FlowControllerState : public MonoStateComponent {
public:
    void SetFlowScriptController(engine::GraphOwner* owner) { flowScriptController_ = engine::Ref<engine::GraphOwner>(owner); }
    static void Describe(engine::TypeBuilder<FlowControllerState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    engine::Ref<engine::GraphOwner> flowScriptController_;
};

class ActivationFlowScriptControllerState : public MonoStateComponent {
public:
    void SetExact(bool exact, engine::GraphOwner* owner) {
        useExact_ = exact;
        exactFlow_ = engine::Ref<engine::GraphOwner>(owner);
    }
    void SetKey(FlowScriptControllerCVK* key) { flowScriptControllerCVK_ = engine::Ref<FlowScriptControllerCVK>(key); }
    static void Describe(engine::TypeBuilder<ActivationFlowScriptControllerState>& t);

protected:
    void OnActorEnter() override;
    void OnAnyEnter() override;
    void OnActorExit() override;
    void OnAnyExit() override;

private:
    bool useExact_ = false;
    engine::Ref<engine::GraphOwner> exactFlow_;
    engine::Ref<FlowScriptControllerCVK> flowScriptControllerCVK_;
    // The variable resolved at the last actor enter in variable mode.
    std::shared_ptr<IVariable<engine::Ref<engine::GraphOwner>>> flowScriptController_;
};

} // namespace kestrun
