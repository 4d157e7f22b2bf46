/*
 * Lets a graph count a group's actors, hear of removals, find and filter actors, enter and leave
 * actor states, and compare collider tags. Value outputs are lambdas over the node: some compute
 * their answer when pulled, while the removal listener and DetectActor return an actor stored by
 * an earlier event or run. Those two store the actor before they start or continue the flow, so
 * nodes downstream can pull it. The listener also holds a subscription, which has to be paired
 * with Unsubscribe on stop, restart and destruction.
 */
#include "framework/graph_nodes/actors/actor_nodes.h"

#include "engine/core/scene/scene_object.h"
#include "engine/graph/node_fault.h"
#include "framework/actors/core/lookups/actor_lookups.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/graph_nodes/base/owner_component.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

void ActorGroupActorCount::RegisterPorts() {
    group_ = AddValueInput<engine::Ref<ActorGroup>>("Actor Group");
    AddValueOutput<int>("Count", [this] { return static_cast<int>(group_.Required()->Count()); });
}

// The subscribed action holds this node's address, so it has to leave the group's event before the
// node is gone.
ActorGroupOnRemoveActor::~ActorGroupOnRemoveActor() { Unsubscribe(); }

// The output returns the stored actor: empty until the first removal, and kept after the graph
// stops, since Unsubscribe does not clear it.
void ActorGroupOnRemoveActor::RegisterPorts() {
    AddValueOutput<engine::InterfaceRef<IActor>>("Latest Removed IActor", [this] { return latestRemoved_; });
    outRemoved_ = AddFlowOutput("Out Removed");
}

void ActorGroupOnRemoveActor::OnGraphStarted() {
    engine::EventNode::OnGraphStarted();
    // Drops a subscription left from an earlier start; without this a second start would subscribe
    // again, and one removal would start the flow twice.
    Unsubscribe();
    subscribed_ = target.Value();
    // The owner's group is looked up only when the parameter holds none. If neither gives a group,
    // the node stays unsubscribed and starts no flow.
    if (!subscribed_) subscribed_ = OwnerComponent<ActorGroup>(*this);
    if (subscribed_) subscribed_->onActorRemoved.Subscribe(Action<IActor*>(this, &ActorGroupOnRemoveActor::OnRemoved));
}

void ActorGroupOnRemoveActor::OnGraphStopped() {
    engine::EventNode::OnGraphStopped();
    Unsubscribe();
}

// Works on the group kept in subscribed_ and not on target, which may hold another group by now.
// The action is built anew from the same object and method as in OnGraphStarted, and the two must
// stay the same for the removal to match. Clearing subscribed_ makes a repeated call do nothing.
void ActorGroupOnRemoveActor::Unsubscribe() {
    if (subscribed_) subscribed_->onActorRemoved.Unsubscribe(Action<IActor*>(this, &ActorGroupOnRemoveActor::OnRemoved));
    subscribed_ = nullptr;
}

void ActorGroupOnRemoveActor::OnRemoved(IActor* actor) {
    // Stored before the flow starts, so that a node pulling "Latest Removed IActor" in that flow
    // gets this actor and not the one before.
    latestRemoved_ = engine::InterfaceRef<IActor>(actor);
    Guarded("Out Removed", [this] { StartFlow(outRemoved_); });
}

void GetActor::RegisterPorts() {
    object_ = AddValueInput<engine::Ref<engine::SceneObject>>("SceneObject");
    AddValueOutput<engine::InterfaceRef<IActor>>("Actor", [this] {
        return engine::InterfaceRef<IActor>(KActorExtension::GetActor(object_.Value().get()));
    });
}

void DetectActor::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    object_ = AddValueInput<engine::Ref<engine::SceneObject>>("SceneObject");
    factionKey_ = AddValueInputPort("FactionCVK", engine::TypeOf<engine::Ref<stringCVK>>());
    faction_ = AddValueInput<std::string>("Faction");
    requiredTag_ = AddValueInput<std::string>("Required Object Tag");
    AddValueOutput<engine::InterfaceRef<IActor>>("Detected Actor", [this] { return actor_; });
}

// Expects a non-null actor, which In has checked. The tag test comes first and runs only when
// RequireTagContainer is set; otherwise "Required Object Tag" is not read.
bool DetectActor::Passes(IActor* actor, const engine::SceneObject& object) const {
    if (RequireTagContainer) {
        auto* tags = object.GetComponent<TagContainer>();
        if (tags == nullptr || !tags->Tags().Contains(requiredTag_.Value())) return false;
    }
    engine::Ref<stringCVK> key;
    factionKey_->Pull(&key);
    std::shared_ptr<IVariable<std::string>> faction;
    // The order matters: the key is tested before TryGet is called on it, and the variable before
    // its value is read below. A missing key, a failed lookup and an empty variable all count as
    // not passing.
    if (!key || !key->TryGet(KActorExtension::GetBlackboard(actor), faction) || faction == nullptr) return false;
    // Plain string equality: with "Faction" set to "Enemy", a variable holding "Enemy" passes and
    // one holding "enemy" does not.
    return faction->Value() == faction_.Value();
}

void DetectActor::In(engine::Flow& flow) {
    const engine::Ref<engine::SceneObject> object = object_.Value();
    IActor* actor = KActorExtension::GetActor(object.get());
    if (actor == nullptr || !Passes(actor, *object)) return;
    // Set only once all tests have passed, and before out_ so that the continued flow can pull it.
    actor_ = engine::InterfaceRef<IActor>(actor);
    out_.Call(flow);
}

void StartIActorState::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    actorState_ = AddValueInput<engine::InterfaceRef<IActorState>>("IActorState");
    ownerActor_ = AddValueInput<engine::Ref<Actor>>("Owner");
}

void StartIActorState::In(engine::Flow& flow) {
    const engine::InterfaceRef<IActorState> state = actorState_.Required();
    // The state is read with Required but the owner with Value, so an empty "Owner" is handed to
    // CheckoutEnter as null.
    state->CheckoutEnter(ownerActor_.Value().get());
    out_.Call(flow);
}

void StopIActorState::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    actorState_ = AddValueInput<engine::InterfaceRef<IActorState>>("IActorState");
}

// Exits whatever state the input gives, without checking that a StartIActorState entered it;
// pairing the two is up to the graph.
void StopIActorState::In(engine::Flow& flow) {
    actorState_.Required()->CheckoutExit();
    out_.Call(flow);
}

void CompareColliderTagNode::RegisterPorts() {
    collider_ = AddValueInput<engine::Ref<engine::Collider>>("Collider");
    tag_ = AddValueInput<std::string>("Required Tag");
    // The tag compared is that of the scene object the collider sits on, read anew for each pull.
    AddValueOutput<bool>("Is Matching", [this] { return collider_.Required()->sceneObject()->CompareTag(tag_.Value()); });
}

} // namespace kestrun
