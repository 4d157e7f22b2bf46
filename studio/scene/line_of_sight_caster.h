#pragma once
// A horizontal view cone: a fan of rays around the object's heading, cast as
// one batch and read back at a later step, reporting the colliders hit and
// shaping the fan's points (each ray ends at its hit or at the view radius).
// The engine has no mesh data yet, so the fan's vertices, normals and
// triangles are kept here for a mesh to take.

#include <functional>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_command.h"
#include "engine/physics/raycast_hit.h"

namespace velmor {

class LineOfSightCaster : public engine::Component {
public:
    float viewRadius = 5.0f;
    int layerMask = engine::Physics::kDefaultRaycastLayers;
    float meshResolution = 0.5f; // rays per degree
    int minCommandPerJob = 4;
    bool updateEveryFrame = true;
    float updateInterval = 0.1f;
    bool debugLogHit = false;

    float ViewRadius() const { return viewRadius; }
    void SetViewRadius(float radius) { viewRadius = radius; }
    float ViewAngle() const { return viewAngle_; }
    // Rebuilds the rays and the fan; the next read skips once.
    void SetViewAngle(float angle);
    // Yaw in degrees; the transform's heading is added unless global.
    engine::Vector3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;

    bool IsHitting() const { return isHitting_; }
    const std::vector<engine::Collider*>& HittingColliders() const { return hittingColliders_; }
    std::function<void(const std::vector<engine::Collider*>&)> OnRaycastHitColliders;

    int stepCount() const { return stepCount_; }
    float stepAngleSize() const { return stepAngleSize_; }
    const std::vector<engine::Vector3>& vertices() const { return vertices_; }
    const std::vector<engine::Vector3>& normals() const { return normals_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<engine::RaycastCommand>& commands() const { return commands_; }

    void CalculatePoints();
    void ProcessRaycastHits();

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<LineOfSightCaster>& t);

private:
    engine::Routine UpdateRoutine();
    void ReadRay(int i);

    float viewAngle_ = 120.0f;
    engine::RaycastBatchHandle jobHandle_;
    std::vector<engine::RaycastCommand> commands_;
    std::vector<engine::RaycastHit> results_;
    std::vector<engine::Vector3> directions_;
    int stepCount_ = 0;
    float stepAngleSize_ = 0.0f;
    int vertexCount_ = 0;
    bool meshChanged_ = false;
    std::vector<engine::Vector3> vertices_;
    std::vector<engine::Vector3> normals_;
    std::vector<int> triangles_;
    bool viewAngleChanged_ = false;
    bool isHitting_ = false;
    std::vector<engine::Collider*> hittingColliders_;
};

} // namespace velmor
