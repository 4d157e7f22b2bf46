/*
 * Turns an accepted cut of a character into two falling ragdolls. Slice applies the gate and
 * passes the request to the base class, whose routine calls back a frame later: PrepareSlice
 * records the speed, CopyToPiece equips the new half, and OnSliceFinished starts the ragdolls and
 * spends one cut. The speed travels between those hooks in a ResultData object carried as the
 * result's user data. The negative half is this same character, so changes made to it here also
 * change the component that is running.
 */
#include "game/rope/mechanisms/slicable_ragdoll.h"

#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "studio/scene/ragdoll_controller.h"

namespace game {

bool SlicableRagdoll::Slice(const engine::Plane& plane, int sliceId, SliceCallback callback) {
    const float now = engine::Time::time();
    // The delay applies only to id 0: with a last cut at 10.0 and a delay of 1, a request at 10.5
    // is refused and one at 11.0 passes. A non-zero id ignores the clock and is refused only when
    // it equals the last accepted id. The start time of lowest() lets the first anonymous cut
    // through.
    if ((now < _lastSliceTime + delayBetweenSlices && sliceId == 0) || (sliceId != 0 && sliceId == _sliceId)) {
        engine::Debug::Log("Returned from slice", this);
        return false;
    }
    // Tested before the time and id are stored, so a request refused because of a pending cut does
    // not use up its id or restart the delay.
    if (sceneObject()->GetComponent<SlicePending>() != nullptr) return false;
    _lastSliceTime = now;
    _sliceId = sliceId;
    return RequestSlice(plane, std::move(callback));
}

std::optional<SliceData> SlicableRagdoll::PrepareSlice(const engine::Plane& plane) {
    // A spent count skips the cut here, not in Slice: the request was already accepted, so its
    // callback still runs, with an unsliced result. The test is for exactly zero.
    if (_maxSliceCount == 0) return std::nullopt;
    auto data = std::make_shared<ResultData>();
    // The character's own body takes precedence; the ragdoll's first body is asked only when there
    // is none. With neither, OldVelocity stays zero. It has to be read now, before the cut
    // regroups the bones.
    if (const auto* body = sceneObject()->GetComponent<engine::Rigidbody>()) {
        data->OldVelocity = body->velocity();
    } else if (const auto* ragdoll = sceneObject()->GetComponent<velmor::RagdollController>()) {
        if (!ragdoll->Rigidbodies().empty() && ragdoll->Rigidbodies().front())
            data->OldVelocity = ragdoll->Rigidbodies().front()->velocity();
    }
    return SliceData{SliceHandling::Character, plane, std::move(data)};
}

// Runs before OnSliceFinished, so the count copied here is still the old one and is overwritten
// there. Copying the id and time makes the new half refuse a repeat of the same cut and observe
// the same delay.
void SlicableRagdoll::CopyToPiece(engine::SceneObject& piece) {
    auto* copy = piece.AddComponent<SlicableRagdoll>();
    copy->_maxSliceCount = _maxSliceCount;
    copy->_convertToRagdoll = _convertToRagdoll;
    copy->delayBetweenSlices = delayBetweenSlices;
    copy->_sliceId = _sliceId;
    copy->_lastSliceTime = _lastSliceTime;
}

void SlicableRagdoll::OnSliceFinished(SliceResult& result) {
    if (!result.sliced) {
        engine::Debug::Log("Sliced false", this);
        return;
    }
    engine::SceneObject* negative = result.negative.get();
    engine::SceneObject* positive = result.positive.get();
    // A character cut returns this object as the negative half, so negativeSlicable is normally
    // this component itself.
    auto* negativeSlicable = negative == nullptr ? nullptr : negative->GetComponent<SlicableRagdoll>();
    auto* positiveSlicable = positive == nullptr ? nullptr : positive->GetComponent<SlicableRagdoll>();
    SlicePending* negativeMarker = negative == nullptr ? nullptr : negative->GetComponent<SlicePending>();
    SlicePending* positiveMarker = positive == nullptr ? nullptr : positive->GetComponent<SlicePending>();
    if (_convertToRagdoll) {
        const auto* data = dynamic_cast<const ResultData*>(result.userData.get());
        ConvertToRagdoll(negative, positive, negativeMarker, positiveMarker,
                         data == nullptr ? engine::Vector3::Zero() : data->OldVelocity);
    }
    // Computed once and then assigned, not decremented per piece, because this component and the
    // negative half are the same: from 2, this one and both halves end at 1. An unsliced result
    // returned earlier and costs nothing.
    const int left = _maxSliceCount - 1;
    _maxSliceCount = left;
    if (negativeSlicable != nullptr) negativeSlicable->_maxSliceCount = left;
    if (positiveSlicable != nullptr) positiveSlicable->_maxSliceCount = left;
}

void SlicableRagdoll::ConvertToRagdoll(engine::SceneObject* negativePiece, engine::SceneObject* positivePiece,
                                       SlicePending* negativeMarker, SlicePending* positiveMarker,
                                       engine::Vector3 oldVelocity) {
    // The animator reports degrees per second; bodies turn in radians.
    const auto* animator = sceneObject()->GetComponent<engine::Animator>();
    // Read before either half is converted, because converting the negative half destroys this
    // character's animator. A turn of 180 degrees per second becomes about 3.14 radians per
    // second; without an animator the halves get no spin.
    const engine::Vector3 angular =
        animator == nullptr ? engine::Vector3::Zero() : animator->angularVelocity() * engine::Mathf::Deg2Rad;
    ConvertToRagdoll(negativePiece, oldVelocity, angular, negativeMarker);
    ConvertToRagdoll(positivePiece, oldVelocity, angular, positiveMarker);
}

void SlicableRagdoll::ConvertToRagdoll(engine::SceneObject* piece, engine::Vector3 velocity,
                                       engine::Vector3 angularVelocity, SlicePending* marker) {
    (void)marker;
    if (piece == nullptr) return;
    // A remaining animator would go on posing the bones against the physics.
    if (auto* animator = piece->GetComponent<engine::Animator>()) engine::Object::Destroy(animator);
    SetVelocity(piece, velocity, angularVelocity);
    StartRoutine(SmoothDepenetration(piece));
    // Bodies are released from kinematic so they fall, and their objects take this character's
    // layer, whatever layer each bone had before.
    for (engine::Rigidbody* body : piece->GetComponentsInChildren<engine::Rigidbody>(true)) {
        body->isKinematic = false;
        body->sceneObject()->SetLayer(sceneObject()->layer());
    }
}

void SlicableRagdoll::SetVelocity(engine::SceneObject* piece, engine::Vector3 velocity,
                                  engine::Vector3 angularVelocity) {
    if (piece == nullptr) return;
    for (engine::Rigidbody* body : piece->GetComponentsInChildren<engine::Rigidbody>(true)) {
        body->SetVelocity(velocity);
        body->SetAngularVelocity(angularVelocity);
    }
}

// Two halves start out touching or overlapping at the cut, and a normal depenetration speed would
// throw them apart. Each body's own limit is remembered, so one set to 10 is held at 0.1 for a
// second and then returns to 10.
engine::Routine SlicableRagdoll::SmoothDepenetration(engine::Ref<engine::SceneObject> piece) {
    std::vector<std::pair<engine::Ref<engine::Rigidbody>, float>> remembered;
    if (engine::SceneObject* object = piece.get())
        for (engine::Rigidbody* body : object->GetComponentsInChildren<engine::Rigidbody>(true)) {
            remembered.emplace_back(body, body->maxDepenetrationVelocity);
            body->maxDepenetrationVelocity = 0.1f;
        }
    co_await engine::WaitForSeconds{1.0f};
    // Bodies may be destroyed during the wait, which is why they are held as Refs and looked up
    // again here.
    for (auto& [body, value] : remembered)
        if (engine::Rigidbody* alive = body.get()) alive->maxDepenetrationVelocity = value;
}

void SlicableRagdoll::Describe(engine::TypeBuilder<SlicableRagdoll>& t) {
    t.Base<Sliceable>()
        .Field<&SlicableRagdoll::_sliceId>("_sliceId")
        .Field<&SlicableRagdoll::_lastSliceTime>("_lastSliceTime")
        .Field<&SlicableRagdoll::_maxSliceCount>("_maxSliceCount")
        .Field<&SlicableRagdoll::_convertToRagdoll>("_convertToRagdoll")
        .Field<&SlicableRagdoll::delayBetweenSlices>("delayBetweenSlices");
}

} // namespace game
