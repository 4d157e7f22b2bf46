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
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/effects/ai/character_entries.h"

namespace kestrun {

class HumanoidBodyVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    void SetBones(const engine::Animator& animator);
    static void Describe(engine::TypeBuilder<HumanoidBodyVBO>& t);

private:
    TransformField hips_, spineLower_, spineMid_, spineUpper_, neck_, head_;
    TransformField shoulderRight_, armUpperRight_, armLowerRight_, handRight_;
    TransformField shoulderLeft_, armUpperLeft_, armLowerLeft_, handLeft_;
    TransformField legUpperRight_, legLowerRight_, footLowerRight_;
    TransformField legUpperLeft_, legLowerLeft_, footLowerLeft_;
    TransformField handRightGrab_, handLeftGrab_;
};

class LiteHumanoidBodyVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    void SetBones(const engine::Animator& animator);
    static void Describe(engine::TypeBuilder<LiteHumanoidBodyVBO>& t);

private:
    TransformField hips_, spineMid_, head_, handRight_, handLeft_, footLowerRight_, footLowerLeft_;
};

} // namespace kestrun
