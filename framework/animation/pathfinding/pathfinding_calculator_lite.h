/*
 * Splits the calculator into authored fields, which are copied and described to the type builder,
 * and a private Runtime, which is neither. The accessors read Runtime, and the batched step and
 * the path callback write it. Authored values are read afresh in each step, so changing a speed or
 * distance takes effect on the next one. The exception is whether an avoidance agent exists, which
 * is looked up once and remembered.
 */
#pragma once
// The light path-finding calculator: a plain authored object embedded in
// PathfindingCalculatorState. Between CheckoutStart and CheckoutExit it is
// stepped with every other light calculator by one batched physics-step
// callback (with one crowd-density job per step for those with an
// avoidance agent): it re-plans every 0.4 s of scaled time and writes a
// steering velocity and a final velocity per second, in movement-plane
// coordinates. Copies take the authored settings only.

#include <memory>
#include <span>

#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/navigation/batched_updates.h"
#include "engine/navigation/destination_crowding.h"
#include "engine/navigation/local_avoidance_agent.h"
#include "engine/navigation/movement_plane.h"
#include "engine/navigation/path.h"
#include "engine/navigation/path_interpolator.h"
#include "engine/navigation/seeker.h"
#include "framework/foundation/events/action.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/services/timer.h"

namespace kestrun {

// Derives from IEntityIndex so the batch can hold it; UpdateBatched casts the entries back to this
// class, so it must be registered with that callback only for objects of this type.
class PathfindingCalculatorLite : public engine::IEntityIndex {
public:
    PathfindingCalculatorLite() = default;
    // The default copy is enough because Runtime's own copy starts fresh: a copy is not in the
    // batch, waits for no path and has no listeners.
    PathfindingCalculatorLite(const PathfindingCalculatorLite&) = default;
    // Assignment replaces the authored settings and leaves the target's runtime alone, so a
    // checked-out calculator stays registered and keeps its path.
    PathfindingCalculatorLite& operator=(const PathfindingCalculatorLite&) = default;
    // Leaves the batched step and the request it waits for.
    ~PathfindingCalculatorLite() override;

    // --- authored
    engine::Ref<engine::Transform> MovementTransform;
    // Multiplied by SpeedFactor to give the speed limit: 10 * 0.5 would allow 5.
    float MaxSpeed = 10.0f;
    float FinalVelocityFactor = 1.0f;
    // Speed allowed per unit of distance left, used from SlowdownDistance outward;
    // SlowdownClampFactor takes over closer in.
    float NonSlowdownClampFactor = 1.5f;
    float SlowdownClampFactor = 1.0f;
    float SpeedFactor = 1.0f;
    engine::Ref<engine::Seeker> Seeker;
    engine::Ref<engine::LocalAvoidanceAgent> RVOController;
    float Radius = 0.5f;
    // Multiplied by the transform's y scale to set how far above or below the agent a destination
    // may lie and still count as reached.
    float Height = 2.0f;
    float RotationSpeed = 360.0f;
    // Compared with the distance along the path for the end-of-path flag, and with that distance
    // plus the path's gap to the destination for arrival.
    float EndReachedDistance = 0.55f;
    // Radius of the look-ahead circle. A larger one steers toward a point further along the path
    // and so cuts corners more.
    float InterpolatorWaypointDistance = 2.0f;
    // Not used raw: MovementUpdate first passes it, together with the speed limit, through
    // EffectiveAcceleration, which is how a negative value can stand here.
    float MaxAcceleration = -2.5f;
    float SlowdownDistance = 0.1f;

    // --- the agent interface
    engine::Vector3 position() const;
    // The velocity after avoidance and FinalVelocityFactor; desiredVelocity is the steering
    // velocity before both. Both lay plane coordinates out on x and z with y at 0.
    engine::Vector3 velocity() const { return {runtime_.finalVelocity2D.x, 0.0f, runtime_.finalVelocity2D.y}; }
    engine::Vector3 desiredVelocity() const { return {runtime_.velocity2D.x, 0.0f, runtime_.velocity2D.y}; }
    // Returns what the setter stored; the step neither computes nor changes it.
    engine::Vector3 desiredVelocityWithoutLocalAvoidance() const { return runtime_.desiredWithoutAvoidance; }
    void SetDesiredVelocityWithoutLocalAvoidance(engine::Vector3 value) { runtime_.desiredWithoutAvoidance = value; }
    float remainingDistance() const;
    bool reachedDestination() const;
    bool reachedEndOfPath() const { return runtime_.reachedEndOfPath; }
    bool pathPending() const { return runtime_.pathPending; }
    bool canSearch() const { return runtime_.canSearch; }
    void SetCanSearch(bool value) { runtime_.canSearch = value; }
    bool canMove() const { return runtime_.canMove; }
    void SetCanMove(bool value) { runtime_.canMove = value; }
    bool isStopped() const { return runtime_.isStopped; }
    engine::Vector3 endOfPath() const;
    engine::Vector3 destination() const { return runtime_.destination; }
    // An equal value changes nothing; a new one also resets the crowding.
    void SetDestination(engine::Vector3 value);
    engine::Vector3 steeringTarget() const;
    Action<>& onSearchPath() { return runtime_.onSearchPath; }
    void SearchPath();
    void Move(engine::Vector3) {}
    void MovementUpdate(float deltaTime, engine::Vector3& nextPosition, engine::Quaternion& nextRotation);
    void MovementUpdate(float deltaTime);

    // --- its own
    engine::Vector2 Velocity2D() const { return runtime_.velocity2D; }
    engine::Vector2 FinalVelocity2D() const { return runtime_.finalVelocity2D; }
    void AddOnTargetReachedListener(Action<> action) { runtime_.onTargetReached.Subscribe(std::move(action)); }
    // Matches by equality, so an Action built anew from the same object and method removes the
    // earlier one.
    void RemoveOnTargetReachedListener(const Action<>& action) { runtime_.onTargetReached.Unsubscribe(action); }
    void AddOnPathCompleteListener(Action<> action) { runtime_.onPathComplete.Subscribe(std::move(action)); }
    void RemoveOnPathCompleteListener(const Action<>& action) { runtime_.onPathComplete.Unsubscribe(action); }
    void CheckoutStart();
    void CheckoutExit();
    bool checkedOut() const { return runtime_.checkedOut; }
    void OnAfterBatchedUpdate(float deltaTime);
    void UpdatePathSearch();
    void OnPathComplete(engine::Path& path);
    static void UpdateBatched(std::span<engine::IEntityIndex* const> calculators, int count,
                              engine::BatchedEvent event);
    engine::Vector2 CalculateClamped2DVelocity(float distanceToEnd) const;
    engine::Vector2 CalculateDeltaToMoveThisFrame(engine::Vector3 position, float distanceToEnd);
    bool CanCheckRVO();
    // Storage for the batch's index of this object; -1 until one is set.
    int EntityIndex() const override { return runtime_.entityIndex; }
    void SetEntityIndex(int index) override { runtime_.entityIndex = index; }
    const std::shared_ptr<engine::Path>& CurrentPath() const { return runtime_.path; }
    const std::shared_ptr<engine::Path>& WaitedPath() const { return runtime_.waitedPath; }
    const engine::PathInterpolator& interpolator() const { return runtime_.interpolator; }
    engine::DestinationCrowdedBehavior& rvoDensityBehavior() { return runtime_.rvoDensityBehavior; }

    static void Describe(engine::TypeBuilder<PathfindingCalculatorLite>& t);

private:
    float ClampFactor(float distanceToEnd) const;
    void StopWaiting();

    // What a copy does not take: it starts fresh.
    struct Runtime {
        Runtime() = default;
        // Delegates to the default constructor, so claims, registrations and listeners are not
        // shared between two calculators.
        Runtime(const Runtime&) : Runtime() {}
        // Deliberately copies nothing; replacing checkedOut or waitedPath here would lose track of
        // links that still point at this object.
        Runtime& operator=(const Runtime&) { return *this; }

        // Read hasRVO through CanCheckRVO(), since it means nothing until checkedRVO is true.
        bool checkedRVO = false;
        bool hasRVO = false;
        engine::PathInterpolator interpolator;
        engine::MovementPlane movementPlane;
        engine::Vector3 desiredWithoutAvoidance{};
        bool reachedEndOfPath = false;
        engine::Vector3 destination{};
        bool canSearch = false;
        bool canMove = false;
        bool hasPath = false;
        bool isStopped = false;
        bool pathPending = false;
        engine::Vector2 velocity2D{};
        engine::Vector2 finalVelocity2D{};
        Timer pathTimer{0.4f, false};
        // Held with a claim in this calculator's name, which OnPathComplete releases when the next
        // good path replaces it.
        std::shared_ptr<engine::Path> path;
        // The request whose answer is awaited; it becomes the followed path only if it completes
        // without an error.
        std::shared_ptr<engine::Path> waitedPath;
        // A single action handed out by reference, so assigning it replaces the previous one,
        // unlike the two multicast events below.
        Action<> onSearchPath;
        MulticastAction<> onTargetReached;
        MulticastAction<> onPathComplete;
        engine::DestinationCrowdedBehavior rvoDensityBehavior{true, 0.02f, false};
        int entityIndex = -1;
        bool checkedOut = false;
    };
    Runtime runtime_;
};

} // namespace kestrun
