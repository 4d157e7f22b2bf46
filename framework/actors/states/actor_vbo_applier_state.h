#pragma once
// The state form of the actor applier: on an actor's enter it writes one
// overrider into the state's blackboard (or, with _toRelation, into the
// blackboard its relation stack leads to) and finishes in the same call.
// Without an overrider, or with no target, nothing is written; the state
// still finishes.

#include "engine/core/objects/object.h"
#include "framework/actors/core/state_components/mono_state_component.h"

namespace kestrun {

class RelationStackDefinition;
class VariableBlackboardOverrider;

class ActorVBOApplierState : public MonoStateComponent {
public:
    void SetOverrider(VariableBlackboardOverrider* vbo);
    void SetRelation(bool toRelation, RelationStackDefinition* relation);

    static void Describe(engine::TypeBuilder<ActorVBOApplierState>& t);

protected:
    void OnActorEnter() override;

private:
    bool toRelation_ = false;
    engine::Ref<RelationStackDefinition> relation_;
    engine::Ref<VariableBlackboardOverrider> vbo_;
};

} // namespace kestrun
