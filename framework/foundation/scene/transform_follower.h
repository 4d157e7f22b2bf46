/*
 * Covers a share of the remaining distance per update, so the motion slows as the gap closes; with
 * Speed at its default of 0 the object stays put.
 */
#pragma once
// Eases its object toward a target each frame.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/mathf.h"

namespace kestrun {

class TransformFollower final : public engine::Component {
public:
    engine::Ref<engine::Transform> Target;
    float Speed = 0.0f;

    static void Describe(engine::TypeBuilder<TransformFollower>& t) {
        t.Base<engine::Component>().Field<&TransformFollower::Target>("Target").Field<&TransformFollower::Speed>("Speed");
    }

protected:
    void Update() override {
        if (!Target) return;
        const engine::Vector3 position = transform()->position();
        // Clamping prevents overshoot after a long frame: at Speed 5, 0.1 s covers half the gap,
        // while 0.5 s gives 2.5, cut to 1, and lands on the target.
        const float step = engine::Mathf::Clamp01(engine::Time::deltaTime() * Speed);
        transform()->SetPosition(position + (Target->position() - position) * step);
    }
};

} // namespace kestrun
