#pragma once
// Plays a scene object's animations. Headless runs pose nothing: until the
// animation states bring their playback, an animator is its speed.

#include "engine/core/component.h"
#include "engine/core/type_builder.h"

namespace engine {

class Animator final : public Component {
public:
    // Multiplies the playback rate of every state; 0 holds the pose.
    float speed = 1.0f;

    static void Describe(TypeBuilder<Animator>& t) { t.Base<Component>().Field<&Animator::speed>("speed"); }
};

} // namespace engine
