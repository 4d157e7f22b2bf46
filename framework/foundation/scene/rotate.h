/*
 * Each frame turns the assigned transform by speed times frame time, so the turn rate does not
 * depend on the frame rate.
 */
#pragma once
// Spins a transform in its own space about this component's up direction.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class Rotate final : public engine::Component {
public:
    engine::Ref<engine::Transform> rotatedTransform_;
    float rotateSpeed_ = 0.0f; // degrees per second

    static void Describe(engine::TypeBuilder<Rotate>& t) {
        t.Base<engine::Component>()
            .Field<&Rotate::rotatedTransform_>("_rotatedTransform", engine::FieldAccess::Private)
            .Field<&Rotate::rotateSpeed_>("_rotateSpeed", engine::FieldAccess::Private);
    }

protected:
    void Update() override {
        // With no target assigned the component idles quietly.
        if (!rotatedTransform_) return;
        // At a speed of 90 and a frame of 0.02 s, the vector has length 1.8, the degrees turned
        // this frame.
        rotatedTransform_->Rotate(transform()->up() * (rotateSpeed_ * engine::Time::deltaTime()), engine::Space::Self);
    }
};

} // namespace kestrun
