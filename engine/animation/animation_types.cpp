#include "engine/animation/animation_types.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/type_registry.h"

namespace engine {

void RegisterAnimationTypes() {
    RegisterType<Animator>();
    RegisterType<AnimationClip>();
}

} // namespace engine
