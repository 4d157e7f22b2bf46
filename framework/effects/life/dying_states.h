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

#include "engine/core/object.h"
#include "engine/core/type_builder.h"
#include "framework/actors/core/actor_keys.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/kinora_layer_player_state.h"
#include "framework/effects/life/body_part_keys.h"
#include "framework/fields/relation_variable_field.h"
#include "framework/fields/variable_field.h"
#include "framework/foundation/scene/animation_event_window.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/collection_key_classes.h"
#include "framework/variables/engine_keys.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

class InstantDyingType1 : public MonoStateComponent {
public:
    std::vector<engine::Ref<ActorCVK>> _usedActors;
    engine::Ref<boolCVK> _isBusyDyingCVK;
    engine::Ref<RendererCVK> _rendererCVK;
    engine::Ref<ListRendererCVK> _renderersOptCVK;
    engine::Ref<ListColliderCVK> _allCollidersOptCVK;
    engine::Ref<ColliderCVK> _characterColliderCVK;

    // Switches off what the configured keys find in blackboard.
    void ApplyOperations(IVariableBlackboard* blackboard);

    static void Describe(engine::TypeBuilder<InstantDyingType1>& t);

protected:
    void OnActorEnter() override;
};

class AnimatedDyingType1 : public MonoStateComponent {
public:
    VariableField<boolCVK, bool> _isBusyDying;
    VariableField<RigidbodyCVK> _rigidbody;
    VariableField<ColliderCVK> _controllerCollider;
    RelationVariableField<KinoraLayerPlayerStateCVK> _layerPlayerState;
    RelationVariableField<KinoraPlayDataCVK> _playData;
    RelationVariableField<ListCharacterBodyPartCVK> _characterBodyParts;
    engine::Ref<GenericKey> _deathFinishedEventKey;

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
    VariableField<boolCVK, bool> _shouldDie;
    VariableField<boolCVK, bool> _isBusyReviving;
    VariableField<ColliderCVK> _controllerCollider;
    RelationVariableField<ListRendererCVK> _characterRenderers;
    RelationVariableField<ListCharacterBodyPartCVK> _characterBodyParts;

    static void Describe(engine::TypeBuilder<InstantRevivingType1>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
};

} // namespace kestrun
