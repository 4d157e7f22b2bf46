#pragma once
// A component naming the transform that trackers should follow in place of
// its own object. Tracking pointers chain like transform pointers.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class TrackingPointer : public engine::Component {
public:
    engine::Transform* PointedTransform() const { return transform_.get(); }
    void SetPointedTransform(engine::Transform* transform) { transform_ = transform; }

    // While the pointed object carries another tracking pointer, continue
    // from it; the last one's transform. Null (logged) when the chain loops.
    engine::Transform* GetFinal() const;

    static void Describe(engine::TypeBuilder<TrackingPointer>& t) {
        t.Base<engine::Component>().Field<&TrackingPointer::transform_>("_transform", engine::FieldAccess::Private);
    }

private:
    engine::Ref<engine::Transform> transform_;
};

} // namespace kestrun
