#include "framework/effects/ai/steering_states.h"

#include <string>

#include "engine/core/debug.h"
#include "framework/actors/core/actor_lookups.h"
#include "framework/effects/model/state_updates.h"

namespace kestrun {

namespace {

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

engine::Vector3 ForwardOr(engine::Vector3 direction, const engine::Transform& follower) {
    return direction == engine::Vector3::Zero() ? follower.forward() : direction;
}

void StoreFacingAngles(engine::Quaternion facing, float& yaw, float& pitch) {
    const engine::Vector3 euler = facing.EulerAngles();
    yaw = euler.y;
    pitch = euler.x;
}

} // namespace

bool WithinAbilityReach(const std::vector<float>& reaches, int index, float distance, const engine::Component& owner,
                        bool& reported) {
    if (index < 0 || static_cast<size_t>(index) >= reaches.size()) {
        if (!reported)
            engine::Debug::LogError(owner.name() + ": ability index " + std::to_string(index) +
                                        " has no entry in _abilityUsageDistances (" + std::to_string(reaches.size()) +
                                        " entries); no ability is wished",
                                    &owner);
        reported = true;
        return false;
    }
    return distance <= reaches[static_cast<size_t>(index)];
}

// --- AIMoveToTargetPointState

void AIMoveToTargetPointState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    for (VarField<Vector3CVK>* field :
         {&_worldMoveDirection, &_targetPoint, &_movePosition, &_lookDirection, &_lookDirection2, &_lookPosition})
        field->Get(board);
    _facingDirection.Get(board);
    if (_hasIK) _setLookIKTarget.Get(board);
    _hasMoveTarget.Get(board);
    _usedCharacterFollower.Get(board);
    StoreFacingAngles(_facingDirection.Value(), x, y);
    _hasMoveTarget.SetValue(true);
    hook_.Subscribe(StateUpdates(*this), {this, &AIMoveToTargetPointState::OnUpdate});
}

void AIMoveToTargetPointState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void AIMoveToTargetPointState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void AIMoveToTargetPointState::OnUpdate() {
    const engine::Transform* follower = _usedCharacterFollower.Value().get();
    if (follower == nullptr) return;
    UpdateFacing(*follower);
    if (_hasIK)
        if (engine::Transform* lookTarget = _setLookIKTarget.Value().get())
            lookTarget->SetPosition(follower->TransformPoint({0.0f, _heightOffset, 8.0f}));
    UpdateMovePosition(*follower);
}

void AIMoveToTargetPointState::UpdateFacing(const engine::Transform& follower) {
    if (!_lookDirectionIsTargetPointDirection) {
        _facingDirection.SetValue(
            engine::Quaternion::LookRotation(ForwardOr(_lookDirection.Value(), follower), engine::Vector3::Up()));
        return;
    }
    engine::Vector3 direction = engine::Vector3::Normalize(Flat(_targetPoint.Value()) - Flat(follower.position()));
    direction = ForwardOr(direction, follower);
    _facingDirection.SetValue(engine::Quaternion::LookRotation(direction, engine::Vector3::Up()));
    _lookDirection2.SetValue(direction);
    _worldMoveDirection.SetValue(direction);
    _lookPosition.SetValue(follower.position() + direction * 4.0f + engine::Vector3::Up() * 1.4f);
}

void AIMoveToTargetPointState::UpdateMovePosition(const engine::Transform& follower) {
    const engine::Vector3 target = _targetPoint.Value();
    if (!_shouldKeepRange) {
        _movePosition.SetValue(target);
        return;
    }
    const float distance = engine::Vector3::Distance(follower.position(), target);
    if (distance > _keepRangeAfterStopStartingDistance) _movePosition.SetValue(target);
    if (distance < _keepRangeWhileChasingStopDistance) _movePosition.SetValue(follower.position());
}

void AIMoveToTargetPointState::Describe(engine::TypeBuilder<AIMoveToTargetPointState>& t) {
    using engine::FieldAccess;
    using S = AIMoveToTargetPointState;
    t.Base<MonoStateComponent>()
        .Field<&S::_lookDirectionIsTargetPointDirection>("_lookDirectionIsTargetPointDirection", FieldAccess::Private)
        .Field<&S::_targetPoint>("_targetPoint", FieldAccess::Private)
        .Field<&S::_movePosition>("_movePosition", FieldAccess::Private)
        .Field<&S::_hasMoveTarget>("_hasMoveTarget", FieldAccess::Private)
        .Field<&S::_lookDirection>("_lookDirection", FieldAccess::Private)
        .Field<&S::_facingDirection>("_facingDirection", FieldAccess::Private)
        .Field<&S::_setLookIKTarget>("_setLookIKTarget", FieldAccess::Private)
        .Field<&S::_usedCharacterFollower>("_usedCharacterFollower", FieldAccess::Private)
        .Field<&S::_lookDirection2>("_lookDirection2", FieldAccess::Private)
        .Field<&S::_worldMoveDirection>("_worldMoveDirection", FieldAccess::Private)
        .Field<&S::_lookPosition>("_lookPosition", FieldAccess::Private)
        .Field<&S::_heightOffset>("_heightOffset", FieldAccess::Private)
        .Field<&S::_hasIK>("_hasIK", FieldAccess::Private)
        .Field<&S::_shouldKeepRange>("_shouldKeepRange", FieldAccess::Private)
        .Field<&S::_keepRangeAfterStopStartingDistance>("_keepRangeAfterStopStartingDistance", FieldAccess::Private)
        .Field<&S::_keepRangeWhileChasingStopDistance>("_keepRangeWhileChasingStopDistance", FieldAccess::Private)
        .Field<&S::x>("x", FieldAccess::Private)
        .Field<&S::y>("y", FieldAccess::Private);
}

// --- AIAttackToTargetPointState

void AIAttackToTargetPointState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _attackedPosition.Get(board);
    _isDesireUseAbility.Get(board);
    _isBusyUsingAbility.Get(board);
    _currentAbilityIndex.Get(board);
    _moveTransform.Get(board);
    reachReported_ = false;
    hook_.Subscribe(StateUpdates(*this), {this, &AIAttackToTargetPointState::OnUpdate});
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
    const engine::Transform* mover = _moveTransform.Value().get();
    if (mover == nullptr) return;
    const float distance = engine::Vector3::Distance(_attackedPosition.Value(), mover->position());
    _isDesireUseAbility.SetValue(
        WithinAbilityReach(_abilityUsageDistances, _currentAbilityIndex.Value(), distance, *this, reachReported_));
}

void AIAttackToTargetPointState::Describe(engine::TypeBuilder<AIAttackToTargetPointState>& t) {
    using engine::FieldAccess;
    using S = AIAttackToTargetPointState;
    t.Base<MonoStateComponent>()
        .Field<&S::_attackedPosition>("_attackedPosition", FieldAccess::Private)
        .Field<&S::_isDesireUseAbility>("_isDesireUseAbility", FieldAccess::Private)
        .Field<&S::_isBusyUsingAbility>("_isBusyUsingAbility", FieldAccess::Private)
        .Field<&S::_currentAbilityIndex>("_currentAbilityIndex", FieldAccess::Private)
        .Field<&S::_moveTransform>("_moveTransform", FieldAccess::Private)
        .Field<&S::_abilityUsageDistances>("_abilityUsageDistances", FieldAccess::Private);
}

// --- AICharacterInputState

void AICharacterInputState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _playerActor.Get(board);
    _isPlayerDying.Get(board);
    _isPlayerDead.Get(board);
    _movePosition.Get(board);
    _isDesireUseAbility.Get(board);
    _isBusyUsingAbility.Get(board);
    _currentAbilityIndex.Get(board);
    _hasMoveTarget.Get(board);
    _lookDirection.Get(board);
    _facingDirection.Get(board);
    _setLookIKTarget.Get(board);
    _usedCharacterFollower.Get(board);
    StoreFacingAngles(_facingDirection.Value(), x, y);
    _hasMoveTarget.SetValue(true);
    reachReported_ = false;
    hook_.Subscribe(StateUpdates(*this), {this, &AICharacterInputState::OnUpdate});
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
    if (_isPlayerDying.Value() || _isPlayerDead.Value()) {
        _isDesireUseAbility.SetValue(false);
        return;
    }
    const ActorValue player = _playerActor.Value();
    const IActor* playerActor = KActorExtension::GetActor(player.get());
    const engine::Transform* playerMove = playerActor != nullptr ? playerActor->MovementTransform() : nullptr;
    const engine::Transform* follower = _usedCharacterFollower.Value().get();
    if (playerMove == nullptr || follower == nullptr) return;
    const engine::Vector3 toPlayer = engine::Vector3::Normalize(Flat(playerMove->position() - follower->position()));
    _facingDirection.SetValue(engine::Quaternion::LookRotation(toPlayer, engine::Vector3::Up()));
    if (engine::Transform* lookTarget = _setLookIKTarget.Value().get())
        lookTarget->SetPosition(follower->TransformPoint({0.0f, _heightOffset, 8.0f}));
    _movePosition.SetValue(playerMove->position());
    const engine::Transform* ownMove = Actor() != nullptr ? Actor()->MovementTransform() : nullptr;
    if (ownMove == nullptr) return;
    const float distance = engine::Vector3::Distance(playerMove->position(), ownMove->position());
    _isDesireUseAbility.SetValue(
        WithinAbilityReach(_abilityUsageDistances, _currentAbilityIndex.Value(), distance, *this, reachReported_));
}

void AICharacterInputState::Describe(engine::TypeBuilder<AICharacterInputState>& t) {
    using engine::FieldAccess;
    using S = AICharacterInputState;
    t.Base<MonoStateComponent>()
        .Field<&S::_playerActor>("_playerActor", FieldAccess::Private)
        .Field<&S::_isPlayerDying>("_isPlayerDying", FieldAccess::Private)
        .Field<&S::_isPlayerDead>("_isPlayerDead", FieldAccess::Private)
        .Field<&S::_movePosition>("_movePosition", FieldAccess::Private)
        .Field<&S::_isDesireUseAbility>("_isDesireUseAbility", FieldAccess::Private)
        .Field<&S::_isBusyUsingAbility>("_isBusyUsingAbility", FieldAccess::Private)
        .Field<&S::_currentAbilityIndex>("_currentAbilityIndex", FieldAccess::Private)
        .Field<&S::_hasMoveTarget>("_hasMoveTarget", FieldAccess::Private)
        .Field<&S::_lookDirection>("_lookDirection", FieldAccess::Private)
        .Field<&S::_facingDirection>("_facingDirection", FieldAccess::Private)
        .Field<&S::_setLookIKTarget>("_setLookIKTarget", FieldAccess::Private)
        .Field<&S::_usedCharacterFollower>("_usedCharacterFollower", FieldAccess::Private)
        .Field<&S::_abilityUsageDistances>("_abilityUsageDistances", FieldAccess::Private)
        .Field<&S::_heightOffset>("_heightOffset", FieldAccess::Private)
        .Field<&S::x>("x", FieldAccess::Private)
        .Field<&S::y>("y", FieldAccess::Private);
}

// --- NoMoveMind

void NoMoveMind::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _calculatedVelocity = _calculatedVelocityCVK ? _calculatedVelocityCVK->Get(VariableBlackboard()) : nullptr;
    if (_calculatedVelocity != nullptr) _calculatedVelocity->SetValue(engine::Vector3::Zero());
}

void NoMoveMind::Describe(engine::TypeBuilder<NoMoveMind>& t) {
    t.Base<MonoStateComponent>().Field<&NoMoveMind::_calculatedVelocityCVK>("_calculatedVelocityCVK",
                                                                           engine::FieldAccess::Private);
}

} // namespace kestrun
