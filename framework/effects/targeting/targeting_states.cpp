#include "framework/effects/targeting/targeting_states.h"

#include <limits>

#include "engine/core/transform.h"
#include "framework/effects/model/state_updates.h"
#include "framework/foundation/extensions/k_vector_calculation_extensions.h"

namespace kestrun {

namespace {

engine::Transform* MovementOf(const ActorValue& value) {
    auto* actor = dynamic_cast<IActor*>(value.get());
    return actor == nullptr ? nullptr : actor->MovementTransform();
}

} // namespace

// --- ActorDirectionTargeterState

void ActorDirectionTargeterState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _actor.Get(board);
    _targetDirection.Get(board);
    _mainTargetActor.Get(board);
    _hasMainTargetActor.Get(board);
    Step();
    hook_.Subscribe(StateUpdates(*this), Action<>(this, &ActorDirectionTargeterState::Step));
}

void ActorDirectionTargeterState::Step() {
    const ActorValue target = _actor.Value();
    const bool has = target.get() != nullptr;
    _hasMainTargetActor.SetValue(has);
    _mainTargetActor.SetValue(target);
    engine::Transform* own = MainTransform();
    engine::Transform* to = MovementOf(target);
    if (has && own != nullptr && to != nullptr)
        _targetDirection.SetValue(KVectorCalculationExtensions::DirectionTo(*own, *to));
}

void ActorDirectionTargeterState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void ActorDirectionTargeterState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ActorDirectionTargeterState::Describe(engine::TypeBuilder<ActorDirectionTargeterState>& t) {
    using S = ActorDirectionTargeterState;
    t.Base<MonoStateComponent>()
        .Field<&S::_actor>("_actor")
        .Field<&S::_targetDirection>("_targetDirection")
        .Field<&S::_mainTargetActor>("_mainTargetActor")
        .Field<&S::_hasMainTargetActor>("_hasMainTargetActor");
}

// --- ActorListDirectionTargeterState

bool ActorListDirectionTargeterState::IsPointInsideCone(engine::Vector3 point, engine::Vector3 coneOrigin,
                                                        engine::Vector3 coneDirection, float maxAngle,
                                                        float maxDistance, float& distance) {
    const engine::Vector3 offset = point - coneOrigin;
    distance = offset.Magnitude();
    return distance < maxDistance && engine::Vector3::Angle(coneDirection, offset) < maxAngle;
}

void ActorListDirectionTargeterState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _desiredVelocity.Get(board);
    _targetDirection.Get(board);
    _targetList.Get(board);
    _mainTargetActor.Get(board);
    _hasMainTargetActor.Get(board);
    Step();
    hook_.Subscribe(StateUpdates(*this), Action<>(this, &ActorListDirectionTargeterState::Step));
}

void ActorListDirectionTargeterState::Step() {
    engine::Transform* own = MainTransform();
    float best = std::numeric_limits<float>::infinity();
    if (const auto list = _targetList.Value(); list && own != nullptr) {
        const engine::Vector3 origin = own->position();
        const engine::Vector3 axis = engine::Vector3::Normalize(_desiredVelocity.Value());
        for (const ActorValue& candidate : *list) {
            engine::Transform* at = MovementOf(candidate);
            if (at == nullptr) continue;
            float distance = 0.0f;
            if (IsPointInsideCone(at->position(), origin, axis, _angle, _maxDistance, distance) && distance < best) {
                _selectedActor = candidate;
                best = distance;
            }
        }
    }
    const bool has = _selectedActor.get() != nullptr;
    _hasMainTargetActor.SetValue(has);
    _mainTargetActor.SetValue(_selectedActor);
    if (own == nullptr) return;
    engine::Transform* to = MovementOf(_selectedActor);
    _targetDirection.SetValue(has && to != nullptr ? KVectorCalculationExtensions::DirectionTo(*own, *to)
                                                   : own->forward());
}

void ActorListDirectionTargeterState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void ActorListDirectionTargeterState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ActorListDirectionTargeterState::Describe(engine::TypeBuilder<ActorListDirectionTargeterState>& t) {
    using S = ActorListDirectionTargeterState;
    t.Base<MonoStateComponent>()
        .Field<&S::_targetList>("_targetList")
        .Field<&S::_targetDirection>("_targetDirection")
        .Field<&S::_desiredVelocity>("_desiredVelocity")
        .Field<&S::_mainTargetActor>("_mainTargetActor")
        .Field<&S::_hasMainTargetActor>("_hasMainTargetActor")
        .Field<&S::_angle>("_angle")
        .Field<&S::_maxDistance>("_maxDistance");
}

} // namespace kestrun
