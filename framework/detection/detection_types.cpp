/*
 * Registers the detection layer's types with the engine in a single call. The actor, physics and
 * UI registrations run first, followed by the layer's own types, grouped roughly by the folders
 * they come from, with the blackboard keys in between. A new detection type needs its own line
 * here, while a new key goes into the lists of detection_keys.h.
 */
#include "framework/detection/detection_types.h"

#include "engine/core/types/type_registry.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"
#include "framework/actors/registration/actor_types.h"
#include "framework/detection/awareness/vesk_awareness_states.h"
#include "framework/detection/awareness/vesk_detection_percentage_against_player.h"
#include "framework/detection/component_states/detection_component_states.h"
#include "framework/detection/detection_keys.h"
#include "framework/detection/evaluators/actor_detector.h"
#include "framework/detection/evaluators/enter_exit_detector_state.h"
#include "framework/detection/evaluators/enter_exit_evaluator.h"
#include "framework/detection/main_states/collision_main_detection_state.h"
#include "framework/detection/main_states/trigger_main_detection_state.h"
#include "framework/detection/main_states/trigger_scene_object_detection_state.h"
#include "framework/detection/main_states/zone_detection_handler_state.h"
#include "framework/detection/ownership/character_body_part.h"
#include "framework/detection/ownership/collider_handler.h"
#include "framework/detection/ownership/collider_owner_pointer.h"
#include "framework/detection/ownership/collision_detectable.h"
#include "framework/detection/queries/detection_component.h"
#include "framework/detection/queries/detection_filters.h"
#include "framework/detection/queries/overlap_sphere_detection.h"
#include "framework/detection/queries/visual_field_of_view.h"
#include "framework/detection/queries/visual_field_of_view_detection.h"
#include "framework/detection/sweeps/frame_detection_factory.h"
#include "framework/detection/sweeps/frame_detection_worker.h"
#include "framework/detection/triggers/collision_detector.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/detection/triggers/trigger_detector_inverse_notifier.h"
#include "framework/detection/triggers/trigger_detector_list.h"
#include "framework/detection/triggers/trigger_detector_list_filter.h"

namespace kestrun {

void RegisterDetectionTypes() {
    using engine::RegisterType;
    // These layers come first because the types below build on them: the component states derive
    // from MonoStateComponent, and the awareness display refers to a CanvasGroup and an Image.
    RegisterActorTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterUiTypes();
    RegisterType<ColliderHandler>();
    RegisterType<ColliderOwnerPointer>();
    RegisterType<CharacterBodyPart>();
    RegisterType<CollisionDetectable>();
    // The trigger detectors, with the base type at the head of its group; the collision detectors
    // follow in the same way.
    RegisterType<BaseTriggerDetector>();
    RegisterType<EventTriggerDetector>();
    RegisterType<TriggerDetector>();
    RegisterType<TriggerDetectorInverse>();
    RegisterType<ParticleTriggerDetector>();
    RegisterType<TriggerDetectorInverseNotifier>();
    RegisterType<BaseCollisionDetector>();
    RegisterType<CollisionDetector>();
    RegisterType<CollisionEventSender>();
    RegisterType<TriggerDetectorListFilter>();
    RegisterType<TriggerDetectorList>();
    // The filters are registered ahead of the detection components.
    RegisterType<ContinuousDetectionFilter>();
    RegisterType<AngleFilterCDF>();
    RegisterType<RayBlockFilterCDF>();
    RegisterType<ColliderTagFilterCDF>();
    RegisterType<MainTagFilterCDF>();
    RegisterType<DetectionComponent>();
    RegisterType<OverlapSphereDetection>();
    RegisterType<VisualFieldOfView>();
    RegisterType<VisualFieldOfViewDetection>();
    // Each sweep shape has two lines, one for the detection and one for its factory further down,
    // so a new shape needs both.
    RegisterType<BoxFrameHitDetection>();
    RegisterType<SphereFrameHitDetection>();
    RegisterType<ConeFrameHitDetection>();
    RegisterType<FrameDetectionFactory>();
    RegisterType<BoxFrameHitDetectionFactory>();
    RegisterType<SphereFrameHitDetectionFactory>();
    RegisterType<ConeFrameHitDetectionFactory>();
    RegisterType<HitDetectionState>();
    // Placed after the detectors and the detection component because the keys hold references to
    // them: BaseTriggerDetector, CollisionDetector, TriggerDetectorList and DetectionComponent are
    // all registered by this point.
    RegisterDetectionKeys();
    RegisterType<AwarenessStateCore>();
    // Only the states are registered; their per-main argument records are plain structs without a
    // Describe and need no line.
    RegisterType<VeskHearDetectionState>();
    RegisterType<VeskSeeingDetectionState>();
    RegisterType<VeskDetectionPercentageAgainstPlayer>();
    RegisterType<EnterExitEvaluator>();
    RegisterType<ANDFilterEEE>();
    RegisterType<ORFilterEEE>();
    RegisterType<MainTagContainerAnyTagEEE>();
    RegisterType<ActorEEE>();
    RegisterType<TagContainerFilterOnActorSceneObjectAEEE>();
    RegisterType<ActorDetector>();
    RegisterType<ActorDetectorState>();
    // DistanceBasedMainDetectionState, registered last, holds a reference to this type.
    RegisterType<TriggerMainDetectionState>();
    RegisterType<ZoneTriggerMainDetectionState>();
    RegisterType<BaseCollisionMainDetectionState>();
    RegisterType<CollisionMainDetectionState>();
    RegisterType<SingularCollisionMainDetectionState>();
    RegisterType<TriggerSceneObjectDetectionState>();
    RegisterType<ZoneDetectionHandlerState>();
    RegisterType<EnterExitDetectorState>();
    // Stands before the two list states, which name it as their base in Describe; keep that order
    // when adding another.
    RegisterType<DetectionComponentStateBase>();
    RegisterType<DetectionComponentState>();
    RegisterType<DetectionComponentSceneObjectState>();
    // Derives directly from MonoStateComponent, so it does not depend on the base registered
    // above.
    RegisterType<DistanceBasedMainDetectionState>();
}

} // namespace kestrun
