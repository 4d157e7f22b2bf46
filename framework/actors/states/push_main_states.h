#pragma once
// States that publish a main into a global blackboard when an actor enters
// them: the state's own main, or the owner of the relation object the actor
// links under a relation key. Exit does nothing; a main that is no actor
// pushes nothing. A missing key, blackboard or relation is logged and
// nothing is written.
//
//   _bbKey             the global blackboard written to
//   _mainBehaviourCVK  the variable (created when the blackboard lacks it)

#include "engine/core/objects/object.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/variables/key_families/framework_keys_fwd.h"

namespace kestrun {

class BlackboardKey;

class PushMainToGlobalBlackboardState : public MonoStateComponent {
public:
    void SetTarget(IMainBehaviourCVK* key, BlackboardKey* blackboard);

    static void Describe(engine::TypeBuilder<PushMainToGlobalBlackboardState>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Ref<IMainBehaviourCVK> mainBehaviourCVK_;
    engine::Ref<BlackboardKey> bbKey_;
};

class PushRelativeToGlobalBlackboardState : public MonoStateComponent {
public:
    void SetRelationKey(RelationKey* key) { relationKey_ = key; }
    void SetTarget(IMainBehaviourCVK* key, BlackboardKey* blackboard);

    static void Describe(engine::TypeBuilder<PushRelativeToGlobalBlackboardState>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Ref<RelationKey> relationKey_;
    engine::Ref<IMainBehaviourCVK> mainBehaviourCVK_;
    engine::Ref<BlackboardKey> bbKey_;
};

} // namespace kestrun
