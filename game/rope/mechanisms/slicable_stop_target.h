#pragma once
// A hazard block that ropes can cut. It hangs kinematic until
// SimulationStarted, then falls and is pulled back toward the plane z = 0 by
// a spring of moveBackToCenterForce. The level's CubeSliceManager counts how
// long ropes press on it and asks it for a cut; an accepted cut switches the
// block's rope collision off over the next two physics steps (ropes pass
// through it from then on) and then cuts the block in two along the plane,
// reporting to the request's callback.
//
// Cut gate: an anonymous cut (id 0) waits delayBetweenSlices seconds after
// the last accepted one; a non-zero id is accepted once; a block whose cut
// is pending refuses.
//
//   block->Slice(engine::Plane({0, 0, 1}, contactPoint), 0, onSliced);   // false when refused

#include <limits>

#include "engine/core/types/boxed.h"
#include "engine/physics/rigidbody.h"
#include "game/rope/mechanisms/sliceable.h"
#include "studio/events/game_event.h"

namespace game {

class SlicableStopTarget : public Sliceable {
public:
    float delayBetweenSlices = 1.0f;
    engine::Ref<velmor::GameEvent> SimulationStartedEvent;
    float LastContactTime = 0.0f;
    float TotalContactTime = 0.0f;
    float moveBackToCenterForce = 1.0f;

    int SliceId() const { return _sliceId; }
    float LastSliceTime() const { return _lastSliceTime; }

    // True when the cut was accepted.
    virtual bool Slice(const engine::Plane& plane, int sliceId, SliceCallback callback);

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<SlicableStopTarget>& t);

protected:
    std::optional<SliceData> PrepareSlice(const engine::Plane& plane) override;
    void OnSliceFinished(SliceResult& result) override { (void)result; }

private:
    void OnSimulationStarted(engine::Boxed payload);
    engine::Routine DelayedCut(engine::Plane plane, SliceCallback callback);

    int _sliceId = 0;
    float _lastSliceTime = std::numeric_limits<float>::lowest();
    engine::Ref<engine::Rigidbody> rigidbody_;
};

} // namespace game
