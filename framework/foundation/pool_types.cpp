#include "framework/foundation/pool_types.h"

#include "engine/core/type_registry.h"
#include "framework/foundation/default_pool_provider.h"
#include "framework/foundation/go_pool_member.h"
#include "framework/foundation/injectable_scriptable_object.h"
#include "framework/foundation/iterated_process.h"
#include "framework/foundation/on_enable_timer_return_pool.h"
#include "framework/foundation/pooled_particle.h"
#include "framework/foundation/process_iterator.h"
#include "framework/foundation/scene_object_being.h"
#include "framework/foundation/scene_object_group.h"
#include "framework/foundation/scene_object_pool_adder.h"
#include "framework/foundation/scene_object_pool_keeper.h"
#include "framework/foundation/scriptable_object_pool.h"

namespace kestrun {

void RegisterPoolTypes() {
    using engine::RegisterType;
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
