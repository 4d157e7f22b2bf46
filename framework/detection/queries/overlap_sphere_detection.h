#pragma once
// The query detector that reports every collider inside a sphere around
// its own position:
//
//   auto* sphere = guard->AddComponent<OverlapSphereDetection>();
//   sphere->Configure(1 << enemyLayer, 6.0f, 64);
//   sphere->BeginIfNot();
//
// One potential entry per scene object, with the first collider the query
// gives for it. The query writes into a buffer made at begin, and the
// scratch lists are reused, so a pass in which nothing changes allocates
// nothing.

#include <vector>

#include "framework/detection/queries/detection_component.h"

namespace kestrun {

class OverlapSphereDetection : public DetectionComponent {
public:
    void Configure(int layer, float radius, int bufferSize) {
        layer_ = layer;
        radius_ = radius;
        bufferSize_ = bufferSize;
    }

    static void Describe(engine::TypeBuilder<OverlapSphereDetection>& t);

protected:
    const char* DetectionClassType() const override { return "OverlapSphereDetection"; }
    void OnRequirePotentialDetected() override;
    void OnBegin() override;

private:
    bool Reported(const engine::Collider* collider) const;
    void Take(const engine::Collider* collider);

    int layer_ = 0;
    float radius_ = 1.0f;
    int bufferSize_ = 500;
    std::vector<DetectionArgs> exitedSet_;
    // This query's colliders, sorted for lookups, with a taken flag each.
    std::vector<engine::Collider*> currentDetectedSet_;
    std::vector<char> taken_;
    std::vector<engine::Collider*> overlapColliders_;
};

} // namespace kestrun
