#pragma once
// Remembers, between casts, whether a ray was hitting a surface and which
// target it was hitting, and announces the changes:
//
//   RaycastDetector detector;                     // owned by its user
//   detector.onStartHitTarget.Subscribe({this, &Aim::Lock});
//   engine::RaycastHit hit;
//   RaycastExtraArgs extra;
//   detector.Raycast(hit, extra, eye, forward, 20.0f, targetTags);
//   if (extra.IsEnterTarget) Highlight(extra.EnteredTarget);
//
// A target is a hit whose collider's tag is in the caller's set, known by
// the root transform its collider stands for, so every collider of one
// character is one target.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/raycast_hit.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

struct RaycastExtraArgs {
    engine::Transform* EnteredTarget = nullptr;
    engine::Transform* ExitedTarget = nullptr;
    bool IsEnterAny = false;
    bool IsExitAll = false;
    bool IsEnterTarget = false;
    bool IsExitTarget = false;
};

class RaycastDetector {
public:
    static constexpr int kBufferSize = 500;

    MulticastAction<engine::RaycastHit> onStartHitAnyTarget;
    MulticastAction<engine::Transform*, engine::RaycastHit> onStartHitTarget;
    MulticastAction<engine::Transform*, engine::RaycastHit> onStopHitTarget;
    MulticastAction<engine::RaycastHit> onStopHitAnyTarget;
    MulticastAction<engine::RaycastHit> onAnySurfaceHit;
    MulticastAction<engine::RaycastHit> onAnyTargetHit;
    MulticastAction<engine::RaycastHit> onStartAnyHit;
    MulticastAction<engine::RaycastHit> onStopAllHit;
    int RayMask = 0;

    RaycastDetector();

    bool Raycast(engine::RaycastHit& hit, RaycastExtraArgs& extraArgs, engine::Vector3 origin,
                 engine::Vector3 direction, float maxLength, const engine::OrderedSet<std::string>& tagSet,
                 std::optional<int> layerMask = std::nullopt);
    bool Raycast(engine::RaycastHit& hit, engine::Vector3 origin, engine::Vector3 direction, float maxLength,
                 const engine::OrderedSet<std::string>& tagSet, std::optional<int> layerMask = std::nullopt);
    // Only a target counts as a surface here; the hits are visited in the
    // order the physics layer gives them.
    bool RaycastNonAllocFirstValid(engine::RaycastHit& validHit, engine::Vector3 origin, engine::Vector3 direction,
                                   float maxLength, const engine::OrderedSet<std::string>& tagSet,
                                   const engine::OrderedSet<engine::Collider*>& ignoredColliders, int layerMask);
    // Forgets both memories without announcing anything.
    void Reset();

    engine::Transform* CurrentTarget() const { return currentTarget_.get(); }
    bool IsHittingTarget() const { return isHittingTarget_; }
    const engine::RaycastHit& RaycastHit() const { return raycastHit_; }
    const std::vector<engine::RaycastHit>& NonAllocHits() const { return nonAllocHits_; }
    int NonAllocHitCount() const { return nonAllocHitCounts_; }
    engine::Transform* LatestHit() const { return latestHit_.get(); }
    // The debug line is not drawn; the switch is kept for content.
    void SetShowDebug(bool show) { showDebug_ = show; }

private:
    void StartTarget(engine::Transform* root, const engine::RaycastHit& hit, RaycastExtraArgs& extra);
    void StopTarget(const engine::RaycastHit& hit, RaycastExtraArgs& extra);
    bool EvaluateNonAllocValidFirstHit(engine::RaycastHit& validHit, const engine::OrderedSet<std::string>& tagSet,
                                       const engine::OrderedSet<engine::Collider*>& ignoredColliders);

    bool showDebug_ = false;
    engine::Ref<engine::Transform> latestHit_;
    engine::Ref<engine::Transform> currentTarget_;
    bool isHittingAnySurface_ = false;
    bool wasHittingAnySurface_ = false;
    bool isHittingTarget_ = false;
    int nonAllocHitCounts_ = 0;
    engine::RaycastHit raycastHit_;
    std::vector<engine::RaycastHit> nonAllocHits_;
};

} // namespace kestrun
