#pragma once
// IK solvers over bone transforms, solved once per frame by the IK stage
// (ik_pass.h), which runs after the components' Update and the animators'
// IK passes, which tell their IK handlers:
//
//   auto* aim = chest->AddComponent<AimIK>();
//   aim->aimTransform = gun;                        // its forward axis aims
//   aim->bones = {{spine, 0.5f}, {chest, 1.0f}};     // turned in chain order
//   aim->IKPosition = enemy->position();            // or aim->target = enemy
//
// AimIK turns each bone of its chain, in order, by its weight's share of
// the turn that points the aim transform's forward axis at IKPosition, and
// walks the chain maxIterations times.
// LimbIK brings its third bone to IKPosition with the two-bone solve and
// turns it toward the target's rotation by its weight. HumanoidLimbIK,
// beside an animator with a bone map, brings each limb whose IK goal the
// animator holds with a position weight above 0 to that goal's position.
// Grounder plants the feet of its legs (two-bone chains) on the ground
// plane through its own position: each foot is brought to its own point
// straight above or below on that plane.
// A target, when set, gives IKPosition at each pass; IKPositionWeight
// scales every solve (0 leaves the bones alone).

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"

namespace engine {

struct IKBone {
    Ref<Transform> transform;
    float weight = 1.0f;
    static void Describe(TypeBuilder<IKBone>& t);
};

class IKSolver : public Component {
public:
    Vector3 IKPosition{};
    float IKPositionWeight = 1.0f;
    Ref<Transform> target;

    void OnEnable() override;
    void OnDisable() override;
    // One solve, as the pass runs it.
    virtual void Solve();

    static void Describe(TypeBuilder<IKSolver>& t);

protected:
    virtual void OnSolve(Vector3 position, float weight) = 0;
};

class AimIK final : public IKSolver {
public:
    Ref<Transform> aimTransform;
    std::vector<IKBone> bones;
    int maxIterations = 4;
    static void Describe(TypeBuilder<AimIK>& t);

protected:
    void OnSolve(Vector3 position, float weight) override;
};

class LimbIK final : public IKSolver {
public:
    IKBone bone1;
    IKBone bone2;
    IKBone bone3;
    static void Describe(TypeBuilder<LimbIK>& t);

protected:
    void OnSolve(Vector3 position, float weight) override;
};

class HumanoidLimbIK final : public IKSolver {
public:
    void Solve() override;
    static void Describe(TypeBuilder<HumanoidLimbIK>& t) { t.Base<IKSolver>(); }

protected:
    void OnSolve(Vector3, float) override {}
};

class Grounder final : public IKSolver {
public:
    struct Leg {
        Ref<Transform> upper;
        Ref<Transform> lower;
        Ref<Transform> foot;
        static void Describe(TypeBuilder<Leg>& t);
    };
    std::vector<Leg> legs;
    static void Describe(TypeBuilder<Grounder>& t);

protected:
    void OnSolve(Vector3 position, float weight) override;
};

// Registers the IK types.
void RegisterIKTypes();

} // namespace engine
