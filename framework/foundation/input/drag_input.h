#pragma once
// Measures how far the pointer moved this frame while held, scaled to the
// screen size (reference pixels over width + height), so a drag feels the
// same on every screen.
//
//   drag.UpdateAll();                       // the owner, once per frame
//   camera.Pan(drag.DeltaVector());

#include "engine/core/component.h"
#include "engine/core/type_builder.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/foundation/input/vector3_delta.h"

namespace kestrun {

class DragInput final : public engine::Component {
public:
    engine::Vector2 DeltaVector() const;
    engine::Vector3 InputPosition();
    bool HasInput() const { return _hasInput; }

    void CheckForTouch();
    void UpdateDrag();
    void UpdateAll() {
        CheckForTouch();
        UpdateDrag();
    }

    float _totalReferencePixels = 1000.0f;

    static void Describe(engine::TypeBuilder<DragInput>& t) {
        t.Base<engine::Component>().Field<&DragInput::_totalReferencePixels>("_totalReferencePixels",
                                                                            engine::FieldAccess::Private);
    }

private:
    engine::Vector2 _deltaVector{};
    bool _hasInput = false;
    Vector3Delta _inputDelta;
    engine::Vector3 _lastInputPosition{};
    bool _wasTouching = false;
};

} // namespace kestrun
