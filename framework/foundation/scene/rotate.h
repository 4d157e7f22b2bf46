#pragma once
// Spins a transform in its own space about this component's up direction.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"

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
        if (!rotatedTransform_) return;
        rotatedTransform_->Rotate(transform()->up() * (rotateSpeed_ * engine::Time::deltaTime()), engine::Space::Self);
    }
};

} // namespace kestrun
