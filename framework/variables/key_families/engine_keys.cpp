/*
 * Instantiates the scene keys' templates; TransformCVK, being outside the list, gets its own
 * lines.
 */
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

KESTRUN_ENGINE_SCENE_KEYS(KESTRUN_INSTANTIATE_KEY_VALUE)
KESTRUN_INSTANTIATE_KEY_VALUE(TransformCVK, FIELD, engine::Ref<engine::Transform>)
KESTRUN_ENGINE_SCENE_KEYS(KESTRUN_ANCHOR_KEY)
TransformCVK::~TransformCVK() = default;

} // namespace kestrun
