#include "framework/animation/animation_types.h"

#include "engine/animation/animation_types.h"
#include "engine/core/types/invokable.h"
#include "engine/core/types/type_registry.h"
#include "framework/actors/registration/actor_types.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/animation_overriders.h"
#include "framework/animation/kinora_layer_player_state.h"
#include "framework/animation/kinora_play_data.h"
#include "framework/animation/kinora_play_data_setup.h"
#include "framework/animation/play_data_states.h"
#include "framework/animation/root_motion_curves.h"

namespace kestrun {

#define KESTRUN_REGISTER_ANIMATION_VBO(Name, ...) ::engine::RegisterType<Name>();

void RegisterAnimationLayerTypes() {
    using engine::RegisterType;
    RegisterActorTypes();
    engine::RegisterAnimationTypes();
    RegisterType<CurveKey>();
    RegisterType<KeyedCurve>();
    RegisterType<CurveVector3>();
    RegisterType<CurveQuaternion>();
    RegisterType<TransitionSetup>();
    RegisterType<EventSetup>();
    RegisterType<KinoraPlayData>();
    RegisterType<MagnitudeEntry>();
    RegisterType<CurveDataEntry>();
    RegisterType<RootMotionCurveData>();
    RegisterType<KinoraPlayDataSetup>();
    RegisterType<KinoraPlayDataPoolEntry>();
    RegisterType<KinoraPlayDataPoolDictionaryInitializer>();
    KESTRUN_ANIMATION_KEYS(KESTRUN_REGISTER_KEY)
    RegisterType<KinoraLayerPlayerStateCVK>();
    RegisterType<LayerSetup>();
    RegisterType<KinoraLayerPlayerState>();
    RegisterType<KinoraLayerSlowMoEffectState>();
    RegisterType<KinoraLayer>();
    RegisterType<BeginPlayDataOnEnterState>();
    RegisterType<BeginDirectionalPlayDataOnEnterState>();
    RegisterType<GenericAnimationPlayerState>();
    RegisterType<StopActorOnAnimationFinishState>();
    RegisterType<StopActorAfterTimerState>();
    RegisterType<PlayAnimationAtStart>();
    RegisterType<KinoraComponentVBO>();
    RegisterType<KinoraLayerPlayerStateVBO>();
    KESTRUN_ANIMATION_SINGULAR_VBOS(KESTRUN_REGISTER_ANIMATION_VBO)
    RegisterType<ClipTransitionVBOList>();
    RegisterType<KinoraPlayDataSetupEntry>();
    RegisterType<KinoraPlayDataVBOList>();
    RegisterType<LocomotionActorVBO>();
    RegisterType<Locomotion2DActorVBO>();
    RegisterType<MovementActorVBO>();
    // The public plays, for authored events.
    engine::RegisterInvokable<BeginPlayDataOnEnterState>("Play", &BeginPlayDataOnEnterState::Play);
    engine::RegisterInvokable<BeginDirectionalPlayDataOnEnterState>("Play",
                                                                    &BeginDirectionalPlayDataOnEnterState::Play);
}

#undef KESTRUN_REGISTER_ANIMATION_VBO

} // namespace kestrun
