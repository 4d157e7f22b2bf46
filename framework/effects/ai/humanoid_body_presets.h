#pragma once
// The bone presets of a humanoid character: transforms under bone keys,
// installed in the order listed. SetBones fills the entries from an
// animator's humanoid bone map (a missing bone leaves its entry empty);
// it installs nothing.
//
//   HumanoidBodyVBO      twenty bones, then the right and left grab points, each installed only
//                        when its key is set (SetBones makes a keyless one ignorable)
//   LiteHumanoidBodyVBO  hips, chest, head, hands and feet

#include "engine/animation/animator.h"
#include "engine/core/type_builder.h"
#include "framework/blackboards/variable_blackboard_overrider.h"
#include "framework/effects/ai/character_entries.h"

namespace kestrun {

class HumanoidBodyVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    void SetBones(const engine::Animator& animator);
    static void Describe(engine::TypeBuilder<HumanoidBodyVBO>& t);

private:
    TransformField _hips, _spineLower, _spineMid, _spineUpper, _neck, _head;
    TransformField _shoulderRight, _armUpperRight, _armLowerRight, _handRight;
    TransformField _shoulderLeft, _armUpperLeft, _armLowerLeft, _handLeft;
    TransformField _legUpperRight, _legLowerRight, _footLowerRight;
    TransformField _legUpperLeft, _legLowerLeft, _footLowerLeft;
    TransformField _handRightGrab, _handLeftGrab;
};

class LiteHumanoidBodyVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    void SetBones(const engine::Animator& animator);
    static void Describe(engine::TypeBuilder<LiteHumanoidBodyVBO>& t);

private:
    TransformField _hips, _spineMid, _head, _handRight, _handLeft, _footLowerRight, _footLowerLeft;
};

} // namespace kestrun
