/*
 * Registers the engine's animation and audio types first, then the two enums and the classes of
 * this kit that use them.
 */
#include "studio/animation_audio/animation_audio_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/core/types/type_registry.h"
#include "studio/animation_audio/animator_float_parameter_syncer.h"
#include "studio/animation_audio/animator_parameters.h"
#include "studio/animation_audio/audio_manager.h"
#include "studio/animation_audio/event_animator.h"
#include "studio/animation_audio/play_audio.h"

namespace velmor {

void RegisterAnimationAndAudioTypes() {
    engine::RegisterAnimationTypes();
    engine::RegisterAudioTypes();
    using engine::RegisterType;
    // The numbers repeat those of the C++ enum and must stay in step with it; SetParameterAnimator
    // also uses them as table indices.
    engine::RegisterEnum<UpdateTime>({{"OnStateEnter", 0}, {"OnStateUpdate", 1}, {"OnStateExit", 2}}, "UpdateTime");
    // Registered under a name that differs from the C++ one; the values have gaps, so they cannot
    // be derived from list order.
    engine::RegisterEnum<AnimatorParameterKind>({{"Float", 1}, {"Int", 3}, {"Bool", 4}, {"Trigger", 9}},
                                                "AnimatorControllerParameterType");
    RegisterType<SetParameter>();
    RegisterType<ParameterToSet>();
    RegisterType<SetParameterAnimator>();
    RegisterType<EventAnimator>();
    RegisterType<AnimatorFloatParameterSyncer>();
    RegisterType<PlayAudio::Clip>("PlayAudio.Clip");
    RegisterType<PlayAudio>();
    RegisterType<AudioC>();
    RegisterType<AudioManager>();
}

} // namespace velmor
