#pragma once
// Planar ballistic predictions for a thrower, an aiming solver and a
// trajectory line. Here gravity is a positive magnitude pulling down; the
// predictions work in the world's x-y plane with z carried along.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"

namespace velmor {

class ProjectileMotion : public engine::Component {
public:
    // The first one created; no other singleton rules.
    static ProjectileMotion* Instance() { return instance_.get(); }

    engine::Ref<engine::SceneObject> lineRenderer;
    const std::vector<engine::Vector3>& LinePositions() const { return linePositions_; }

    static engine::Vector3 PredictHitPosition(engine::Vector3 p0, engine::Vector3 v, float gravity,
                                              engine::Vector3 target);
    // Back at the launch height.
    static engine::Vector3 PredictDropPosition(engine::Vector3 p0, engine::Vector3 v, float gravity);
    // After the fall to height 0, placed at yPosition.
    static engine::Vector3 PredictDropPositionX(engine::Vector3 p0, engine::Vector3 v, float gravity,
                                                float yPosition);
    static float PredictMaxHeight(engine::Vector3 p0, engine::Vector3 v, float gravity);
    // Eleven points up to 10/11 of the span, into linePositions and the line.
    void DrawProjectileLine(engine::Vector3 p0, engine::Vector3 v, float gravity);
    // Sets and returns the launch velocity on the object's rigid body.
    static engine::Vector3 LaunchToPositionWithDegree(engine::SceneObject& objectToLaunch, float degree,
                                                      engine::Vector3 launchPos, engine::Vector3 targetPos,
                                                      float gravity);
    // Degrees of the lower arc; 45 when out of reach.
    static float CalcAngleOfElevation(engine::Vector3 from, engine::Vector3 to, float velocity, float gravity);
    static float CalcAngleOfElevation(engine::Vector3 from, engine::Vector3 to, float velocity, float gravity,
                                      float range, bool& dropsInRange);

    void Awake() override;

    static void Describe(engine::TypeBuilder<ProjectileMotion>& t);

private:
    static inline engine::Ref<ProjectileMotion> instance_;
    std::vector<engine::Vector3> linePositions_ = std::vector<engine::Vector3>(10);
};

} // namespace velmor
