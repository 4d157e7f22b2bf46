/*
 * Takes the sample points once in Start and then, on each physics step, compares their heights
 * with the object's own and pushes the low ones up. Children added to the parent later are not
 * sampled until Start runs again.
 */
#include "game/rope/special/rotation_stabilazer.h"

#include "engine/core/scene/scene_object.h"
#include "engine/physics/physics_enums.h"

namespace game {

void RotationStabilazer::Start() {
    rigidbody_ = sceneObject()->GetComponent<engine::Rigidbody>();
    samplePoints_.clear();
    if (const engine::Transform* parent = SamplePointsParent.get())
        for (engine::Transform* point : parent->children()) samplePoints_.emplace_back(point);
}

void RotationStabilazer::FixedUpdate() {
    engine::Rigidbody* body = rigidbody_.get();
    if (body == nullptr) return;
    const float height = transform()->position().y;
    for (const engine::Ref<engine::Transform>& sample : samplePoints_) {
        const engine::Transform* point = sample.get();
        if (point == nullptr) continue;
        const engine::Vector3 at = point->position();
        const float diff = height - at.y;
        // Points level with or above the object get no push while the threshold is not negative.
        // With the defaults a point 1 unit lower gets an upward acceleration of 1 * 0.5 = 0.5, and
        // one exactly 0.5 lower gets none.
        if (diff > RotationTreshold)
            body->AddForceAtPosition({0, diff * AngularDamping, 0}, at, engine::ForceMode::Acceleration);
    }
}

void RotationStabilazer::Describe(engine::TypeBuilder<RotationStabilazer>& t) {
    t.Base<engine::Component>()
        .Field<&RotationStabilazer::SamplePointsParent>("SamplePointsParent")
        .Field<&RotationStabilazer::AngularDamping>("AngularDamping")
        .Field<&RotationStabilazer::RotationTreshold>("RotationTreshold");
}

} // namespace game
