#pragma once
// A character that can be cut in two: its pieces fall as ragdolls moving
// with the character's velocity before the cut, on the character's physics
// layer, and separate gently (depenetration held at 0.1 m/s) during the
// first second. Each cut uses up one of _maxSliceCount; the pieces share
// what is left, so at the default of 1 they cannot be cut again.
//
// Cut gate: as SlicableStopTarget's, logging "Returned from slice" for a
// refusal by time or id.
//
//   character->Slice(engine::Plane({0, 1, 0}, point), 0, onSliced);   // both pieces ragdolls

#include <limits>
#include <memory>

#include "engine/math/vector3.h"
#include "game/rope/mechanisms/sliceable.h"

namespace game {

class SlicableRagdoll : public Sliceable {
public:
    // Handed through the cut: the velocity the pieces keep.
    class ResultData : public SliceUserData {
    public:
        engine::Vector3 OldVelocity{};
    };

    int _maxSliceCount = 1;
    bool _convertToRagdoll = true;
    float delayBetweenSlices = 1.0f;

    int SliceId() const { return _sliceId; }

    virtual bool Slice(const engine::Plane& plane, int sliceId, SliceCallback callback);

    void ConvertToRagdoll(engine::SceneObject* negativePiece, engine::SceneObject* positivePiece,
                          SlicePending* negativeMarker, SlicePending* positiveMarker, engine::Vector3 oldVelocity);
    void ConvertToRagdoll(engine::SceneObject* piece, engine::Vector3 velocity, engine::Vector3 angularVelocity,
                          SlicePending* marker);
    // Every body of the piece and below it.
    static void SetVelocity(engine::SceneObject* piece, engine::Vector3 velocity, engine::Vector3 angularVelocity);
    static engine::Routine SmoothDepenetration(engine::Ref<engine::SceneObject> piece);

    static void Describe(engine::TypeBuilder<SlicableRagdoll>& t);

protected:
    std::optional<SliceData> PrepareSlice(const engine::Plane& plane) override;
    void OnSliceFinishedWorker(SliceResult& result) override { (void)result; }
    void OnSliceFinished(SliceResult& result) override;
    void CopyToPiece(engine::SceneObject& piece) override;

private:
    int _sliceId = 0;
    float _lastSliceTime = std::numeric_limits<float>::lowest();
};

} // namespace game
