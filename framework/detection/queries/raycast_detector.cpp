/*
 * Casts rays and turns the difference between one result and the next into start, stop and
 * while-hit events. Two memories are kept apart: whether a surface is hit, and which tagged root
 * is the target. Raycast judges the one hit that physics returns, while RaycastNonAllocFirstValid
 * searches a buffer of hits for the first accepted tag. Both pass through StartTarget and
 * StopTarget and share the same memories, so a detector used with both calls continues one state.
 */
#include "framework/detection/queries/raycast_detector.h"

#include <span>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/physics.h"
#include "framework/detection/ownership/k_collider_extension.h"

namespace kestrun {

RaycastDetector::RaycastDetector() : nonAllocHits_(kBufferSize) {}

bool RaycastDetector::Raycast(engine::RaycastHit& hit, engine::Vector3 origin, engine::Vector3 direction,
                              float maxLength, const engine::OrderedSet<std::string>& tagSet,
                              std::optional<int> layerMask) {
    RaycastExtraArgs discarded;
    return Raycast(hit, discarded, origin, direction, maxLength, tagSet, layerMask);
}

// With no current target this fires both start events. A change from root A to root B fires stop
// for A and start for B, but neither of the "any target" events, because some target was hit
// throughout. The same root again fires nothing.
void RaycastDetector::StartTarget(engine::Transform* root, const engine::RaycastHit& hit, RaycastExtraArgs& extra) {
    engine::Transform* current = currentTarget_.get();
    if (!isHittingTarget_) {
        currentTarget_ = root;
        isHittingTarget_ = true;
        extra.IsEnterTarget = true;
        extra.EnteredTarget = root;
        onStartHitAnyTarget.Invoke(hit);
        onStartHitTarget.Invoke(root, hit);
    } else if (current != root) {
        extra.IsExitTarget = true;
        extra.IsEnterTarget = true;
        extra.ExitedTarget = current;
        extra.EnteredTarget = root;
        // The stop event goes out before currentTarget_ changes, so a handler still reads the old
        // target from CurrentTarget(). The hit passed along is the new one, not a point on the old
        // target.
        onStopHitTarget.Invoke(current, hit);
        currentTarget_ = root;
        isHittingTarget_ = true;
        onStartHitTarget.Invoke(root, hit);
    }
}

void RaycastDetector::StopTarget(const engine::RaycastHit& hit, RaycastExtraArgs& extra) {
    // Without this guard every further miss would announce a stop again.
    if (!isHittingTarget_) return;
    engine::Transform* old = currentTarget_.get();
    onStopHitTarget.Invoke(old, hit);
    extra.IsExitTarget = true;
    extra.ExitedTarget = old;
    currentTarget_ = nullptr;
    onStopHitAnyTarget.Invoke(hit);
    isHittingTarget_ = false;
}

bool RaycastDetector::Raycast(engine::RaycastHit& hit, RaycastExtraArgs& extraArgs, engine::Vector3 origin,
                              engine::Vector3 direction, float maxLength,
                              const engine::OrderedSet<std::string>& tagSet, std::optional<int> layerMask) {
    extraArgs = {};
    hit = {};
    // RayMask stands in only when no mask is given; an explicit 0 is passed on as 0.
    const bool hitSomething = engine::Physics::Raycast(origin, direction, hit, maxLength, layerMask.value_or(RayMask));
    raycastHit_ = hit;
    bool result = false;
    if (hitSomething && hit.collider) {
        isHittingAnySurface_ = true;
        engine::Transform* root = KColliderExtension::GetPointedRootTransform(hit.collider.get());
        // The tag is read from the collider's own object, not from the root. A surface with
        // another tag ends the target but still counts as a surface, so the call returns true.
        if (tagSet.Contains(hit.collider->sceneObject()->tag())) {
            StartTarget(root, hit, extraArgs);
            onAnyTargetHit.Invoke(hit);
        } else {
            StopTarget(hit, extraArgs);
        }
        onAnySurfaceHit.Invoke(hit);
        result = true;
    } else {
        StopTarget(hit, extraArgs);
        isHittingTarget_ = false;
        isHittingAnySurface_ = false;
    }
    if (isHittingAnySurface_ && !wasHittingAnySurface_) {
        extraArgs.IsEnterAny = true;
        onStartAnyHit.Invoke(hit);
        wasHittingAnySurface_ = true;
    } else if (!isHittingAnySurface_ && wasHittingAnySurface_) {
        extraArgs.IsExitAll = true;
        onStopAllHit.Invoke(hit);
        wasHittingAnySurface_ = false;
    }
    return result;
}

// Walks the buffer in its given order and passes over ignored colliders and other tags, so a wall
// listed before a target does not hide it. When nothing qualifies, validHit may still hold the
// last collider looked at; only the return value tells whether a target was found.
bool RaycastDetector::EvaluateNonAllocValidFirstHit(engine::RaycastHit& validHit,
                                                    const engine::OrderedSet<std::string>& tagSet,
                                                    const engine::OrderedSet<engine::Collider*>& ignoredColliders) {
    validHit = {};
    RaycastExtraArgs unused;
    for (int i = 0; i < nonAllocHitCounts_; ++i) {
        const engine::RaycastHit& hit = nonAllocHits_[static_cast<size_t>(i)];
        engine::Collider* collider = hit.collider.get();
        if (collider == nullptr || ignoredColliders.Contains(collider)) continue;
        validHit = hit;
        engine::Transform* root = KColliderExtension::GetPointedRootTransform(collider);
        latestHit_ = root;
        if (!tagSet.Contains(collider->sceneObject()->tag())) continue;
        StartTarget(root, validHit, unused);
        onAnyTargetHit.Invoke(validHit);
        onAnySurfaceHit.Invoke(validHit);
        return true;
    }
    StopTarget(validHit, unused);
    latestHit_ = nullptr;
    return false;
}

bool RaycastDetector::RaycastNonAllocFirstValid(engine::RaycastHit& validHit, engine::Vector3 origin,
                                                engine::Vector3 direction, float maxLength,
                                                const engine::OrderedSet<std::string>& tagSet,
                                                const engine::OrderedSet<engine::Collider*>& ignoredColliders,
                                                int layerMask) {
    // Entries past this count are left from earlier casts and must not be read.
    nonAllocHitCounts_ = engine::Physics::RaycastNonAlloc(engine::Ray(origin, direction), std::span(nonAllocHits_),
                                                          maxLength, layerMask);
    const bool found = EvaluateNonAllocValidFirstHit(validHit, tagSet, ignoredColliders);
    raycastHit_ = validHit;
    if (found) {
        isHittingAnySurface_ = true;
        if (!wasHittingAnySurface_) {
            onStartAnyHit.Invoke(validHit);
            wasHittingAnySurface_ = true;
        }
        return true;
    }
    isHittingTarget_ = false;
    isHittingAnySurface_ = false;
    if (wasHittingAnySurface_) {
        onStopAllHit.Invoke(validHit);
        wasHittingAnySurface_ = false;
    }
    return false;
}

// Since the target and surface flags are all cleared, the next hit is announced as a fresh start.
void RaycastDetector::Reset() {
    isHittingAnySurface_ = false;
    wasHittingAnySurface_ = false;
    isHittingTarget_ = false;
    currentTarget_ = nullptr;
}

} // namespace kestrun
