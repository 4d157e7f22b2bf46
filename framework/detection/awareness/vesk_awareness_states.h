#pragma once
// The hearing and seeing awareness rules:
//
//   rise while known:      p = p0 + noise / d * hearingRate * dt
//   fall while not known:  p = p0 - d * noise * unhearingRate * dt
//
// d is the distance from the detection component to the other main's move
// transform; the seeing state uses visibility and its own two rates. The
// rise is inversely proportional to the distance, the fall proportional to
// it, so a main far away is forgotten faster. At distance 0 the rise would
// divide by zero: the distance is taken as at least kMinDistance, so a main
// standing on the detector becomes fully known at once (and one making no
// noise stays where it is).

#include <memory>

#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "framework/detection/awareness/detection_state.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

struct AwarenessRecord : IDetectionStateArg {
    bool IsBeingKnown = false;
    float DetectionPercentage = 0.0f;
    std::shared_ptr<IVariable<engine::Ref<engine::Transform>>> MoveTransform;

    float GetDetectionPercentage() const override { return DetectionPercentage; }
    void SetDetectionPercentage(float percentage) override { DetectionPercentage = percentage; }
    bool GetIsBeingKnown() const override { return IsBeingKnown; }
    void SetIsBeingKnown(bool known) override { IsBeingKnown = known; }
};

struct VeskHearingArgs : AwarenessRecord {
    std::shared_ptr<IVariable<float>> Noise;
};

struct VeskSeeingArgs : AwarenessRecord {
    std::shared_ptr<IVariable<float>> Visibility;
};

// The rule both states share.
struct AwarenessRule final {
    AwarenessRule() = delete;
    static constexpr float kMinDistance = 1e-4f;
    static float Next(float p0, bool known, float distance, float level, float riseRate, float fallRate, float dt);
    // The main's blackboard when it holds levelKey; null to refuse the main.
    static IVariableBlackboard* BlackboardHolding(IMainBehaviour* main, const floatCVK* levelKey);
};

class VeskHearDetectionState : public DetectionState<VeskHearingArgs> {
public:
    VarField<floatCVK>& HearingRate() { return hearingRate_; }
    VarField<floatCVK>& UnhearingRate() { return unhearingRate_; }
    void SetKeys(floatCVK* noise, TransformCVK* moveTransform);

    static void Describe(engine::TypeBuilder<VeskHearDetectionState>& t);

protected:
    void OnActorEnter() override;
    float UpdateDetectionPercentage(IMainBehaviour* main, VeskHearingArgs& args) override;
    bool EvaluateMainAndCreateInitialArgs(IMainBehaviour* main, VeskHearingArgs& createdArgs) override;

private:
    VarField<floatCVK> hearingRate_;
    VarField<floatCVK> unhearingRate_;
    engine::Ref<floatCVK> noiseGenerationCVK_;
    engine::Ref<TransformCVK> moveTransformCVK_;
};

class VeskSeeingDetectionState : public DetectionState<VeskSeeingArgs> {
public:
    VarField<floatCVK>& SeeingRate() { return seeingRate_; }
    VarField<floatCVK>& UnseeingRate() { return unseeingRate_; }
    void SetKeys(floatCVK* visibility, TransformCVK* moveTransform);

    static void Describe(engine::TypeBuilder<VeskSeeingDetectionState>& t);

protected:
    void OnActorEnter() override;
    float UpdateDetectionPercentage(IMainBehaviour* main, VeskSeeingArgs& args) override;
    bool EvaluateMainAndCreateInitialArgs(IMainBehaviour* main, VeskSeeingArgs& createdArgs) override;

private:
    VarField<floatCVK> seeingRate_;
    VarField<floatCVK> unseeingRate_;
    engine::Ref<floatCVK> visibilityCVK_;
    engine::Ref<TransformCVK> moveTransformCVK_;
};

} // namespace kestrun
