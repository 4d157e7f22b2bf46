/*
 * Puts the types of the interaction kit into the engine's type registry through one call. The
 * function holds no state of its own and works as a plain ordered list, with the engine types the
 * kit relies on at its head and the concrete reactions at its end.
 */
#include "studio/interaction/interaction_types.h"

#include "engine/core/types/type_registry.h"
#include "engine/haptics/haptics_types.h"
#include "engine/tween/tween_types.h"
#include "studio/interaction/clone_responses.h"
#include "studio/interaction/collector.h"
#include "studio/interaction/collector_manager.h"
#include "studio/interaction/contact_responses.h"
#include "studio/interaction/interaction_controller.h"
#include "studio/interaction/interaction_response.h"
#include "studio/interaction/motion_responses.h"
#include "studio/interaction/physics_interaction_filter.h"
#include "studio/interaction/pool_responses.h"

namespace velmor {

void RegisterInteractionTypes() {
    using engine::RegisterType;
    // Haptics and tweens come first because reactions further down build on those engine modules,
    // as T_BlackHole does with its ease field.
    engine::RegisterHapticsTypes();
    engine::RegisterTweenTypes();
    RegisterType<PhysicsInteractionGroup>();
    // Shown bases go in ahead of what derives from them: this filter before the two controllers,
    // and BaseTriggerResponse before T_Force and its siblings. Keep that order when adding a type.
    RegisterType<PhysicsInteractionFilter>();
    RegisterType<ITimedDestroyable>();
    RegisterType<CollectorBase>();
    RegisterType<TriggerCollector>();
    RegisterType<CollisionCollector>();
    RegisterType<TriggerEnterCollector>();
    RegisterType<TriggerStayCollector>();
    RegisterType<TriggerExitCollector>();
    RegisterType<CollisionEnterCollector>();
    RegisterType<CollisionStayCollector>();
    RegisterType<CollisionExitCollector>();
    RegisterType<CollectorManager>();
    RegisterType<TriggerController>();
    RegisterType<CollisionController>();
    RegisterType<BaseTriggerResponse>();
    RegisterType<BaseCollisionResponse>();
    RegisterType<T_Destroy>();
    RegisterType<C_Destroy>();
    RegisterType<T_GameEvent>();
    RegisterType<C_GameEvent>();
    RegisterType<T_EngineEvent>();
    RegisterType<C_EngineEvent>();
    RegisterType<T_Force>();
    RegisterType<T_SlowDown>();
    RegisterType<T_SetPosition>();
    RegisterType<T_Vibrate>();
    RegisterType<T_BackToPool>();
    RegisterType<T_BlackHole>();
    RegisterType<T_Clone>();
    RegisterType<EncapsulatedCloneBase>();
    RegisterType<T_EncapsluatedClone>();
    RegisterType<T_OrderedEncapsluatedClone>();
}

} // namespace velmor
