// The descriptions of the engine keys and of their value types, and their
// registration.

#include "engine/animation/animation_types.h"
#include "framework/variables/key_families/engine_keys.h"

KESTRUN_ENGINE_KEYS(KESTRUN_INSTANTIATE_VALUE_TYPE_OF)
KESTRUN_INSTANTIATE_VALUE_TYPE_OF(TransformCVK)

namespace kestrun {

KESTRUN_ENGINE_KEYS(KESTRUN_DESCRIBE_KEY)
void TransformCVK::Describe(engine::TypeBuilder<TransformCVK>& t) {
    t.Base<CustomVariableKey<engine::Ref<engine::Transform>>>()
        .Field<&TransformCVK::isHumanoidBoneTransform_>("_isHumanoidBoneTransform", engine::FieldAccess::Private)
        .Field<&TransformCVK::bone_>("_bone", engine::FieldAccess::Private);
}
KESTRUN_DEFINE_PAIR_FIELD(TransformCVK)

void RegisterEngineKeys() {
    // The first layer to use the animation types registers them for content.
    engine::RegisterAnimationTypes();
    KESTRUN_ENGINE_KEYS(KESTRUN_REGISTER_KEY)
    engine::RegisterType<TransformCVK>();
}

} // namespace kestrun
