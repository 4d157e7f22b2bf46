#pragma once
// Switching a body off and on again.
//
//   InstantDyingType1    at enter: renderers and colliders off (also those of the
//                        used actors); busy-dying true and false within the call
//   AnimatedDyingType1   busy-dying while the death plays; the start of a window of
//                        _deathFinishedEventKey ends it (no such window: never)
//   InstantRevivingType1 renderers, body-part colliders and controller collider on
//
// A collider that carries a collider handler is switched off through the
// handler, with all the handler's colliders.

#include <memory>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/kinora_layer_player_state.h"
#include "framework/effects/life/body_part_keys.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/scene/animation_event_window.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class InstantDyingType1 : public MonoStateComponent {
public:
    std::vector<engine::Ref<ActorCVK>> usedActors_;
    engine::Ref<boolCVK> isBusyDyingCVK_;
    engine::Ref<RendererCVK> rendererCVK_;
    engine::Ref<ListRendererCVK> renderersOptCVK_;
    engine::Ref<ListColliderCVK> allCollidersOptCVK_;
    engine::Ref<ColliderCVK> characterColliderCVK_;

    // Switches off what the configured keys find in blackboard.
    void ApplyOperations(IVariableBlackboard* blackboard);

    static void Describe(engine::TypeBuilder<InstantDyingType1>& t);

protected:
    void OnActorEnter() override;
};

class AnimatedDyingType1 : public MonoStateComponent {
public:
    VariableField<boolCVK, bool> isBusyDying_;
    VariableField<RigidbodyCVK> rigidbody_;
    VariableField<ColliderCVK> controllerCollider_;
    RelationVariableField<KinoraLayerPlayerStateCVK> layerPlayerState_;
    RelationVariableField<KinoraPlayDataCVK> playData_;
    RelationVariableField<ListCharacterBodyPartCVK> characterBodyParts_;
    engine::Ref<GenericKey> deathFinishedEventKey_;

    void OnDeathFinished(AnimationEventWindow* window);

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<AnimatedDyingType1>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Release();

    KinoraPlayDataRef registered_;
};

class InstantRevivingType1 : public MonoStateComponent {
public:
    VariableField<boolCVK, bool> shouldDie_;
    VariableField<boolCVK, bool> isBusyReviving_;
    VariableField<ColliderCVK> controllerCollider_;
    RelationVariableField<ListRendererCVK> characterRenderers_;
    RelationVariableField<ListCharacterBodyPartCVK> characterBodyParts_;

    static void Describe(engine::TypeBuilder<InstantRevivingType1>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
};

} // namespace kestrun
