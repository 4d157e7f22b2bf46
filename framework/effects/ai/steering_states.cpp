/*
 * Steers an AI by writing blackboard variables for facing, move position and ability wishes, which
 * other code can read. Three of the states work alike: on enter they bind their fields and then
 * subscribe an update hook, on each update they recompute their outputs from the current inputs,
 * and on exit or destroy they release the hook. The attack and character input states share
 * WithinAbilityReach to decide whether an ability is wished. NoMoveMind has no hook and writes its
 * one value at enter.
 */
#include "framework/effects/ai/steering_states.h"

#include <algorithm>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "framework/actors/core/lookups/actor_lookups.h"

namespace kestrun {

namespace {

// Works on a copy, so the caller's vector keeps its height. Headings built from flat vectors do
// not tilt up or down when the target stands higher or lower.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

// A zero vector gives LookRotation no heading to turn to, so the follower's current forward stands
// in for it.
engine::Vector3 ForwardOr(engine::Vector3 direction, const engine::Transform& follower) {
    return direction == engine::Vector3::Zero() ? follower.forward() : direction;
}

// Yaw is the turn about the y axis and pitch the turn about the x axis, hence the crossed reads
// from the Euler angles.
void StoreFacingAngles(engine::Quaternion facing, float& yaw, float& pitch) {
    const engine::Vector3 euler = facing.EulerAngles();
    yaw = euler.y;
    pitch = euler.x;
}

} // namespace

// Tells whether the distance is within the reach authored for the ability at this index. With
// reaches {2, 6}, index 1 is true at distance 6 and false at 6.1, while index 2 has no entry and
// gives false. The caller owns the reported list, which remembers the bad indexes already logged.
bool WithinAbilityReach(const std::vector<float>& reaches, int index, float distance, const engine::Component& owner,
                        std::vector<int>& reported) {
    // The sign is tested before the cast, because a negative int would turn into a huge size_t.
    if (index < 0 || static_cast<size_t>(index) >= reaches.size()) {
        // The states call this on every update, so without this check one bad index would log an
        // error each frame.
        if (std::find(reported.begin(), reported.end(), index) == reported.end()) {
            engine::Debug::LogError(owner.name() + ": ability index " + std::to_string(index) +
                                        " has no entry in _abilityUsageDistances (" + std::to_string(reaches.size()) +
                                        " entries); no ability is wished",
                                    &owner);
            reported.push_back(index);
        }
        return false;
    }
    return distance <= reaches[static_cast<size_t>(index)];
}

// --- AIMoveToTargetPointState

void AIMoveToTargetPointState::OnActorEnter() {
    // Every field is bound before the first Value() or SetValue() below, and the hook comes last,
    // so OnUpdate cannot run on unbound fields.
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    for (VarField<Vector3CVK>* field :
         {&worldMoveDirection_, &targetPoint_, &movePosition_, &lookDirection_, &lookDirection2_, &lookPosition_})
        field->Get(board);
    facingDirection_.Get(board);
    // OnUpdate reads this field under the same flag; the two tests have to stay in agreement, or
    // an unbound field would be read.
    if (hasIK_) setLookIKTarget_.Get(board);
    hasMoveTarget_.Get(board);
    usedCharacterFollower_.Get(board);
    // The yaw goes into x and the pitch into y, so these names do not match the axes of the
    // rotation.
    StoreFacingAngles(facingDirection_.Value(), x, y);
    hasMoveTarget_.SetValue(true);
    hook_.Subscribe(UpdateBehaviour(), {this, &AIMoveToTargetPointState::OnUpdate});
}

void AIMoveToTargetPointState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void AIMoveToTargetPointState::OnDestroy(bool applicationQuitting) {
    // A destroy may come without an exit, and the hook points back at this object, so it is
    // released before the base class tears down. After a normal exit this is a second release.
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void AIMoveToTargetPointState::OnUpdate() {
    const engine::Transform* follower = usedCharacterFollower_.Value().get();
    // With no follower the whole frame is skipped, and facing and move position keep their last
    // values.
    if (follower == nullptr) return;
    UpdateFacing(*follower);
    // The point is given in the follower's local space, so it turns with the follower: 8 units
    // ahead and heightOffset_ up. An unrotated, unscaled follower at (1, 0, 2) with an offset of
    // 1.5 puts the target at (1, 1.5, 10).
    if (hasIK_)
        if (engine::Transform* lookTarget = setLookIKTarget_.Value().get())
            lookTarget->SetPosition(follower->TransformPoint({0.0f, heightOffset_, 8.0f}));
    UpdateMovePosition(*follower);
}

void AIMoveToTargetPointState::UpdateFacing(const engine::Transform& follower) {
    // In this mode the heading comes from lookDirection_, with its height kept, and only
    // facingDirection_ is written; the other look and move outputs are left alone.
    if (!lookDirectionIsTargetPointDirection_) {
        facingDirection_.SetValue(
            engine::Quaternion::LookRotation(ForwardOr(lookDirection_.Value(), follower), engine::Vector3::Up()));
        return;
    }
    // Follower at (0, 2, 0) and target at (3, 5, 4): the flat difference is (3, 0, 4), so the
    // direction is (0.6, 0, 0.8). A target straight above or below gives a zero difference, the
    // case the next line handles.
    engine::Vector3 direction = engine::Vector3::Normalize(Flat(targetPoint_.Value()) - Flat(follower.position()));
    direction = ForwardOr(direction, follower);
    facingDirection_.SetValue(engine::Quaternion::LookRotation(direction, engine::Vector3::Up()));
    lookDirection2_.SetValue(direction);
    worldMoveDirection_.SetValue(direction);
    // A point 4 units along the heading and 1.4 above the follower's origin. For the example above
    // that is (2.4, 3.4, 3.2).
    lookPosition_.SetValue(follower.position() + direction * 4.0f + engine::Vector3::Up() * 1.4f);
}

void AIMoveToTargetPointState::UpdateMovePosition(const engine::Transform& follower) {
    const engine::Vector3 target = targetPoint_.Value();
    // Without range keeping the AI heads for the target itself, however near it is.
    if (!shouldKeepRange_) {
        movePosition_.SetValue(target);
        return;
    }
    // Two distances keep the AI from flickering between chasing and standing. With stop 3 and
    // start 5, it chases beyond 5, stands below 3, and from 3 to 5 movePosition_ keeps its last
    // value, so it does not follow a target that moves within that band. On enter inside the band,
    // that is whatever the variable already held.
    const float distance = engine::Vector3::Distance(follower.position(), target);
    if (distance > keepRangeAfterStopStartingDistance_) movePosition_.SetValue(target);
    // Its own position as the goal means standing still. This write comes second, so it wins if
    // both tests pass, as with stop 6, start 5 and a distance of 5.5.
    if (distance < keepRangeWhileChasingStopDistance_) movePosition_.SetValue(follower.position());
}

void AIMoveToTargetPointState::Describe(engine::TypeBuilder<AIMoveToTargetPointState>& t) {
    using engine::FieldAccess;
    using S = AIMoveToTargetPointState;
    // The strings are the names content is bound by, so a renamed member has to keep its string.
    // The hook is runtime state and is not listed.
    t.Base<MonoStateComponent>()
        .Field<&S::lookDirectionIsTargetPointDirection_>("_lookDirectionIsTargetPointDirection", FieldAccess::Private)
        .Field<&S::targetPoint_>("_targetPoint", FieldAccess::Private)
        .Field<&S::movePosition_>("_movePosition", FieldAccess::Private)
        .Field<&S::hasMoveTarget_>("_hasMoveTarget", FieldAccess::Private)
        .Field<&S::lookDirection_>("_lookDirection", FieldAccess::Private)
        .Field<&S::facingDirection_>("_facingDirection", FieldAccess::Private)
        .Field<&S::setLookIKTarget_>("_setLookIKTarget", FieldAccess::Private)
        .Field<&S::usedCharacterFollower_>("_usedCharacterFollower", FieldAccess::Private)
        .Field<&S::lookDirection2_>("_lookDirection2", FieldAccess::Private)
        .Field<&S::worldMoveDirection_>("_worldMoveDirection", FieldAccess::Private)
        .Field<&S::lookPosition_>("_lookPosition", FieldAccess::Private)
        .Field<&S::heightOffset_>("_heightOffset", FieldAccess::Private)
        .Field<&S::hasIK_>("_hasIK", FieldAccess::Private)
        .Field<&S::shouldKeepRange_>("_shouldKeepRange", FieldAccess::Private)
        .Field<&S::keepRangeAfterStopStartingDistance_>("_keepRangeAfterStopStartingDistance", FieldAccess::Private)
        .Field<&S::keepRangeWhileChasingStopDistance_>("_keepRangeWhileChasingStopDistance", FieldAccess::Private)
        .Field<&S::x>("x", FieldAccess::Private)
        .Field<&S::y>("y", FieldAccess::Private);
}

// --- AIAttackToTargetPointState

void AIAttackToTargetPointState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    attackedPosition_.Get(board);
    isDesireUseAbility_.Get(board);
    isBusyUsingAbility_.Get(board);
    currentAbilityIndex_.Get(board);
    moveTransform_.Get(board);
    // Each enter starts with an empty memory, so a bad ability index is logged once per stay in
    // the state.
    reachReported_.clear();
    hook_.Subscribe(UpdateBehaviour(), {this, &AIAttackToTargetPointState::OnUpdate});
}

void AIAttackToTargetPointState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void AIAttackToTargetPointState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void AIAttackToTargetPointState::OnUpdate() {
    const engine::Transform* mover = moveTransform_.Value().get();
    // Without a mover no distance can be measured, and the wish keeps its last value.
    if (mover == nullptr) return;
    // The full distance including height, so an attacked position high above counts as far away
    // even when it is close on the ground.
    const float distance = engine::Vector3::Distance(attackedPosition_.Value(), mover->position());
    isDesireUseAbility_.SetValue(
        WithinAbilityReach(abilityUsageDistances_, currentAbilityIndex_.Value(), distance, *this, reachReported_));
}

void AIAttackToTargetPointState::Describe(engine::TypeBuilder<AIAttackToTargetPointState>& t) {
    using engine::FieldAccess;
    using S = AIAttackToTargetPointState;
    // reachReported_ is left out because it is rebuilt at each enter.
    t.Base<MonoStateComponent>()
        .Field<&S::attackedPosition_>("_attackedPosition", FieldAccess::Private)
        .Field<&S::isDesireUseAbility_>("_isDesireUseAbility", FieldAccess::Private)
        .Field<&S::isBusyUsingAbility_>("_isBusyUsingAbility", FieldAccess::Private)
        .Field<&S::currentAbilityIndex_>("_currentAbilityIndex", FieldAccess::Private)
        .Field<&S::moveTransform_>("_moveTransform", FieldAccess::Private)
        .Field<&S::abilityUsageDistances_>("_abilityUsageDistances", FieldAccess::Private);
}

// --- AICharacterInputState

void AICharacterInputState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    playerActor_.Get(board);
    isPlayerDying_.Get(board);
    isPlayerDead_.Get(board);
    movePosition_.Get(board);
    isDesireUseAbility_.Get(board);
    isBusyUsingAbility_.Get(board);
    currentAbilityIndex_.Get(board);
    hasMoveTarget_.Get(board);
    lookDirection_.Get(board);
    facingDirection_.Get(board);
    setLookIKTarget_.Get(board);
    usedCharacterFollower_.Get(board);
    // Reads facingDirection_, so it has to follow the binding above.
    StoreFacingAngles(facingDirection_.Value(), x, y);
    hasMoveTarget_.SetValue(true);
    reachReported_.clear();
    hook_.Subscribe(UpdateBehaviour(), {this, &AICharacterInputState::OnUpdate});
}

void AICharacterInputState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void AICharacterInputState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void AICharacterInputState::OnUpdate() {
    // The wish is cleared before leaving so that no ability stays wished against a dying or dead
    // player. Facing and move position hold their last values.
    if (isPlayerDying_.Value() || isPlayerDead_.Value()) {
        isDesireUseAbility_.SetValue(false);
        return;
    }
    const ActorValue player = playerActor_.Value();
    const IActor* playerActor = KActorExtension::GetActor(player.get());
    // A missing actor is folded into a null transform, so the single test below covers a missing
    // actor, a missing transform and a missing follower.
    const engine::Transform* playerMove = playerActor != nullptr ? playerActor->MovementTransform() : nullptr;
    const engine::Transform* follower = usedCharacterFollower_.Value().get();
    if (playerMove == nullptr || follower == nullptr) return;
    // Measured from the follower and flattened, so the facing stays level when the player stands
    // higher or lower.
    const engine::Vector3 toPlayer = engine::Vector3::Normalize(Flat(playerMove->position() - follower->position()));
    facingDirection_.SetValue(engine::Quaternion::LookRotation(toPlayer, engine::Vector3::Up()));
    if (engine::Transform* lookTarget = setLookIKTarget_.Value().get())
        lookTarget->SetPosition(follower->TransformPoint({0.0f, heightOffset_, 8.0f}));
    // Unlike the heading, the goal keeps the player's height.
    movePosition_.SetValue(playerMove->position());
    const engine::Transform* ownMove = Actor() != nullptr ? Actor()->MovementTransform() : nullptr;
    // Facing and move position are already written at this point; only the ability wish needs the
    // AI's own movement transform.
    if (ownMove == nullptr) return;
    // Taken between the two movement transforms, not from the follower that gave the heading, and
    // with height included.
    const float distance = engine::Vector3::Distance(playerMove->position(), ownMove->position());
    isDesireUseAbility_.SetValue(
        WithinAbilityReach(abilityUsageDistances_, currentAbilityIndex_.Value(), distance, *this, reachReported_));
}

void AICharacterInputState::Describe(engine::TypeBuilder<AICharacterInputState>& t) {
    using engine::FieldAccess;
    using S = AICharacterInputState;
    // "x" and "y" are bound without the leading underscore the other names carry.
    t.Base<MonoStateComponent>()
        .Field<&S::playerActor_>("_playerActor", FieldAccess::Private)
        .Field<&S::isPlayerDying_>("_isPlayerDying", FieldAccess::Private)
        .Field<&S::isPlayerDead_>("_isPlayerDead", FieldAccess::Private)
        .Field<&S::movePosition_>("_movePosition", FieldAccess::Private)
        .Field<&S::isDesireUseAbility_>("_isDesireUseAbility", FieldAccess::Private)
        .Field<&S::isBusyUsingAbility_>("_isBusyUsingAbility", FieldAccess::Private)
        .Field<&S::currentAbilityIndex_>("_currentAbilityIndex", FieldAccess::Private)
        .Field<&S::hasMoveTarget_>("_hasMoveTarget", FieldAccess::Private)
        .Field<&S::lookDirection_>("_lookDirection", FieldAccess::Private)
        .Field<&S::facingDirection_>("_facingDirection", FieldAccess::Private)
        .Field<&S::setLookIKTarget_>("_setLookIKTarget", FieldAccess::Private)
        .Field<&S::usedCharacterFollower_>("_usedCharacterFollower", FieldAccess::Private)
        .Field<&S::abilityUsageDistances_>("_abilityUsageDistances", FieldAccess::Private)
        .Field<&S::heightOffset_>("_heightOffset", FieldAccess::Private)
        .Field<&S::x>("x", FieldAccess::Private)
        .Field<&S::y>("y", FieldAccess::Private);
}

// --- NoMoveMind

void NoMoveMind::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Resolved anew at each enter; with no key set the pointer is null and the state writes
    // nothing.
    calculatedVelocity_ = calculatedVelocityCVK_ ? calculatedVelocityCVK_->Get(VariableBlackboard()) : nullptr;
    // Written once per enter and not held there: a later write by other code stays in effect.
    if (calculatedVelocity_ != nullptr) calculatedVelocity_->SetValue(engine::Vector3::Zero());
}

void NoMoveMind::Describe(engine::TypeBuilder<NoMoveMind>& t) {
    // Only the key is authored; calculatedVelocity_ is looked up from it at enter.
    t.Base<MonoStateComponent>().Field<&NoMoveMind::calculatedVelocityCVK_>("_calculatedVelocityCVK",
                                                                           engine::FieldAccess::Private);
}

} // namespace kestrun
