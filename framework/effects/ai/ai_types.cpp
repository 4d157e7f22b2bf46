/*
 * Registers the types of the AI area in three groups, which RegisterAiTypes runs one after
 * another. The perception and character groups begin with a call that registers key classes,
 * before the types that follow them. The groups only make registration calls: they hold no state
 * and return nothing to the caller. A type added to the area needs its header included above and a
 * line in one of the groups.
 */
#include "framework/effects/ai/ai_types.h"

#include "engine/core/types/type_registry.h"
#include "framework/effects/ai/ai_keys.h"
#include "framework/effects/ai/character_entries.h"
#include "framework/effects/ai/character_presets.h"
#include "framework/effects/ai/closest_known_main_state.h"
#include "framework/effects/ai/field_of_view_main_detection_state.h"
#include "framework/effects/ai/forget_process_states.h"
#include "framework/effects/ai/humanoid_body_presets.h"
#include "framework/effects/ai/key_value_presets.h"
#include "framework/effects/ai/know_process_states.h"
#include "framework/effects/ai/mind_conditions.h"
#include "framework/effects/ai/mind_machine.h"
#include "framework/effects/ai/mind_overriders.h"
#include "framework/effects/ai/knowledge_combining_states.h"
#include "framework/effects/ai/movement_noise_state.h"
#include "framework/effects/ai/perception_overriders.h"
#include "framework/effects/ai/steering_states.h"
#include "framework/effects/ai/view_blocked_main_detection_state.h"

namespace kestrun {

namespace {

// The three groups sit in an unnamed namespace, so other source files can reach them only through
// RegisterAiTypes.
void RegisterPerception() {
    using engine::RegisterType;
    // Covers more than keys: FieldOfViewData and the dictionary type are registered in there as
    // well, so they have no line of their own below.
    RegisterAiKeys();
    RegisterType<FieldOfViewMainDetectionState>();
    RegisterType<ViewBlockedMainDetectionState>();
    RegisterType<GenerateMovementNoiseDataState>();
    RegisterType<KnowledgeProcessState>();
    RegisterType<KnowTargetsByListAndDistanceState>();
    RegisterType<KnowTargetsByListAndDistanceAndVectorMagnitudeState>();
    RegisterType<ForgetTargetsByListAndDistanceState>();
    RegisterType<ForgetTargetsByListAndDistanceAndVectorMagnitude>();
    RegisterType<KnowledgeCombiningState>();
    RegisterType<SeeingAndHearingKnowState>();
    RegisterType<HearOnlyKnowState>();
    RegisterType<SeeingAndHearingForgetState>();
    RegisterType<HearingForgetState>();
    RegisterType<SeeingAndHearingForgetAndKnowState>();
    RegisterType<AISeeingAndHearingVBO>();
    RegisterType<AISeeHearVBO>();
}

// This group makes no key registration call. A key class introduced for one of these types has to
// join a list that is already expanded, such as KESTRUN_AI_KEYS, or bring its own call.
void RegisterMind() {
    using engine::RegisterType;
    RegisterType<AIQuestHostilityFearedConditions>();
    RegisterType<DefaultAIQuestHostilityFearedConditions>();
    RegisterType<SimplisticAIQuestHostilityFearedConditions>();
    RegisterType<AIQuestHostilityFearedFSM>();
    RegisterType<ClosestKnownMainState>();
    RegisterType<AIMoveToTargetPointState>();
    RegisterType<AIAttackToTargetPointState>();
    RegisterType<AICharacterInputState>();
    RegisterType<NoMoveMind>();
    RegisterType<AIQuestHostilityFearedDefaultVBO>();
    RegisterType<HostileOnlyBehaviourVBO>();
    RegisterType<HostileOnlyAIVBO>();
    RegisterType<HostileQuestFearedVBO>();
    RegisterType<PlayerOrientedAIVBO>();
}

void RegisterCharacterPresets() {
    using engine::RegisterType;
    // Brings in HumanoidBodyTransformCVK and IKCVK, on which create fields such as IKCreateField
    // are built.
    RegisterCharacterKeys();
    // From here to LivingVBO the lines follow the order of the definitions in
    // character_presets.cpp, which makes a forgotten preset easy to spot.
    RegisterType<AnimatedHumanoidCharacterVBO>();
    RegisterType<SimpleAnimatedCharacterVBO>();
    RegisterType<RenderedCharacterActorVBO>();
    RegisterType<BaseAbilityCharacterControllerVBO>();
    RegisterType<VBAbilityCharacterControllerVBO>();
    RegisterType<AICharacterVBO>();
    RegisterType<AbilityLayerVBO>();
    RegisterType<BaseBodyLayerVBO>();
    RegisterType<ControllerIKPositionVBO>();
    RegisterType<WyvernCharacterAdditionsVBO>();
    RegisterType<SGPlayerMindVBO>();
    RegisterType<StaggerableCharacterVBO>();
    RegisterType<WeaponHoldingCharacterVBO>();
    RegisterType<AttributeVBO>();
    RegisterType<RPGAttributeVBO>();
    RegisterType<LivingVBO>();
    // The presets from here on are not defined in character_presets.cpp, so that file is no guide
    // to this part of the list.
    RegisterType<HumanoidBodyVBO>();
    RegisterType<LiteHumanoidBodyVBO>();
    RegisterType<AttackerActorVBO>();
    RegisterType<ContinuousAttackActorVBO>();
    RegisterType<TargetDetectorActorVBO>();
    RegisterType<WeaponVBO>();
}

} // namespace

void RegisterAiTypes() {
    RegisterPerception();
    RegisterMind();
    RegisterCharacterPresets();
}

} // namespace kestrun
