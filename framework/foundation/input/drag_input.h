#pragma once
// Measures how far the pointer moved this frame while held, scaled to the
// screen size (reference pixels over width + height), so a drag feels the
// same on every screen.
//
//   drag.UpdateAll();                       // the owner, once per frame
//   camera.Pan(drag.DeltaVector());

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/foundation/input/vector3_delta.h"

namespace kestrun {

class DragInput final : public engine::Component {
public:
    engine::Vector2 DeltaVector() const;
    engine::Vector3 InputPosition();
    bool HasInput() const { return hasInput_; }

    void CheckForTouch();
    void UpdateDrag();
    void UpdateAll() {
        CheckForTouch();
        UpdateDrag();
    }

    float totalReferencePixels_ = 1000.0f;

    static void Describe(engine::TypeBuilder<DragInput>& t) {
        t.Base<engine::Component>().Field<&DragInput::totalReferencePixels_>("_totalReferencePixels",
                                                                            engine::FieldAccess::Private);
    }

private:
    engine::Vector2 deltaVector_{};
    bool hasInput_ = false;
    Vector3Delta inputDelta_;
    engine::Vector3 lastInputPosition_{};
    bool wasTouching_ = false;
};

} // namespace kestrun
