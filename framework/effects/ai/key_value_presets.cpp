/*
 * Installs key and value pairs for attackers, attack chains, target detection and weapons. Each
 * ApplyOverrides passes its pairs one by one to InstallKeyValue, which creates a variable from the
 * key, fills it and puts it on the blackboard. The entries are independent, so one that is skipped
 * does not stop those after it. Applying a preset again puts its starting values back.
 */
#include "framework/effects/ai/key_value_presets.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/base_variable_blackboard.h"

// The content name is the member name unchanged, so renaming a member also renames its entry in
// content.
#define PRESET_ENTRY(S, member) .Field<&S::member>(#member, engine::FieldAccess::Private)

namespace kestrun {

namespace {

// A fresh variable of key holding value, set or created into blackboard.
template <class Key, class T>
void InstallKeyValue(BaseVariableBlackboard& blackboard, const engine::Ref<Key>& key, T value,
                     const VariableBlackboardOverrider& preset, const char* field) {
    if (!key) {
        // The message carries the preset's name and the field's name, and the preset goes along as
        // the log's context object.
        engine::Debug::LogError(preset.name() + ": " + field + " has no key; the entry is skipped", &preset);
        return;
    }
    auto variable = key->CreateVariable();
    // A key that yields no variable is skipped without a log entry, unlike a missing key.
    if (variable == nullptr) return;
    variable->SetValue(std::move(value));
    blackboard.SetValueOrCreateNewAndSet(*key, variable);
}

} // namespace

void AttackerActorVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // Both flags start as false whatever the content says; only their keys are authored, so
    // Describe lists no value field for them.
    InstallKeyValue(blackboard, AbleToAttackCVK, false, *this, "AbleToAttackCVK");
    InstallKeyValue(blackboard, IsBusyAttackingCVK, false, *this, "IsBusyAttackingCVK");
    InstallKeyValue(blackboard, AttackableFactionsContainerCVK, AttackableFactionsContainer, *this,
                    "AttackableFactionsContainerCVK");
}

void AttackerActorVBO::Describe(engine::TypeBuilder<AttackerActorVBO>& t) {
    using S = AttackerActorVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, AbleToAttackCVK) PRESET_ENTRY(S, IsBusyAttackingCVK)
        PRESET_ENTRY(S, AttackableFactionsContainerCVK) PRESET_ENTRY(S, AttackableFactionsContainer);
}

void ContinuousAttackActorVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallKeyValue(blackboard, CanReceiveNextAttackCVK, CanReceiveNextAttack, *this, "CanReceiveNextAttackCVK");
    InstallKeyValue(blackboard, NextAttackTriggerCVK, false, *this, "NextAttackTriggerCVK");
    // Moves is a shared list: every blackboard this preset is applied to refers to the same
    // object, and a change made through one shows in the others. CurrentMoveIndex below is a plain
    // int, so each blackboard gets its own.
    InstallKeyValue(blackboard, MovesCVK, Moves, *this, "MovesCVK");
    InstallKeyValue(blackboard, CurrentMoveIndexCVK, CurrentMoveIndex, *this, "CurrentMoveIndexCVK");
    InstallKeyValue(blackboard, AttackDirectionCVK, AttackDirection, *this, "AttackDirectionCVK");
}

void ContinuousAttackActorVBO::Describe(engine::TypeBuilder<ContinuousAttackActorVBO>& t) {
    using S = ContinuousAttackActorVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, NextAttackTriggerCVK) PRESET_ENTRY(S, CanReceiveNextAttackCVK)
        PRESET_ENTRY(S, CanReceiveNextAttack) PRESET_ENTRY(S, MovesCVK) PRESET_ENTRY(S, Moves)
        PRESET_ENTRY(S, CurrentMoveIndexCVK) PRESET_ENTRY(S, CurrentMoveIndex) PRESET_ENTRY(S, AttackDirectionCVK)
        PRESET_ENTRY(S, AttackDirection);
}

void TargetDetectorActorVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallKeyValue(blackboard, ActorDetectorCVK, ActorDetector, *this, "ActorDetectorCVK");
    // The hit entries start from fixed values: a default ActorValue, zero vectors and false. A
    // zero hit point right after install is thus the starting value, not a recorded hit.
    InstallKeyValue(blackboard, DamageHitActorCVK, ActorValue{}, *this, "DamageHitActorCVK");
    InstallKeyValue(blackboard, DamageWorldHitSourceCVK, engine::Vector3::Zero(), *this, "DamageWorldHitSourceCVK");
    InstallKeyValue(blackboard, DamageWorldHitPointCVK, engine::Vector3::Zero(), *this, "DamageWorldHitPointCVK");
    InstallKeyValue(blackboard, IsBeingDamagedCVK, false, *this, "IsBeingDamagedCVK");
}

void TargetDetectorActorVBO::Describe(engine::TypeBuilder<TargetDetectorActorVBO>& t) {
    using S = TargetDetectorActorVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, IsBeingDamagedCVK) PRESET_ENTRY(S, DamageWorldHitPointCVK)
        PRESET_ENTRY(S, DamageWorldHitSourceCVK) PRESET_ENTRY(S, DamageHitActorCVK) PRESET_ENTRY(S, ActorDetectorCVK)
        PRESET_ENTRY(S, ActorDetector);
}

void WeaponVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // The last argument is the content name, not the member name, so a logged error names the
    // field as it is authored.
    InstallKeyValue(blackboard, triggerDetectorListKey_, triggerDetectorList_, *this, "TriggerDetectorListCVK");
    InstallKeyValue(blackboard, WeaponColliderCVK, WeaponCollider, *this, "WeaponColliderCVK");
}

void WeaponVBO::Describe(engine::TypeBuilder<WeaponVBO>& t) {
    using S = WeaponVBO;
    // The two list members are registered by hand because PRESET_ENTRY would publish them as
    // triggerDetectorListKey_ and triggerDetectorList_.
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, WeaponColliderCVK) PRESET_ENTRY(S, WeaponCollider)
        .Field<&S::triggerDetectorListKey_>("TriggerDetectorListCVK", engine::FieldAccess::Private)
        .Field<&S::triggerDetectorList_>("TriggerDetectorList", engine::FieldAccess::Private);
}

} // namespace kestrun
