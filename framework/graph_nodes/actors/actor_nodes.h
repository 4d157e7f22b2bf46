#pragma once
// Actors, actor groups and states from a flow:
//
//   ActorGroupActorCount     "Actor Group"; "Count" (read on every pull)
//   ActorGroupOnRemoveActor  "Latest Removed IActor" (stored), "Out Removed"
//   GetActor                 "SceneObject"; "Actor" (on pull)
//   DetectActor              "Out", "In", "SceneObject", "FactionCVK", "Faction",
//                            "Required Object Tag"; "Detected Actor" (stored)
//   StartIActorState         "Out", "In", "IActorState", "Owner"
//   StopIActorState          "Out", "In", "IActorState"
//   CompareColliderTagNode   "Collider", "Required Tag"; "Is Matching" (on pull)
//
//   {"id": "isEnemy", "class": "DetectActor", "fields": {"RequireTagContainer": true},
//    "constants": {"FactionCVK": "keys/faction.asset.json", "Faction": "Enemy", "Required Object Tag": "Body"}}
//
// DetectActor continues only when the object has an actor, (when asked)
// a tag container holding the tag, and a faction text variable in the
// actor's blackboard equal to "Faction" (exactly); otherwise it ends
// quietly and "Detected Actor" keeps the last actor that passed. The group
// listener watches the group its "target" parameter holds (none: the one
// on the graph owner's object) while the graph runs, and leaves it when
// stopped or destroyed.

#include <string>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/flow_node.h"
#include "engine/physics/collider.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/fields/states/actor_state.h"
#include "framework/graph_nodes/base/in_out_flow_node.h"

namespace kestrun {

class ActorGroupActorCount : public engine::FlowNode {
public:
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<ActorGroupActorCount>& t) { t.Base<engine::FlowNode>(); }

private:
    engine::ValueInput<engine::Ref<ActorGroup>> group_;
};

class ActorGroupOnRemoveActor : public engine::EventNode {
public:
    ~ActorGroupOnRemoveActor() override;
    void OnGraphStarted() override;
    void OnGraphStopped() override;
    void RegisterPorts() override;

    engine::BlackboardParam<engine::Ref<ActorGroup>> target;
    static void Describe(engine::TypeBuilder<ActorGroupOnRemoveActor>& t) {
        t.Base<engine::EventNode>().Field<&ActorGroupOnRemoveActor::target>("target");
    }

private:
    void OnRemoved(IActor* actor);
    void Unsubscribe();

    engine::InterfaceRef<IActor> latestRemoved_;
    engine::FlowOutput outRemoved_;
    engine::Ref<ActorGroup> subscribed_;
};

class GetActor : public engine::FlowNode {
public:
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<GetActor>& t) { t.Base<engine::FlowNode>(); }

private:
    engine::ValueInput<engine::Ref<engine::SceneObject>> object_;
};

class DetectActor : public InOutFlowNode {
public:
    void RegisterPorts() override;
    void In(engine::Flow& flow) override;

    bool RequireTagContainer = false;
    static void Describe(engine::TypeBuilder<DetectActor>& t) {
        t.Base<InOutFlowNode>().Field<&DetectActor::RequireTagContainer>("RequireTagContainer");
    }

private:
    bool Passes(IActor* actor, const engine::SceneObject& object) const;

    engine::ValueInput<engine::Ref<engine::SceneObject>> object_;
    const engine::ValueInputPort* factionKey_ = nullptr;
    engine::ValueInput<std::string> faction_;
    engine::ValueInput<std::string> requiredTag_;
    engine::InterfaceRef<IActor> actor_;
};

class StartIActorState : public InOutFlowNode {
public:
    void RegisterPorts() override;
    void In(engine::Flow& flow) override;
    static void Describe(engine::TypeBuilder<StartIActorState>& t) { t.Base<InOutFlowNode>(); }

private:
    engine::ValueInput<engine::InterfaceRef<IActorState>> actorState_;
    engine::ValueInput<engine::Ref<Actor>> ownerActor_;
};

class StopIActorState : public InOutFlowNode {
public:
    void RegisterPorts() override;
    void In(engine::Flow& flow) override;
    static void Describe(engine::TypeBuilder<StopIActorState>& t) { t.Base<InOutFlowNode>(); }

private:
    engine::ValueInput<engine::InterfaceRef<IActorState>> actorState_;
};

class CompareColliderTagNode : public engine::FlowNode {
public:
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<CompareColliderTagNode>& t) { t.Base<engine::FlowNode>(); }

private:
    engine::ValueInput<engine::Ref<engine::Collider>> collider_;
    engine::ValueInput<std::string> tag_;
};

} // namespace kestrun
