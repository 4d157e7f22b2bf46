#pragma once
// The sampling, uniqueness and reporting shared by the three sweep shapes;
// a shape only brings its overlap query:
//
//   SphereFrameHitDetection sweep;
//   sweep.PerDetectionDistance.SetDefaultValue(0.2f);
//   sweep.Initialize();
//   sweep.UpdateHitFrameMovement(tip, rotation, tip - lastTip);
//   sweep.UpdateHitFrameDetection();   // every sample of the run, again
//
// Every pass tests all samples since the run began, so a collider that
// moves into the attack's earlier path is still struck. The overlap
// queries share one 500-entry buffer, and the hit slots are made once.

#include <string>
#include <vector>

#include "engine/core/types/type_builder.h"
#include "engine/physics/raycast_hit.h"
#include "framework/detection/sweeps/frame_hit_detection.h"
#include "framework/fields/switch_fields/asset_relation_variable_field.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class BaseFrameHitDetection : public IFrameHitDetection {
public:
    static constexpr int kResultsSize = 500;

    BaseFrameHitDetection();

    void Initialize() override;
    void UpdateIgnoredColliders(const std::vector<engine::Collider*>& colliders) override;
    const engine::OrderedMap<engine::Collider*, DetectionEventArg>& UniqueHits() const override { return uniqueHits_; }
    const engine::OrderedMap<engine::Transform*, engine::Collider*>& UniqueRoots() const override {
        return uniqueRoots_;
    }
    const engine::OrderedMap<engine::Collider*, engine::Transform*>& ColliderToUniqueRoots() const override {
        return colliderToUniqueRoots_;
    }
    const engine::OrderedSet<engine::Collider*>& IgnoredColliders() const override { return ignoredColliders_; }
    void SubscribeOnUniqueMainHit(HitAction action) override { onUniqueMainHit_.Subscribe(std::move(action)); }
    void UnsubscribeOnUniqueMainHit(const HitAction& action) override { onUniqueMainHit_.Unsubscribe(action); }
    void SubscribeOnMainHit(HitAction action) override { onMainHit_.Subscribe(std::move(action)); }
    void UnsubscribeOnMainHit(const HitAction& action) override { onMainHit_.Unsubscribe(action); }
    void UpdateParameters(IVariableBlackboard* bb, IRelationObject* relationObject) override;
    void UpdateHitFrameMovement(engine::Vector3 position, engine::Quaternion rotation,
                                engine::Vector3 deltaMove) override;
    void CheckoutHitFramesEnd() override;
    // Every sample of the run, through the shape's query.
    void UpdateHitFrameDetection() override { RunDetection(); }
    void Reset() override;

    const std::vector<DetectionTransform>& DetectionTransforms() const { return detectionTransforms_; }
    IMainBehaviour* Owner() const { return owner_; }
    // The hit slots: slot 0 also takes every sample beyond the slot count.
    const std::vector<engine::OrderedMap<engine::Collider*, HitFrameInfo>>& PerDetectorHits() const {
        return perDetectorHits_;
    }

    // Authored settings, copied by the factories.
    bool EveryCheckIsUnique = false;
    bool MustBeUniqueCollidersAll = true;
    bool MustBeUniqueCollidersPerBox = true;
    int MaxDetectorHits = 20;
    AssetRelationVariableField<floatCVK> PerDetectionDistance;
    AssetRelationVariableField<LayerMaskCVK> LayerMask;
    bool DoTagChecks = false;
    bool DoIgnoreChecks = false;
    bool DoOwnerChecks = false;
    std::string RequiredTag;
    ExactRelationStackDefinitionSetup OwnerRelation;

    // Copies the settings the factories pass on, in their order.
    void CopySettingsFrom(const BaseFrameHitDetection& asset);

    static void Describe(engine::TypeBuilder<BaseFrameHitDetection>& t);

protected:
    // The shape's query at one sample: the colliders in results_, their count.
    virtual int Query(const DetectionTransform& sample) = 0;
    // Which samples' hits the shape keeps out of the query (the cone).
    virtual bool Keeps(const engine::Collider* collider, const DetectionTransform& sample) const;
    // The slot a sample writes to; the sphere and the cone key it by the first equal sample.
    virtual int SlotIndexOf(int index) const { return index; }
    int FirstEqualSample(int index) const;

    // One pass over every sample of the run.
    void RunDetection();
    void HandleDetectionTransformHitStart(int index, int& perHitIndex);
    void HandleAfterIteration();
    void HandlePerCollisionHit(int perHitIndex, engine::Collider* current, const DetectionTransform& sample);
    bool EvaluateColliderBeforeGetComponent(int perHitIndex, engine::Collider* collider) const;
    bool EvaluateHitCollider(engine::Collider* collider, IMainBehaviour* colliderOwner) const;
    int LayerMaskValue() const;

    engine::Vector3 previousPosition_{};
    engine::Vector3 currentPosition_{};
    std::vector<engine::Collider*> results_;
    float distanceTravelled_ = 0.0f;
    std::vector<DetectionTransform> detectionTransforms_;
    IMainBehaviour* owner_ = nullptr;
    engine::OrderedSet<engine::Collider*> ignoredColliders_;
    engine::OrderedMap<engine::Collider*, DetectionEventArg> uniqueHits_;
    engine::OrderedMap<engine::Transform*, engine::Collider*> uniqueRoots_;
    engine::OrderedMap<engine::Collider*, engine::Transform*> colliderToUniqueRoots_;
    std::vector<engine::OrderedMap<engine::Collider*, HitFrameInfo>> perDetectorHits_;
    MulticastAction<DetectionEventArg> onUniqueMainHit_;
    MulticastAction<DetectionEventArg> onMainHit_;
    std::vector<engine::Collider*> clearList_;
};

} // namespace kestrun
