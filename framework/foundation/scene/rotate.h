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
    engine::Ref<engine::Transform> _rotatedTransform;
    float _rotateSpeed = 0.0f; // degrees per second

    static void Describe(engine::TypeBuilder<Rotate>& t) {
        t.Base<engine::Component>()
            .Field<&Rotate::_rotatedTransform>("_rotatedTransform", engine::FieldAccess::Private)
            .Field<&Rotate::_rotateSpeed>("_rotateSpeed", engine::FieldAccess::Private);
    }

protected:
    void Update() override {
        if (!_rotatedTransform) return;
        _rotatedTransform->Rotate(transform()->up() * (_rotateSpeed * engine::Time::deltaTime()), engine::Space::Self);
    }
};

} // namespace kestrun
