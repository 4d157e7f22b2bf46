#pragma once
// Runs an animator controller on a scene object. Headless runs pose
// nothing: each layer's state advances its normalized time by the frame's
// scaled delta x animator speed x state speed / state length, transitions
// fire on parameters and exit times, and state behaviours, root motion and
// the IK pass are told as they would be with a pose.
//
// Each frame (in the animator's Update), per layer in order: a pending Play,
// else the entry state on the first frame, is entered; otherwise the state
// advances, a transition is taken (exit of the old state, enter of the new)
// or the state is told update. Then the root motion notification. The IK
// passes come later, in the loop's IK stage after every component's Update
// (ik_pass.h), so a goal set in any Update lands in the same frame.
// Disabling the animator tells nothing; enabling it again restarts every
// layer at its entry state (parameters keep their values).
//
//   animator->SetTrigger("Jump");
//   animator->Play("Idle");           // entered at the next update

#include <array>
#include <memory>
#include <string_view>

#include "engine/animation/animator_state_info.h"
#include "engine/animation/avatar.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class AnimatorController;
struct AnimatorRuntime;
struct AnimatorParameterValue;
enum class AnimatorParameterType;

enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };
enum class IKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    // Multiplies the playback rate of every state; 0 holds the pose.
    float speed = 1.0f;
    bool applyRootMotion = false;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

    // A stable hash of a parameter or state name (32-bit FNV-1a).
    static int StringToHash(std::string_view name);

    AnimatorController* runtimeAnimatorController() const;
    void SetController(AnimatorController* controller);
    Avatar* avatar() const { return avatar_.get(); }
    void SetAvatar(Avatar* avatar);

    // Parameters, by name or hash. An unknown name, or one of another type,
    // logs a warning and reads a neutral value (0, false).
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    int parameterCount() const;

    // Enters the state at the layer's next update (layer -1 is layer 0),
    // starting at normalizedTime. An unknown state logs a warning.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = 0.0f);
    int layerCount() const;
    // The current state (the source while a transition fades); a default
    // info for a layer out of range or not started.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // The transform named for the bone in the avatar's map, searched under
    // this object; null for a generic avatar, an unmapped or missing bone.
    // Without a bone map (no avatar or a generic one) the first ask logs a warning.
    Transform* GetBoneTransform(HumanBone bone) const;
    bool isHuman() const;
    // Forgets the bone lookups and restarts every layer at its entry state.
    void Rebind();

    // Root motion: the velocity the current pose moves the root with. There
    // are no clip curves headless, so the host (or a test) sets it.
    void SetRootMotion(const Vector3& velocity, const Vector3& angularVelocity);
    Vector3 velocity() const { return velocity_; }
    Vector3 angularVelocity() const { return angularVelocity_; } // degrees per second about each axis
    // This frame's root movement: velocity x the frame's animator delta.
    Vector3 deltaPosition() const { return deltaPosition_; }
    Quaternion deltaRotation() const { return deltaRotation_; }

    // IK goals, set during an IK pass (elsewhere a warning, and ignored);
    // the last values set are kept for reading back.
    void SetIKPosition(IKGoal goal, const Vector3& position);
    void SetIKPositionWeight(IKGoal goal, float weight);
    void SetIKRotation(IKGoal goal, const Quaternion& rotation);
    void SetIKRotationWeight(IKGoal goal, float weight);
    Vector3 GetIKPosition(IKGoal goal) const { return ik_[Slot(goal)].position; }
    float GetIKPositionWeight(IKGoal goal) const { return ik_[Slot(goal)].positionWeight; }
    Quaternion GetIKRotation(IKGoal goal) const { return ik_[Slot(goal)].rotation; }
    float GetIKRotationWeight(IKGoal goal) const { return ik_[Slot(goal)].rotationWeight; }

    // Advances by a delta in seconds (Update passes the scaled frame delta)
    // and queues this frame's IK passes for the IK stage.
    void Advance(float deltaTime);
    // The IK passes queued by the last Advance, once, while the animator is
    // active and enabled; the IK stage runs it.
    void RunPendingIK();

    void OnEnable() override;
    void Update() override;

    static void Describe(TypeBuilder<Animator>& t);

private:
    struct IKGoalValues {
        Vector3 position{};
        Quaternion rotation = Quaternion::Identity();
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    static size_t Slot(IKGoal goal);
    bool EnsureBound() const;
    // The hash of a known parameter name; 0, with a warning, for an unknown one.
    int Known(std::string_view name) const;
    // The parameter of that type (bools also read triggers); null, with a warning, otherwise.
    AnimatorParameterValue* Parameter(int id, AnimatorParameterType type, bool triggerOrBool) const;
    void MoveRoot(float deltaTime);
    void RunIKPasses();
    bool MayWriteIK() const;

    Ref<AnimatorController> controller_;
    Ref<Avatar> avatar_;
    mutable std::unique_ptr<AnimatorRuntime> run_;
    Vector3 velocity_{};
    Vector3 angularVelocity_{};
    Vector3 deltaPosition_{};
    Quaternion deltaRotation_ = Quaternion::Identity();
    std::array<IKGoalValues, 4> ik_{};
    bool inIKPass_ = false;
    bool ikPending_ = false;
    bool stepping_ = false;
    // A bone asked of an animator without a bone map is reported once.
    mutable bool reportedNoBoneMap_ = false;
};

} // namespace engine
