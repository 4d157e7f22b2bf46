#include "framework/graph_nodes/variables/blackboard_lookup_nodes.h"

#include "engine/core/objects/component.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/node_fault.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/core/variable_blackboard_owner.h"

namespace kestrun {

using engine::NodeFault;
using BlackboardRef = engine::InterfaceRef<IVariableBlackboard>;
using OwnerRef = engine::InterfaceRef<IVariableOwner>;

namespace {

const BlackboardKey* PullKey(const engine::ValueInputPort* port) {
    engine::Ref<BlackboardKey> key;
    port->Pull(&key);
    if (key.get() == nullptr) throw NodeFault("no blackboard key");
    return key.get();
}

// The registry's Get requires a registered key: a miss ends the pull here.
IVariableBlackboard* Registered(const BlackboardKey* key) {
    if (!GlobalBlackboardKeeper::Contains(key))
        throw NodeFault("no global blackboard registered under " + key->ToString());
    return GlobalBlackboardKeeper::Get(key);
}

IVariableOwner* OwnerOn(const engine::SceneObject* object) {
    if (object == nullptr) throw NodeFault("no scene object");
    for (engine::Component* component : object->GetComponents<engine::Component>())
        if (auto* owner = dynamic_cast<IVariableOwner*>(component)) return owner;
    return nullptr;
}

} // namespace

void GetGlobalBlackboard::RegisterPorts() {
    key_ = AddValueInputPort("Blackboard Key", engine::TypeOf<engine::Ref<BlackboardKey>>());
    AddValueOutput<BlackboardRef>("VariableBlackboard", [this] { return BlackboardRef(Registered(PullKey(key_))); });
}

void GetGlobalVariableBlackboard::RegisterPorts() {
    key_ = AddValueInputPort("Key", engine::TypeOf<engine::Ref<BlackboardKey>>());
    AddValueOutput<BlackboardRef>("IVariableBlackboard", [this] {
        const BlackboardKey* key = PullKey(key_);
        if (!GlobalBlackboardKeeper::Contains(key))
            engine::Debug::LogError("There is no global vb with key " + key->ToString());
        return BlackboardRef(Registered(key));
    });
}

void GetVariableBlackboard::RegisterPorts() {
    owner_ = AddValueInputPort("Owner", engine::TypeOf<engine::InterfaceRef<IVariableBlackboardOwner>>());
    AddValueOutput<BlackboardRef>("IVariableBlackboard", [this] {
        engine::InterfaceRef<IVariableBlackboardOwner> owner;
        owner_->Pull(&owner);
        if (owner.get() == nullptr) throw NodeFault("no blackboard owner");
        return BlackboardRef(owner->VariableBlackboard());
    });
}

void GetVariableBlackboardFromActor::RegisterPorts() {
    actor_ = AddValueInputPort("Actor", engine::TypeOf<engine::Ref<Actor>>());
    AddValueOutput<BlackboardRef>("IVariableBlackboard", [this] {
        engine::Ref<Actor> actor;
        actor_->PullRequired(&actor);
        return BlackboardRef(actor->VariableBlackboard());
    });
}

void GetIVariableOwnerByComponent::RegisterPorts() {
    component_ = AddValueInputPort("Component", engine::TypeOf<engine::Ref<engine::Component>>());
    AddValueOutput<OwnerRef>("IVariableOwner", [this] {
        engine::Ref<engine::Component> component;
        component_->PullRequired(&component);
        if (auto* owner = dynamic_cast<IVariableOwner*>(component.get())) return OwnerRef(owner);
        return OwnerRef(OwnerOn(component->sceneObject()));
    });
}

void GetIVariableOwnerBySceneObject::RegisterPorts() {
    sceneObject_ = AddValueInputPort("SceneObject", engine::TypeOf<engine::Ref<engine::SceneObject>>());
    AddValueOutput<OwnerRef>("IVariableOwner", [this] {
        engine::Ref<engine::SceneObject> object;
        sceneObject_->PullRequired(&object);
        return OwnerRef(OwnerOn(object.get()));
    });
}

} // namespace kestrun
