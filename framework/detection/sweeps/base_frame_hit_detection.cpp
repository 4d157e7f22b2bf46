/*
 * Records samples along a movement and, in RunDetection, queries physics at each one and turns the
 * colliders found into hit events. UpdateParameters supplies the owner, sampling distance and
 * layer mask, and UpdateHitFrameMovement then collects the samples. Each collider passes the
 * filters in HandlePerCollisionHit, is recorded, and only then is announced. The records differ in
 * lifetime: a slot is cleared when a sample starts using it, while unique hits and roots last
 * until Reset.
 */
#include "framework/detection/sweeps/base_frame_hit_detection.h"

#include "framework/detection/ownership/k_collider_extension.h"
#include "framework/fields/relations/relation_object.h"

namespace kestrun {

// Compares exactly, component by component. A tiny movement makes two samples differ, and so do a
// quaternion and its negation, although they describe the same rotation.
bool DetectionTransform::SameAs(const DetectionTransform& other) const {
    return position.x == other.position.x && position.y == other.position.y && position.z == other.position.z &&
           rotation.x == other.rotation.x && rotation.y == other.rotation.y && rotation.z == other.rotation.z &&
           rotation.w == other.rotation.w;
}

// The buffer has a fixed size and RunDetection indexes it up to the count Query returns, so that
// count must not exceed kResultsSize.
BaseFrameHitDetection::BaseFrameHitDetection() : results_(kResultsSize, nullptr) {}

void BaseFrameHitDetection::Initialize() {
    // At least one slot is made even for a maximum of zero or less, because slot 0 is the fallback
    // for indices out of range.
    perDetectorHits_.assign(static_cast<size_t>(std::max(MaxDetectorHits, 1)), {});
}

void BaseFrameHitDetection::UpdateIgnoredColliders(const std::vector<engine::Collider*>& colliders) {
    ignoredColliders_.Clear();
    for (engine::Collider* collider : colliders) ignoredColliders_.Insert(collider);
}

void BaseFrameHitDetection::UpdateParameters(IVariableBlackboard* bb, IRelationObject* relationObject) {
    IRelationObject* ownerRelation = OwnerRelation.GetRelation(relationObject);
    owner_ = ownerRelation != nullptr ? ownerRelation->OwnerMain() : nullptr;
    PerDetectionDistance.Get(bb, relationObject);
    LayerMask.Get(bb, relationObject);
}

// The first call always stores a sample; later ones need more than the set distance. With a
// distance of 0.5 and moves of 0.2, the sums 0.2 and 0.4 store nothing and 0.6 does. The sum then
// restarts at zero, dropping the extra 0.1.
void BaseFrameHitDetection::UpdateHitFrameMovement(engine::Vector3 position, engine::Quaternion rotation,
                                                   engine::Vector3 deltaMove) {
    distanceTravelled_ += deltaMove.Magnitude();
    if (detectionTransforms_.empty() || distanceTravelled_ > PerDetectionDistance.Value()) {
        distanceTravelled_ = 0.0f;
        detectionTransforms_.push_back({position, rotation});
    }
    currentPosition_ = position;
}

// With the list empty, the next movement update stores a sample whatever distance was covered.
void BaseFrameHitDetection::CheckoutHitFramesEnd() { detectionTransforms_.clear(); }

void BaseFrameHitDetection::Reset() {
    distanceTravelled_ = 0.0f;
    detectionTransforms_.clear();
    clearList_.clear();
    // Keys are copied out first because erasing from uniqueHits_ while iterating over it would
    // disturb the loop.
    for (const auto& [collider, arg] : uniqueHits_) clearList_.push_back(collider);
    for (engine::Collider* collider : clearList_) {
        uniqueHits_.Erase(collider);
        // The root has to be erased before the collider's own mapping, which is the only way from
        // the collider to it.
        if (engine::Transform* const* root = colliderToUniqueRoots_.Find(collider)) uniqueRoots_.Erase(*root);
        colliderToUniqueRoots_.Erase(collider);
    }
    clearList_.clear();
    for (auto& slot : perDetectorHits_) slot.Clear();
    previousPosition_ = engine::Vector3::Zero();
    currentPosition_ = engine::Vector3::Zero();
}

int BaseFrameHitDetection::LayerMaskValue() const { return static_cast<int>(LayerMask.Value().value); }

bool BaseFrameHitDetection::Keeps(const engine::Collider* collider, const DetectionTransform& sample) const {
    (void)collider;
    (void)sample;
    return true;
}

// Returns the index itself when no earlier sample is equal, so the result is always a valid
// position for a valid index.
int BaseFrameHitDetection::FirstEqualSample(int index) const {
    const DetectionTransform& sample = detectionTransforms_[static_cast<size_t>(index)];
    for (int i = 0; i < index; ++i)
        if (detectionTransforms_[static_cast<size_t>(i)].SameAs(sample)) return i;
    return index;
}

void BaseFrameHitDetection::RunDetection() {
    // Index by position: a handler may not change the samples, but be safe with the count.
    const int samples = static_cast<int>(detectionTransforms_.size());
    for (int index = 0; index < samples && index < static_cast<int>(detectionTransforms_.size()); ++index) {
        // Taken as a copy, so the sample stays valid for the handlers called below even if the
        // list changes.
        const DetectionTransform sample = detectionTransforms_[static_cast<size_t>(index)];
        const int count = Query(sample);
        int slot = 0;
        HandleDetectionTransformHitStart(SlotIndexOf(index), slot);
        for (int i = 0; i < count; ++i) {
            engine::Collider* collider = results_[static_cast<size_t>(i)];
            if (collider == nullptr || !Keeps(collider, sample)) continue;
            HandlePerCollisionHit(slot, collider, sample);
        }
    }
    // Moved forward only after all samples, so every hit of one run gets its direction from the
    // same pair of positions.
    previousPosition_ = currentPosition_;
    HandleAfterIteration();
}

// An index beyond the slots falls back to slot 0: with three slots, index 4 uses and clears slot
// 0. Clearing here limits the per-box uniqueness check to hits recorded since this start.
void BaseFrameHitDetection::HandleDetectionTransformHitStart(int index, int& perHitIndex) {
    perHitIndex = index < static_cast<int>(perDetectorHits_.size()) ? index : 0;
    if (!perDetectorHits_.empty()) perDetectorHits_[static_cast<size_t>(perHitIndex)].Clear();
}

void BaseFrameHitDetection::HandleAfterIteration() {
    // Forgetting everything after each run lets the same collider be reported again in the next
    // one. It also drops the stored samples.
    if (EveryCheckIsUnique) Reset();
}

// These tests need only the collider and its object, so they run before the owner lookup. The two
// uniqueness tests read what HandlePerCollisionHit recorded for earlier hits.
bool BaseFrameHitDetection::EvaluateColliderBeforeGetComponent(int perHitIndex, engine::Collider* collider) const {
    if (DoTagChecks && !collider->sceneObject()->CompareTag(RequiredTag)) return false;
    if (MustBeUniqueCollidersAll && uniqueHits_.Contains(collider)) return false;
    if (MustBeUniqueCollidersPerBox && !perDetectorHits_.empty() &&
        perDetectorHits_[static_cast<size_t>(perHitIndex)].Contains(collider))
        return false;
    if (DoIgnoreChecks && ignoredColliders_.Contains(collider)) return false;
    return true;
}

bool BaseFrameHitDetection::EvaluateHitCollider(engine::Collider* collider, IMainBehaviour* colliderOwner) const {
    (void)collider;
    return !(DoOwnerChecks && colliderOwner == owner_);
}

void BaseFrameHitDetection::HandlePerCollisionHit(int perHitIndex, engine::Collider* current,
                                                  const DetectionTransform& sample) {
    if (!EvaluateColliderBeforeGetComponent(perHitIndex, current)) return;
    IMainBehaviour* owner = nullptr;
    engine::Transform* ownerTransform = nullptr;
    KColliderExtension::GetPointedColliderOwner(current, owner, ownerTransform);
    if (!EvaluateHitCollider(current, owner)) return;
    HitFrameInfo info;
    info.HitPoint = current->ClosestPoint(sample.position);
    info.FrameDirection = engine::Vector3::Normalize(currentPosition_ - previousPosition_);
    if (!perDetectorHits_.empty()) {
        auto& slot = perDetectorHits_[static_cast<size_t>(perHitIndex)];
        if (!slot.Contains(current)) slot.Insert(current, info);
    }
    const DetectionEventArg record{owner, current, sample, ownerTransform, info};
    // The first record of a collider is kept; later hits do not overwrite it.
    if (!uniqueHits_.Contains(current)) {
        uniqueHits_.Insert(current, record);
        colliderToUniqueRoots_.Insert(current, ownerTransform);
    }
    onMainHit_.Invoke(record);
    // One root is announced once until Reset. Two colliders of the same character give two
    // onMainHit_ events but a single onUniqueMainHit_, carrying the record of whichever came
    // first.
    if (!uniqueRoots_.Contains(ownerTransform)) {
        uniqueRoots_.Insert(ownerTransform, current);
        onUniqueMainHit_.Invoke(record);
    }
}

// Copies the same settings that Describe registers and no hit records or samples, so a new setting
// belongs in both. A changed MaxDetectorHits takes effect only when Initialize sizes the slots
// again.
void BaseFrameHitDetection::CopySettingsFrom(const BaseFrameHitDetection& asset) {
    EveryCheckIsUnique = asset.EveryCheckIsUnique;
    MustBeUniqueCollidersAll = asset.MustBeUniqueCollidersAll;
    MustBeUniqueCollidersPerBox = asset.MustBeUniqueCollidersPerBox;
    MaxDetectorHits = asset.MaxDetectorHits;
    LayerMask = asset.LayerMask;
    PerDetectionDistance = asset.PerDetectionDistance;
    DoTagChecks = asset.DoTagChecks;
    DoIgnoreChecks = asset.DoIgnoreChecks;
    DoOwnerChecks = asset.DoOwnerChecks;
    RequiredTag = asset.RequiredTag;
    OwnerRelation = asset.OwnerRelation;
}

void BaseFrameHitDetection::Describe(engine::TypeBuilder<BaseFrameHitDetection>& t) {
    using B = BaseFrameHitDetection;
    t.ValueType()
        .Field<&B::EveryCheckIsUnique>("EveryCheckIsUnique")
        .Field<&B::MustBeUniqueCollidersAll>("MustBeUniqueCollidersAll")
        .Field<&B::MustBeUniqueCollidersPerBox>("MustBeUniqueCollidersPerBox")
        .Field<&B::MaxDetectorHits>("MaxDetectorHits")
        .Field<&B::PerDetectionDistance>("PerDetectionDistance")
        .Field<&B::LayerMask>("LayerMask")
        .Field<&B::DoTagChecks>("DoTagChecks")
        .Field<&B::DoIgnoreChecks>("DoIgnoreChecks")
        .Field<&B::DoOwnerChecks>("DoOwnerChecks")
        .Field<&B::RequiredTag>("RequiredTag")
        .Field<&B::OwnerRelation>("OwnerRelation");
}

} // namespace kestrun
