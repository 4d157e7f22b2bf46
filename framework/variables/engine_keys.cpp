#include "framework/variables/engine_keys.h"

namespace kestrun {

void RegisterEngineKeys() {
    KESTRUN_ENGINE_KEYS(KESTRUN_REGISTER_KEY)
    engine::RegisterType<TransformCVK>();
}

} // namespace kestrun
