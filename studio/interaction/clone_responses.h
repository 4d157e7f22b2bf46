#pragma once
// Reactions that multiply pooled objects: clones of what touched the
// trigger, clones of every pooled object inside a box, or a grid of clones
// per pooled object in the box. Clones come from the pool manager; the
// counters only grow.

#include <array>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "studio/interaction/interaction_response.h"

namespace velmor {

class IPoolableObject;

// Up to cloneAmount clones of the other object per contact, placed around it
// by the randomness along clonePositionRandomnessAxis. It stops once the
// count exceeds maxCloneAmount, so a lifetime gives maxCloneAmount + 1.
class T_Clone final : public BaseTriggerResponse {
public:
    float clonePositionRandomness = 0.0f;
    engine::Vector3 clonePositionRandomnessAxis{1.0f, 0.0f, 0.0f};
    int cloneAmount = 1;
    int maxCloneAmount = 10;
    int currentdClonedAmount = 0;

    void OnResponse(engine::Collider* other) override;
    static void Describe(engine::TypeBuilder<T_Clone>& t);
};

// What the two box cloners share: the box query into a reused buffer and
// the test an overlapped collider must pass to be cloned.
class EncapsulatedCloneBase : public BaseTriggerResponse {
public:
    static constexpr int kResultCount = 50;

    int LayerMask = 0;
    engine::Ref<engine::BoxCollider> Collider;
    int cloneAmount = 1;
    int maxCloneAmount = 10;
    int currentClonedAmount = 0;

    // Entries after the last hit keep what an earlier query wrote.
    const std::array<engine::Ref<engine::Collider>, kResultCount>& results() const { return results_; }

    static void Describe(engine::TypeBuilder<EncapsulatedCloneBase>& t);

protected:
    // Colliders on LayerMask in a box on Collider's world bounds, with the
    // full size as half extents, turned as this object.
    void QueryBox();
    // Calls visit with each entry from the first up to an empty one, while
    // visit answers true; only entries that overlap Collider's bounds and
    // carry a poolable that may clone now are visited.
    template <class Visit>
    void WalkResults(Visit visit);
    // The poolable of a walked entry, when it may be cloned.
    IPoolableObject* Cloneable(engine::Collider& item) const;

private:
    std::array<engine::Ref<engine::Collider>, kResultCount> results_{};
};

class T_EncapsluatedClone final : public EncapsulatedCloneBase {
public:
    engine::Vector3 clonePositionMinRandomness{1.0f, 0.0f, 0.0f};
    engine::Vector3 clonePositionMaxRandomness{-1.0f, 0.0f, 0.0f};
    bool localPositionRandom = false;

    void OnResponse(engine::Collider* other) override;
    static void Describe(engine::TypeBuilder<T_EncapsluatedClone>& t);

private:
    // False once the count passed the limit.
    bool CloneAround(engine::Collider& item, IPoolableObject& poolable, const engine::Collider& other);
    void DeactivateIfOnce();
};

// Acts once: a round(sqrt(cloneAmount))-square grid of clones per pooled
// object in the box, centred sideways on it and extending forwards, then
// this response's object is destroyed.
class T_OrderedEncapsluatedClone final : public EncapsulatedCloneBase {
public:
    void OnResponse(engine::Collider* other) override;
    static void Describe(engine::TypeBuilder<T_OrderedEncapsluatedClone>& t);

private:
    // False once the count reached the limit.
    bool LayGrid(engine::Collider& item, IPoolableObject& poolable, const engine::Collider& other);
};

} // namespace velmor
