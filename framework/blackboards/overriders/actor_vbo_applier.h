#pragma once
// Writes the overriders of one scene object into an actor's blackboard
// after all of the blackboard's own overrides and before the actor's states
// initialise: at creation when the actor has already initialised, else
// during its initialisation, from its blackboard-prepared event (once).
//
// The actor is a component answering IInitializingActor; the overrider
// components sit on _overriderObject.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/overriders/actor_vbo_applier_target.h"
#include "framework/blackboards/core/blackboard_reference.h"

namespace kestrun {

class ActorVBOApplier : public engine::Component {
public:
    // Stops listening, remembers the actor's blackboard and, when it is a
    // scene blackboard, applies every overrider of _overriderObject to it.
    // The handler of the actor's event; may also be called directly.
    void Apply();

    engine::Component* Actor() const { return actor_.get(); }
    void SetActor(engine::Component* actor) { actor_ = actor; }
    engine::SceneObject* OverriderObject() const { return overriderObject_.get(); }
    void SetOverriderObject(engine::SceneObject* object) { overriderObject_ = object; }
    // The blackboard last applied to.
    IVariableBlackboard* Blackboard() const { return blackboard_.get(); }
    bool IsListening() const { return isListening_; }

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<ActorVBOApplier>& t);

private:
    IInitializingActor* LiveActor() const;
    void StopListening();

    engine::Ref<engine::Component> actor_;
    BlackboardReference blackboard_;
    engine::Ref<engine::SceneObject> overriderObject_;
    bool isListening_ = false;
};

} // namespace kestrun
