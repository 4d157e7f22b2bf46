/*
 * Makes the pool, group, process and data-asset types known to the engine's type registry, and
 * clears the pools' main keeper instance. The two functions are independent: a reset drops the
 * instance and leaves the registered types alone. Registration is one flat list of calls without
 * conditions, so a new type that content should be able to name needs its own line in it.
 */
#include "framework/foundation/pools/pool_types.h"

#include "engine/core/types/type_registry.h"
#include "framework/foundation/pools/default_pool_provider.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/pools/injectable_scriptable_object.h"
#include "framework/foundation/pools/iterated_process.h"
#include "framework/foundation/pools/on_enable_timer_return_pool.h"
#include "framework/foundation/pools/pooled_particle.h"
#include "framework/foundation/pools/process_iterator.h"
#include "framework/foundation/pools/scene_object_being.h"
#include "framework/foundation/pools/scene_object_group.h"
#include "framework/foundation/pools/scene_object_pool_adder.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/foundation/pools/scriptable_object_pool.h"

namespace kestrun {

void RegisterPoolTypes() {
    using engine::RegisterType;
    // The interface goes in beside the entry and the iterator, as ProcessIterator names it through
    // Implements in its own Describe.
    RegisterType<IIteratedProcess>();
    RegisterType<IteratedProcessEntry>();
    RegisterType<ProcessIterator>();
    RegisterType<SceneObjectBeing>();
    RegisterType<SceneObjectGroup>();
    RegisterType<GOPoolMember>();
    RegisterType<OnEnableTimerReturnPool>();
    RegisterType<PooledParticle>();
    RegisterType<PoolInfo>();
    RegisterType<PointerModelSceneObjectPool>();
    RegisterType<PMDefaultHandledSceneObjectPool>();
    RegisterType<SceneObjectPoolAdder>();
    RegisterType<SceneObjectPoolOverrider>();
    RegisterType<PoolableScriptableObject>();
    RegisterType<GeneralScriptableObjectPool>();
    RegisterType<InjectableScriptableObject>();
    RegisterType<InjectableSerializedScriptableObject>();
    RegisterType<ProvidedInjectableScriptableObject>();
    RegisterType<DefaultPoolProvider>();
}

void ResetPoolState() { PointerModelSceneObjectPool::ResetMainInstance(); }

} // namespace kestrun
