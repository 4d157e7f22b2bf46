#pragma once
// The character presets whose entries are a key and, beside it, a value:
// each installs a fresh variable of its key holding that value (or the
// type's default), replacing the value of a variable already there.
// Reference values are shared, not copied. Every key is required: a
// missing one is a content error and that entry is skipped.
//
//   AttackerActorVBO          able to attack, busy attacking (false); the attackable factions
//   ContinuousAttackActorVBO  can receive the next attack; the next-attack trigger (false); the
//                             moves; the current move index; the attack direction
//   TargetDetectorActorVBO    the actor detector; the damage hit actor, source and point, being damaged
//   WeaponVBO                 the trigger detector list; the weapon collider

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/effects/ai/character_entries.h"

namespace kestrun {

class AttackerActorVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<AttackerActorVBO>& t);

private:
    engine::Ref<boolCVK> AbleToAttackCVK;
    engine::Ref<boolCVK> IsBusyAttackingCVK;
    engine::Ref<TagContainerCVK> AttackableFactionsContainerCVK;
    engine::Ref<TagContainer> AttackableFactionsContainer;
};

class ContinuousAttackActorVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<ContinuousAttackActorVBO>& t);

private:
    engine::Ref<boolCVK> NextAttackTriggerCVK;
    engine::Ref<boolCVK> CanReceiveNextAttackCVK;
    bool CanReceiveNextAttack = false;
    engine::Ref<IListSceneObjectCVK> MovesCVK;
    ListOf<SceneObjectRef> Moves = std::make_shared<std::vector<SceneObjectRef>>();
    engine::Ref<intCVK> CurrentMoveIndexCVK;
    int CurrentMoveIndex = 0;
    engine::Ref<Vector3CVK> AttackDirectionCVK;
    engine::Vector3 AttackDirection{};
};

class TargetDetectorActorVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<TargetDetectorActorVBO>& t);

private:
    engine::Ref<boolCVK> IsBeingDamagedCVK;
    engine::Ref<Vector3CVK> DamageWorldHitPointCVK;
    engine::Ref<Vector3CVK> DamageWorldHitSourceCVK;
    engine::Ref<ActorCVK> DamageHitActorCVK;
    engine::Ref<TriggerDetectorListCVK> ActorDetectorCVK;
    engine::Ref<TriggerDetectorList> ActorDetector;
};

class WeaponVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<WeaponVBO>& t);

private:
    engine::Ref<ColliderCVK> WeaponColliderCVK;
    engine::Ref<engine::Collider> WeaponCollider;
    // Authored as TriggerDetectorListCVK and TriggerDetectorList: the members
    // cannot take the names of the types they hold.
    engine::Ref<kestrun::TriggerDetectorListCVK> triggerDetectorListKey_;
    engine::Ref<kestrun::TriggerDetectorList> triggerDetectorList_;
};

} // namespace kestrun
