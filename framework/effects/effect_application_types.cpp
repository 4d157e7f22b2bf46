/*
 * Enters the effect side of combat into the engine's type registry: the model, the effects, the
 * appliers and the hit detection states. One public function drives it, first calling the
 * detection and model registrations made elsewhere, then the two local helpers. The helpers return
 * nothing and keep no state, so their result is what they leave in the registry and the variable
 * class table. Two detection types get their descriptions from functions defined here.
 */
#include "framework/effects/effect_application_types.h"

#include "engine/core/types/type_registry.h"
#include "framework/blackboards/core/variable_class_table.h"
#include "framework/detection/detection_types.h"
#include "framework/detection/queries/raycast_detector.h"
#include "framework/detection/sweeps/detection_runner.h"
#include "framework/effects/appliers/effect_appliers.h"
#include "framework/effects/appliers/float_operation_appliers.h"
#include "framework/effects/hit_detection/raycast_detector_state.h"
#include "framework/effects/hit_detection/sweep_hit_states.h"
#include "framework/effects/model/effect_apply_handler.h"
#include "framework/effects/model/effect_finish_tracking_state.h"
#include "framework/effects/value_effects/float_effects.h"
#include "framework/effects/value_effects/force_effects.h"
#include "framework/effects/value_effects/signal_effects.h"
#include "framework/effects/value_effects/transfer_states.h"

namespace kestrun {

namespace {

// The calls name only the type and pass neither a name nor a describing function, unlike the two
// detector registrations further down.
void RegisterEffects() {
    using engine::RegisterType;
    RegisterType<EffectApplyHandler>();
    RegisterType<EffectFinishTrackingState>();
    RegisterType<InstantItemAttributeAbilityFloatEffectState>();
    RegisterType<InstantFloatEffectState>();
    RegisterType<LingeringFloatAdditionEffect>();
    RegisterType<ExplosionForceEffectState>();
    RegisterType<PositionalExplosionForceEffectState>();
    RegisterType<DirectionalActorBasedForceEffectState>();
    RegisterType<PositionalSpawnEffectState>();
    RegisterType<EventSignalInstantEffect>();
    RegisterType<InteractionEventSignalInstantEffect>();
    RegisterType<InteractionEventHandlerState>();
    RegisterType<TransferFloatVariable>();
    RegisterType<TriggerFloatModifyState>();
    RegisterType<EnemyOverchargeRequirementState>();
}

// Authored parts of the hit states that the detection layer does not
// describe: a runner holds nothing authored (content lists one per sweep),
// a ray detector its layer mask.
void DescribeDetectionRunner(engine::TypeBuilder<DetectionRunner>& t) { t.ValueType(); }
// RayMask is the one field this description exposes, so a detector member added later stays out of
// content until it gets a Field entry here.
void DescribeRaycastDetector(engine::TypeBuilder<RaycastDetector>& t) {
    t.ValueType().Field<&RaycastDetector::RayMask>("RayMask");
}

void RegisterAppliersAndHitDetection() {
    using engine::RegisterType;
    // Name and describing function are passed explicitly because the description is a free
    // function in this file.
    RegisterType<DetectionRunner>("DetectionRunner", &DescribeDetectionRunner);
    RegisterType<RaycastDetector>("RaycastDetector", &DescribeRaycastDetector);
    RegisterType<ListHitDetectionStateCVK>();
    // This entry goes to the variable class table, not the type registry. It is keyed by the
    // list's value type, while the line above registers the key class.
    VariableClassTable::Register<ListOf<engine::Ref<HitDetectionState>>>();
    RegisterType<ApplyEffectStateOnPointHit>();
    RegisterType<ApplyEffectsOnDetectorListHitState>();
    RegisterType<MainCollisionApplierBase>();
    RegisterType<ApplyEffectsOnMainCollisionDetectorHitState>();
    RegisterType<ApplySelfEffectsOnTriggerEnterState>();
    RegisterType<OnTriggerDetectorEnterApplyEffect>();
    RegisterType<ApplyEffectsOnEffectEventState>();
    RegisterType<ApplyFloatEffectsOnBoolValueState>();
    RegisterType<ApplyFloatEffectsToOther>();
    RegisterType<CollisionValueStateBase>();
    RegisterType<OnCollisionEnterAddFloatValue>();
    RegisterType<OnCollisionEnterSetBoolValueState>();
    RegisterType<FrameDetectionWorker>();
    RegisterType<HitRelayState>();
    RegisterType<ActivationContinuousHitDetectionState>();
    RegisterType<AnimationContinuousHitDetectionState>();
    RegisterType<AnimationPointBasedAttackDetectionState>();
    RegisterType<RaycastDetectorState>();
}

} // namespace

// RegisterEffectsLayerTypes calls this after the variable, animation, event and toolbox types and
// before abilities, AI and combat.
void RegisterEffectApplicationTypes() {
    // The detectors, sweeps and evaluators the appliers and hit states hold.
    RegisterDetectionTypes();
    RegisterEffectModelTypes();
    RegisterEffects();
    RegisterAppliersAndHitDetection();
}

} // namespace kestrun
