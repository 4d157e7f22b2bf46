#include "framework/variables/engine_keys.h"

#include "engine/animation/animation_types.h"

namespace kestrun {

void RegisterEngineKeys() {
    // The first layer to use the animation types registers them for content.
    engine::RegisterAnimationTypes();
    KESTRUN_ENGINE_KEYS(KESTRUN_REGISTER_KEY)
    engine::RegisterType<TransformCVK>();
}

} // namespace kestrun
