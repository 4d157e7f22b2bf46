#pragma once
// Keeps a body upright: on every physics step each sample point lower than
// the object by more than `RotationTreshold` gets an upward push at its
// place, in proportion to the difference, which turns the body back level.
//
//   stabiliser->SamplePointsParent = corners;   // its children are the points

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/rigidbody.h"

namespace game {

class RotationStabilazer : public engine::Component {
public:
    engine::Ref<engine::Transform> SamplePointsParent;
    float AngularDamping = 0.5f;
    float RotationTreshold = 0.5f;

    void Start() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<RotationStabilazer>& t);

private:
    std::vector<engine::Ref<engine::Transform>> samplePoints_;
    engine::Ref<engine::Rigidbody> rigidbody_;
};

} // namespace game
