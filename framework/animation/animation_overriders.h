/*
 * Declares the classes that seed a blackboard with animation and movement variables. They come in
 * three shapes: wrappers over a create field with a chosen name, macro-made classes with one
 * create field, and hand-written overriders that hold key references beside their values. The
 * hand-written ones push their members to the blackboard in ApplyOverrides, and their Describe
 * registers those same members, so a new member needs a line in both.
 */
#pragma once
// Overriders that install the animation layer's variables when a
// blackboard initialises:
//
//   KinoraComponentVBO (_kinora), KinoraLayerPlayerStateVBO (_playerState)
//                               one create field under its own name
//   KinoraTransitionVBO, ClipTransitionVBO, LinearMixerTransitionVBO,
//   MixerTransition2DVBO        one create field (_field)
//   ClipTransitionVBOList       authored {Key, Value} pairs, set-or-create
//   KinoraPlayDataVBOList       {Key, Setup} pairs: each blackboard gets its
//                               own unpooled play-data instance per key
//   LocomotionActorVBO, Locomotion2DActorVBO, MovementActorVBO
//                               the variables of a moving, animated actor,
//                               zeroed or with their authored values
//
// Set-or-create copies the value into a present variable of the key, or
// adds a new variable of the key holding it.

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/kinora_layer_player_state.h"
#include "framework/animation/kinora_play_data_setup.h"
#include "framework/fields/create_fields/typed_create_overriders.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// Named arrays, because a string literal cannot be a template argument. Being inline, each is one
// object across the whole program, so the base class built from it is the same type wherever this
// header is included.
inline constexpr char kKinoraField[] = "_kinora";
inline constexpr char kPlayerStateField[] = "_playerState";

class KinoraComponentVBO
    : public OwnCreateFieldVBO<VariableCreateField<KinoraComponentCVK, KinoraComponentRef>, kKinoraField> {
public:
    static void Describe(engine::TypeBuilder<KinoraComponentVBO>& t);
};

class KinoraLayerPlayerStateVBO
    : public OwnCreateFieldVBO<VariableCreateField<KinoraLayerPlayerStateCVK, KinoraLayerPlayerStateCVK::ValueT>,
                               kPlayerStateField> {
public:
    static void Describe(engine::TypeBuilder<KinoraLayerPlayerStateVBO>& t);
};

// One row per overrider: the class name, then its key. The list is expanded here to declare the
// classes and again in animation_types.cpp to register them, so a new row covers both.
#define KESTRUN_ANIMATION_SINGULAR_VBOS(X)                  \
    X(KinoraTransitionVBO, KinoraTransitionAssetCVK)        \
    X(ClipTransitionVBO, ClipTransitionCVK)                 \
    X(LinearMixerTransitionVBO, LinearMixerTransitionCVK)   \
    X(MixerTransition2DVBO, MixerTransition2DCVK)

KESTRUN_ANIMATION_SINGULAR_VBOS(KESTRUN_DECLARE_SINGULAR_VBO)

class ClipTransitionVBOList : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;
    // Declaring this override would hide other ApplyOverrides overloads of the base by name; the
    // using line above keeps them callable.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    // Gives out the live list. An edit counts from the next ApplyOverrides on; an apply already
    // running works on its own copy.
    std::vector<ClipTransitionCVK::Field>& Variables() { return variables_; }

    static void Describe(engine::TypeBuilder<ClipTransitionVBOList>& t);

private:
    std::vector<ClipTransitionCVK::Field> variables_;
};

// Setup is the recipe and not the play data itself: the instance is created from it during the
// apply. An entry that lacks its Key or its Setup installs nothing.
struct KinoraPlayDataSetupEntry {
    engine::Ref<KinoraPlayDataCVK> Key;
    engine::Ref<KinoraPlayDataSetup> Setup;

    static void Describe(engine::TypeBuilder<KinoraPlayDataSetupEntry>& t);
};

class KinoraPlayDataVBOList : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    std::vector<KinoraPlayDataSetupEntry>& SetupList() { return setupList_; }

    static void Describe(engine::TypeBuilder<KinoraPlayDataVBOList>& t);

private:
    std::vector<KinoraPlayDataSetupEntry> setupList_;
};

// Only the mixer transition carries an authored value. The parameter and speed have a key alone,
// since they start at 0.
class LocomotionActorVBO : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<LocomotionActorVBO>& t);

private:
    engine::Ref<LinearMixerTransitionCVK> mixerTransitionCVK_;
    LinearMixerTransitionRef mixerTransition_;
    engine::Ref<floatCVK> locomotionAnimParamCVK_;
    engine::Ref<floatCVK> locomotionAnimSpeedCVK_;
};

// Differs from LocomotionActorVBO in its mixer type and in having two parameter keys, one per
// axis.
class Locomotion2DActorVBO : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<Locomotion2DActorVBO>& t);

private:
    engine::Ref<MixerTransition2DCVK> mixerTransition2DCVK_;
    MixerTransition2DRef mixerTransition2D_;
    engine::Ref<floatCVK> locomotionAnimParamXCVK_;
    engine::Ref<floatCVK> locomotionAnimParamYCVK_;
    engine::Ref<floatCVK> locomotionAnimSpeedCVK_;
};

// A key followed by a value member is installed with that value. The three velocity and normal
// keys and the ground flag have no such member and start at zero or false.
class MovementActorVBO : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<MovementActorVBO>& t);

private:
    engine::Ref<Vector3CVK> desiredVelocityCVK_;
    engine::Ref<Vector3CVK> groundNormalCVK_;
    engine::Ref<Vector3CVK> currentPhysicsVelocityCVK_;
    engine::Ref<floatCVK> baseMoveSpeedCVK_;
    // The default of 0 is installed like an authored number: with the key set, it replaces a value
    // already on the blackboard. To leave that value alone, leave the key unset. The same holds
    // for the other floats below.
    float baseMoveSpeed_ = 0.0f;
    engine::Ref<floatCVK> currentMoveSpeedCVK_;
    float currentMoveSpeed_ = 0.0f;
    engine::Ref<floatCVK> maxMoveSpeedCVK_;
    float maxMoveSpeed_ = 0.0f;
    engine::Ref<floatCVK> minMoveSpeedCVK_;
    float minMoveSpeed_ = 0.0f;
    engine::Ref<floatCVK> groundFrictionCVK_;
    float groundFriction_ = 0.0f;
    engine::Ref<floatCVK> airFrictionCVK_;
    float airFriction_ = 0.0f;
    engine::Ref<RigidbodyCVK> mainRigidbodyCVK_;
    engine::Ref<engine::Rigidbody> mainRigidbody_;
    engine::Ref<TransformCVK> moveTransformCVK_;
    engine::Ref<engine::Transform> moveTransform_;
    engine::Ref<boolCVK> isOnGroundCVK_;
};

} // namespace kestrun
