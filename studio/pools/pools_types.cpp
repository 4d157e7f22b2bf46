#include "studio/pools/pools_types.h"

#include "engine/core/types/type_registry.h"
#include "studio/pools/pool_manager.h"

namespace velmor {

void RegisterPoolTypes() {
    engine::RegisterType<IPoolableObject>();
    engine::RegisterType<PoolManager>();
    // Named apart from the framework's class of the same short name.
    engine::RegisterType<PooledParticle>("Velmor.PooledParticle");
}

} // namespace velmor
