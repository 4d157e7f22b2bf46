/*
 * Chooses a target actor and publishes it to blackboard fields with a presence flag and a
 * direction. In both states the actor's enter looks up the fields, runs Step once and subscribes
 * it to the update provider, and exit or destroy releases that hook. One state reads its target
 * from a single field, the other searches a list and remembers its choice in selectedActor_.
 * Directions run from the state's own MainTransform to the target's movement transform.
 */
#include "framework/effects/targeting/targeting_states.h"

#include <limits>

#include "engine/core/scene/transform.h"
#include "framework/foundation/extensions/k_vector_calculation_extensions.h"

namespace kestrun {

namespace {

engine::Transform* MovementOf(const ActorValue& value) {
    // The cast gives null for an empty value as well as for an object that is not an IActor, so
    // callers have one case to test.
    auto* actor = dynamic_cast<IActor*>(value.get());
    return actor == nullptr ? nullptr : actor->MovementTransform();
}

} // namespace

// --- ActorDirectionTargeterState

void ActorDirectionTargeterState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    actor_.Get(board);
    targetDirection_.Get(board);
    mainTargetActor_.Get(board);
    hasMainTargetActor_.Get(board);
    // Needs the lookups above, and fills the outputs within the enter instead of leaving old
    // values there until the next update.
    Step();
    hook_.Subscribe(UpdateBehaviour(), Action<>(this, &ActorDirectionTargeterState::Step));
}

void ActorDirectionTargeterState::Step() {
    const ActorValue target = actor_.Value();
    // Depends on the actor alone: a target without a movement transform still counts as present,
    // and only its direction is not written.
    const bool has = target.get() != nullptr;
    hasMainTargetActor_.SetValue(has);
    mainTargetActor_.SetValue(target);
    engine::Transform* own = MainTransform();
    engine::Transform* to = MovementOf(target);
    // With no target the direction keeps its last value, whereas the list state falls back to its
    // own forward.
    if (has && own != nullptr && to != nullptr)
        targetDirection_.SetValue(KVectorCalculationExtensions::DirectionTo(*own, *to));
}

void ActorDirectionTargeterState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void ActorDirectionTargeterState::OnDestroy(bool applicationQuitting) {
    // Covers a destroy with no exit before it; after an exit the hook is already empty and this
    // does nothing.
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ActorDirectionTargeterState::Describe(engine::TypeBuilder<ActorDirectionTargeterState>& t) {
    using S = ActorDirectionTargeterState;
    t.Base<MonoStateComponent>()
        .Field<&S::actor_>("_actor")
        .Field<&S::targetDirection_>("_targetDirection")
        .Field<&S::mainTargetActor_>("_mainTargetActor")
        .Field<&S::hasMainTargetActor_>("_hasMainTargetActor");
}

// --- ActorListDirectionTargeterState

bool ActorListDirectionTargeterState::IsPointInsideCone(engine::Vector3 point, engine::Vector3 coneOrigin,
                                                        engine::Vector3 coneDirection, float maxAngle,
                                                        float maxDistance, float& distance) {
    const engine::Vector3 offset = point - coneOrigin;
    distance = offset.Magnitude();
    // The angle is measured from the axis, so a maxAngle of 30 gives a cone 60 degrees wide.
    // Looking along (0, 0, 1), an offset of (0, 0, 3) has angle 0 and one of (3, 0, 0) has 90 and
    // is outside. A limit of 0, the default of angle_ and maxDistance_, lets nothing in.
    return distance < maxDistance && engine::Vector3::Angle(coneDirection, offset) < maxAngle;
}

void ActorListDirectionTargeterState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    desiredVelocity_.Get(board);
    targetDirection_.Get(board);
    targetList_.Get(board);
    mainTargetActor_.Get(board);
    hasMainTargetActor_.Get(board);
    Step();
    hook_.Subscribe(UpdateBehaviour(), Action<>(this, &ActorListDirectionTargeterState::Step));
}

void ActorListDirectionTargeterState::Step() {
    engine::Transform* own = MainTransform();
    // Infinity lets the first candidate inside the cone win the comparison.
    float best = std::numeric_limits<float>::infinity();
    if (const auto list = targetList_.Value(); list && own != nullptr) {
        const engine::Vector3 origin = own->position();
        // With a desired velocity of zero the direction stops mattering: given an angle_ above 0,
        // distance alone decides.
        const engine::Vector3 axis = engine::Vector3::Normalize(desiredVelocity_.Value());
        for (const ActorValue& candidate : *list) {
            engine::Transform* at = MovementOf(candidate);
            if (at == nullptr) continue;
            float distance = 0.0f;
            // The cone test runs first and fills distance before it is compared. Ties keep the
            // earlier entry: distances 4, 2, 2 select the second.
            if (IsPointInsideCone(at->position(), origin, axis, angle_, maxDistance_, distance) && distance < best) {
                selectedActor_ = candidate;
                best = distance;
            }
        }
    }
    // May be a selection held over from an earlier step, which need not be in the list or inside
    // the cone any more.
    const bool has = selectedActor_.get() != nullptr;
    hasMainTargetActor_.SetValue(has);
    mainTargetActor_.SetValue(selectedActor_);
    // Flag and actor are published even without an own transform; only the direction needs one.
    if (own == nullptr) return;
    engine::Transform* to = MovementOf(selectedActor_);
    targetDirection_.SetValue(has && to != nullptr ? KVectorCalculationExtensions::DirectionTo(*own, *to)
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
        .Field<&S::targetList_>("_targetList")
        .Field<&S::targetDirection_>("_targetDirection")
        .Field<&S::desiredVelocity_>("_desiredVelocity")
        .Field<&S::mainTargetActor_>("_mainTargetActor")
        .Field<&S::hasMainTargetActor_>("_hasMainTargetActor")
        .Field<&S::angle_>("_angle")
        .Field<&S::maxDistance_>("_maxDistance");
}

} // namespace kestrun
