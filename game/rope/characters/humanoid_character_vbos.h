/*
 * Declares three presets on one pattern: private create-fields, accessors that return them by
 * reference, an ApplyOverrides that installs them and a static Describe that names them. The
 * fields are set up through the accessors or the described names, and ApplyOverrides then hands
 * them to the blackboard. The classes derive separately from the overrider base and share no state
 * with one another.
 */
#pragma once
// The presets that install a humanoid character's component variables
// into its blackboard, each field in its order, leaving keys the
// blackboard already holds alone:
//
//   BaseHumanoidCharacterVBO                height, facing definer, animator motion,
//                                           animation component, body parts, layer player,
//                                           rigid body, chest rigid body, skinned mesh
//                                           renderers, controller collider
//   BaseHumanoidCharacterAutomatedExtraVBO  height, layer player, upper-body layer player
//   SimpleTargeterCharacterVBO              main target actor, has-main-target flag

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/body/animator_motion.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/kinora_layer_player_state.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/detection/ownership/character_body_part.h"
#include "framework/effects/life/body_part_keys.h"
#include "framework/fields/create_fields/variable_create_field.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/collections/collection_keys.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/keys/key_class_macros.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

using kestrun::ListCharacterBodyPartCVK;

// Takes the value type from the key class, so a field cannot pair a key with the wrong type. Key
// must have a nested ValueT.
template <class Key>
using CreateFieldOf = kestrun::VariableCreateField<Key, typename Key::ValueT>;

// The preset with the widest set of components. Adding a field takes four edits: the member, its
// accessor, the Install call and the Describe entry.
class BaseHumanoidCharacterVBO : public kestrun::VariableBlackboardOverrider {
public:
    using kestrun::VariableBlackboardOverrider::ApplyOverrides;
    // The using-declaration keeps the base class's overloads of this name visible; this override
    // alone would hide them from callers holding the derived type.
    void ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) override;

    // The accessors return the preset's own field, so callers should bind the result to a
    // reference; a copy taken with plain auto would leave the preset unchanged. They are not
    // const, so a const preset gives no access.
    CreateFieldOf<kestrun::floatCVK>& Height() { return height_; }
    CreateFieldOf<kestrun::TransformCVK>& FacingDefiner() { return _facingDefiner; }
    CreateFieldOf<kestrun::AnimatorMotionCVK>& AnimatorMotion() { return animatorMotion_; }
    CreateFieldOf<kestrun::KinoraComponentCVK>& Kinora() { return kinora_; }
    CreateFieldOf<kestrun::KinoraLayerPlayerStateCVK>& KinoraLayerPlayer() { return _kinoraLayerPlayer; }
    CreateFieldOf<kestrun::RigidbodyCVK>& Rigidbody() { return rigidbody_; }
    // Same key class as Rigidbody(), so the compiler does not notice if the two are swapped. They
    // also need different keys: the body is installed first, and a key already held is left alone.
    CreateFieldOf<kestrun::RigidbodyCVK>& ChestRigidbody() { return _chestRigidbody; }
    CreateFieldOf<kestrun::ListSkinnedMeshRendererCVK>& SkinnedMeshRenderers() { return _skinnedMeshRenderers; }
    CreateFieldOf<ListCharacterBodyPartCVK>& CharacterBodyParts() { return characterBodyParts_; }
    CreateFieldOf<kestrun::ColliderCVK>& ControllerCollider() { return controllerCollider_; }

    static void Describe(engine::TypeBuilder<BaseHumanoidCharacterVBO>& t);

private:
    CreateFieldOf<kestrun::floatCVK> height_;
    CreateFieldOf<kestrun::TransformCVK> _facingDefiner;
    CreateFieldOf<kestrun::AnimatorMotionCVK> animatorMotion_;
    CreateFieldOf<kestrun::KinoraComponentCVK> kinora_;
    CreateFieldOf<kestrun::KinoraLayerPlayerStateCVK> _kinoraLayerPlayer;
    CreateFieldOf<kestrun::RigidbodyCVK> rigidbody_;
    CreateFieldOf<kestrun::RigidbodyCVK> _chestRigidbody;
    CreateFieldOf<kestrun::ListSkinnedMeshRendererCVK> _skinnedMeshRenderers;
    // Declared ninth but installed fifth: the order of the members does not set the order of
    // installation.
    CreateFieldOf<ListCharacterBodyPartCVK> characterBodyParts_;
    CreateFieldOf<kestrun::ColliderCVK> controllerCollider_;
};

// Carries two layer players of the same type, so they too can be swapped without a compile error.
class BaseHumanoidCharacterAutomatedExtraVBO : public kestrun::VariableBlackboardOverrider {
public:
    using kestrun::VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) override;

    CreateFieldOf<kestrun::floatCVK>& Height() { return height_; }
    CreateFieldOf<kestrun::KinoraLayerPlayerStateCVK>& KinoraLayerPlayer() { return _kinoraLayerPlayer; }
    CreateFieldOf<kestrun::KinoraLayerPlayerStateCVK>& UpperBodyLayerPlayer() { return _upperBodyLayerPlayer; }

    static void Describe(engine::TypeBuilder<BaseHumanoidCharacterAutomatedExtraVBO>& t);

private:
    CreateFieldOf<kestrun::floatCVK> height_;
    CreateFieldOf<kestrun::KinoraLayerPlayerStateCVK> _kinoraLayerPlayer;
    CreateFieldOf<kestrun::KinoraLayerPlayerStateCVK> _upperBodyLayerPlayer;
};

// Holds a target and a flag about it as two separate variables.
class SimpleTargeterCharacterVBO : public kestrun::VariableBlackboardOverrider {
public:
    using kestrun::VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) override;

    CreateFieldOf<kestrun::ActorCVK>& MainTargetActor() { return mainTargetActor_; }
    // Nothing in this class derives the flag from the actor; whoever sets one has to keep the
    // other in agreement.
    CreateFieldOf<kestrun::boolCVK>& HasMainTargetActor() { return hasMainTargetActor_; }

    static void Describe(engine::TypeBuilder<SimpleTargeterCharacterVBO>& t);

private:
    CreateFieldOf<kestrun::ActorCVK> mainTargetActor_;
    CreateFieldOf<kestrun::boolCVK> hasMainTargetActor_;
};

// Registers the presets and their key.
void RegisterHumanoidCharacterVBOs();

} // namespace game
