#pragma once
// A component that points at a transform. Pointers chain: when the pointed
// object carries a pointer of its own, GetFinal follows it to the end.

#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/i_castable_interface.h"
#include "framework/foundation/base/i_component_interface.h"
#include "framework/foundation/base/i_reference_pointer.h"
#include "framework/foundation/base/interface_component.h"

namespace kestrun {

class TransformPointer : public InterfaceComponent<IComponentInterface>,
                         public IReferencePointer<engine::Transform>,
                         public ICastableInterface {
public:
    engine::Transform* PointedTransform() const { return pointedTransform_.get(); }
    void SetPointedTransform(engine::Transform* transform) { pointedTransform_ = transform; }

    engine::Transform* Pointed() const override { return pointedTransform_.get(); }
    // The last pointer's transform; null (logged) when the chain loops.
    engine::Transform* GetFinal() const override;

    static void Describe(engine::TypeBuilder<TransformPointer>& t) {
        t.Base<engine::Component>().Field<&TransformPointer::pointedTransform_>("_pointedTransform",
                                                                                engine::FieldAccess::Private);
    }

private:
    engine::Ref<engine::Transform> pointedTransform_;
};

} // namespace kestrun
