#pragma once
// A horizontal fan of view rays cast after all frame updates: the points
// it reaches make a fan mesh for display, and the colliders its rays hit
// first are what it sees.
//
//   auto* view = guard->AddComponent<VisualFieldOfView>();
//   view->Configure(10.0f, 60.0f, 1 << wallLayer | 1 << enemyLayer);
//   view->BeginIfNot();              // or at first-frame start
//   view->ViewPoints();              // world points of the last fan
//   view->Mesh();                    // the fan as vertices and triangles
//
// Only the first collider of each ray is seen, so what stands behind an
// obstacle is hidden. The mesh is render data (local-space vertices and a
// triangle fan around the apex); drawing it is the renderer's business.

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

struct ViewCastInfo {
    bool Hit = false;
    engine::Vector3 Point{};
    float Dst = 0.0f;
    float Angle = 0.0f;
    engine::RaycastHit RaycastHit;
};

struct EdgeInfo {
    engine::Vector3 PointA{};
    engine::Vector3 PointB{};
};

// The runtime mesh "View Mesh".
struct FieldOfViewMesh {
    std::string name = "View Mesh";
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    std::vector<engine::Vector3> normals;
};

class VisualFieldOfView : public engine::Component {
public:
    MulticastAction<> onDetectionUpdate;

    void BeginIfNot();
    void StopIfNot();
    bool IsRunning() const { return isRunning_; }
    // One fan now; the late update runs it while running.
    void DrawFieldOfView();

    bool KeepHashSetOfObstacles() const { return keepHashSetOfObstacles_; }
    void SetKeepHashSetOfObstacles(bool keep);
    // The obstacle colliders of the last fan, each once; null while not kept.
    std::vector<engine::Collider*>* DetectedObstacleColliders() {
        return hasObstacleSet_ ? &detectedObstacleColliders_ : nullptr;
    }
    const std::vector<engine::Vector3>& ViewPoints() const { return viewPoints_; }
    // Null while stopped.
    const FieldOfViewMesh* Mesh() const { return hasMesh_ ? &viewMesh_ : nullptr; }
    int VertexCount() const { return vertexCount_; }
    int Steps() const;

    void Configure(float viewRadius, float viewAngle, int obstacleMask) {
        viewRadius_ = viewRadius;
        viewAngle_ = viewAngle;
        obstacleMask_ = obstacleMask;
    }
    void SetResolution(float meshResolution, int edgeResolveIterations, float edgeDstThreshold) {
        meshResolution_ = meshResolution;
        edgeResolveIterations_ = edgeResolveIterations;
        edgeDstThreshold_ = edgeDstThreshold;
    }
    void SetUseNonAllocatedRaycast(bool use) { useNonAllocatedRaycast_ = use; }
    void SetBeginAtStart(bool begin) { beginAtStart_ = begin; }

    ViewCastInfo ViewCast(float globalAngle);
    EdgeInfo FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast);
    static engine::Vector3 DirFromAngle(float angleInDegrees);

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<VisualFieldOfView>& t);

private:
    void ViewDetection(int steps);
    bool RaycastNonAllocTest(engine::Vector3 direction, engine::RaycastHit& nearest);
    void ListVertexTriangleCalculation();
    void AddObstacle(engine::Collider* collider);

    bool beginAtStart_ = true;
    bool useNonAllocatedRaycast_ = false;
    bool keepHashSetOfObstacles_ = false;
    bool isRunning_ = false;
    float viewRadius_ = 10.0f;
    float viewAngle_ = 60.0f;
    int obstacleMask_ = 0;
    float meshResolution_ = 0.4f;
    int edgeResolveIterations_ = 3;
    float edgeDstThreshold_ = 0.1f;
    float maskCutawayDst_ = 0.1f;
    std::vector<engine::Vector3> viewPoints_;
    FieldOfViewMesh viewMesh_;
    bool hasMesh_ = false;
    std::vector<engine::RaycastHit> perHitResults_ = std::vector<engine::RaycastHit>(500);
    int vertexCount_ = 0;
    std::vector<engine::Collider*> detectedObstacleColliders_;
    bool hasObstacleSet_ = false;
};

} // namespace kestrun
