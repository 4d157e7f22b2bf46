/*
 * Makes the animation enums and types known to the type registry in one call, so that content can
 * name them. Enums are given as explicit pairs of name and number, while classes are registered by
 * type alone; those shown with a Describe function list their fields there.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "engine/animation/animation_transition.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/avatar.h"
#include "engine/animation/avatar_mask.h"
#include "engine/animation/ik_solvers.h"
#include "engine/core/types/type_registry.h"

namespace engine {

void RegisterAnimationTypes() {
    RegisterEnum<AnimatorParameterType>({{"Float", 0}, {"Int", 1}, {"Bool", 2}, {"Trigger", 3}});
    RegisterEnum<AnimatorConditionMode>(
        {{"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3}, {"Equals", 4}, {"NotEqual", 5}});
    // The numbers follow the declaration order in animator.h, where the enum has no explicit
    // values. Inserting a value there shifts the ones after it, and this list has to shift with
    // them. FadeMode below is tied to its header in the same way.
    RegisterEnum<AnimatorCullingMode>({{"AlwaysAnimate", 0}, {"CullUpdateTransforms", 1}, {"CullCompletely", 2}});
    // The numbers run from 0 to 23 and then jump to 54 for UpperChest, so a bone's place in this
    // list must not be taken for its value.
    RegisterEnum<HumanBone>({{"Hips", 0},          {"LeftUpperLeg", 1},   {"RightUpperLeg", 2}, {"LeftLowerLeg", 3},
                             {"RightLowerLeg", 4}, {"LeftFoot", 5},       {"RightFoot", 6},     {"Spine", 7},
                             {"Chest", 8},         {"Neck", 9},           {"Head", 10},         {"LeftShoulder", 11},
                             {"RightShoulder", 12}, {"LeftUpperArm", 13}, {"RightUpperArm", 14},
                             {"LeftLowerArm", 15}, {"RightLowerArm", 16}, {"LeftHand", 17},     {"RightHand", 18},
                             {"LeftToes", 19},     {"RightToes", 20},     {"LeftEye", 21},      {"RightEye", 22},
                             {"Jaw", 23},          {"UpperChest", 54}});
    RegisterEnum<FadeMode>({{"FixedSpeed", 0}, {"FromStart", 1}});
    RegisterType<StateBehaviour>();
    RegisterType<AnimatorParameter>();
    RegisterType<AnimatorCondition>();
    RegisterType<AnimatorTransition>();
    RegisterType<AnimatorStateDefinition>();
    RegisterType<AnimatorLayerDefinition>();
    RegisterType<AnimatorController>();
    RegisterType<HumanBoneEntry>();
    RegisterType<Avatar>();
    RegisterType<Animator>();
    RegisterType<AnimationClip>();
    // This type is abstract, since CreateState is pure; it is the base that TransitionAsset holds
    // a pointer to. The kinds that can be created have their own lines below.
    RegisterType<AnimationTransition>();
    RegisterType<ClipTransition>();
    RegisterType<MixerChild>();
    RegisterType<AnimationEventMarker>();
    RegisterType<LinearMixerTransition>();
    RegisterType<MixerChild2D>();
    RegisterType<MixerTransition2D>();
    RegisterType<TransitionAsset>();
    RegisterType<AvatarMask>();
    RegisterType<AnimationPlayer>();
    RegisterIKTypes();
}

} // namespace engine
