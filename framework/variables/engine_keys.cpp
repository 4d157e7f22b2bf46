/*
 * Instantiates and defines the scene keys, then registers the scene and media keys together.
 * TransformCVK is in neither list because it has two fields of its own, so every step names it
 * separately.
 */
#include "framework/variables/engine_keys.h"

#include "engine/animation/animation_types.h"

namespace kestrun {

KESTRUN_ENGINE_SCENE_KEYS(KESTRUN_INSTANTIATE_KEY_VALUE)
KESTRUN_INSTANTIATE_KEY_VALUE(TransformCVK, FIELD, engine::Ref<engine::Transform>)
KESTRUN_ENGINE_SCENE_KEYS(KESTRUN_DEFINE_KEY)
TransformCVK::~TransformCVK() = default;
void TransformCVK::Describe(engine::TypeBuilder<TransformCVK>& t) {
    t.Base<CustomVariableKey<engine::Ref<engine::Transform>>>()
        .Field<&TransformCVK::_isHumanoidBoneTransform>("_isHumanoidBoneTransform", engine::FieldAccess::Private)
        .Field<&TransformCVK::_bone>("_bone", engine::FieldAccess::Private);
}
KESTRUN_DEFINE_PAIR_FIELD(TransformCVK)

void RegisterEngineKeys() {
    // The first layer to use the animation types registers them for content.
    engine::RegisterAnimationTypes();
    // This list joins scene and media keys, while the expansions above take scene keys only.
    KESTRUN_ENGINE_KEYS(KESTRUN_REGISTER_KEY)
    engine::RegisterType<TransformCVK>();
}

} // namespace kestrun
