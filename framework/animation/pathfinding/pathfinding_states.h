#pragma once
// The states that put the path-finding calculators to work for an actor:
//
//   PathfindingCalculatorState  owns a light calculator: each frame feeds it the
//                               move target and speed, and writes the desired
//                               velocity (the raw offset inside 2 units of the
//                               target) and direction; raises its arrival event
//   PathfindingMoveMind         keeps a full calculator's max speed equal to the
//                               move speed (at once on a change) and copies its
//                               steering velocity (zero once it has arrived)

#include <memory>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/animation/pathfinding/pathfinding_calculator.h"
#include "framework/animation/pathfinding/pathfinding_calculator_lite.h"
#include "framework/animation/pathfinding/pathfinding_keys.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class PathfindingCalculatorState : public MonoStateComponent {
public:
    // Inside this many units of the target the desired velocity is the raw offset.
    static constexpr float kRawOffsetDistance = 2.0f;

    PathfindingCalculatorLite& Calculator() { return pathfindingCalculator_; }
    void SetFields(floatCVK* moveSpeed, TransformCVK* moveTransform, Vector3CVK* moveTarget, boolCVK* hasMoveTarget,
                   Vector3CVK* desiredVelocity, Vector3CVK* desiredDirection, SeekerCVK* seeker);
    void SetReachedEvent(EventSignalContainer<>* event) { raisedReachedTargetPoint_ = event; }
    void SetSpeed(float speed) { speed_ = speed; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<PathfindingCalculatorState>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnUpdate();
    void OnTargetReached();
    void Release();

    float speed_ = 10.0f;
    VariableField<floatCVK> moveSpeed_;
    VariableField<TransformCVK> moveTransform_;
    VariableField<Vector3CVK> moveTarget_;
    VariableField<boolCVK> hasMoveTarget_;
    VariableField<Vector3CVK> desiredVelocity_;
    VariableField<Vector3CVK> desiredDirection_;
    VariableField<SeekerCVK> seeker_;
    engine::Ref<EventSignalContainer<>> raisedReachedTargetPoint_;
    PathfindingCalculatorLite pathfindingCalculator_;
    engine::InterfaceRef<IUpdateBehaviour> provider_;
    bool subscribed_ = false;
};

class PathfindingMoveMind : public MonoStateComponent {
public:
    void SetFields(Vector3CVK* calculatedVelocity, floatCVK* moveSpeed, PathfindingCalculator* calculator) {
        calculatedVelocityCVK_ = calculatedVelocity;
        moveSpeedCVK_ = moveSpeed;
        pathfindingCalculator_ = calculator;
    }

    void Update() override;
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<PathfindingMoveMind>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnVariableChanged(float value);
    void Release();

    engine::Ref<Vector3CVK> calculatedVelocityCVK_;
    std::shared_ptr<IVariable<engine::Vector3>> calculatedVelocity_;
    engine::Ref<floatCVK> moveSpeedCVK_;
    std::shared_ptr<IVariable<float>> moveSpeed_;
    engine::Ref<PathfindingCalculator> pathfindingCalculator_;
    bool canUpdate_ = false;
    std::shared_ptr<IVariable<float>> listenedSpeed_;
};

} // namespace kestrun
