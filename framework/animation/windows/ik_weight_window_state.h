#pragma once
// The window state that blends an IK solver's position weight along an
// animation: while a window of a record's key is in progress the weight is
// written every frame from a curve over the progress through the key's
// first window,
//
//   W(x) = a + (b - a) x clamp01(Curve(x))
//   (a, b) = (DefaultPositionWeight, TargetPositionWeight) in the target mode,
//            (StartPositionWeight, EndPositionWeight) in the start-end mode
//
// W(0) at the window's start, W(progress) each frame (the progress is not
// clamped), W(1) at its end. DefaultPositionWeight is the solver's weight
// captured at every enter, and exit puts it back when SetToDefaultOnExit.

#include <memory>
#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/animation/root_motion_curves.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/ik/ik_keys.h"
#include "framework/animation/windows/animation_window_state.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/services/update_listener.h"

namespace kestrun {

// A shared record: the handlers read these very setups.
struct IKWeightWindowSetup {
    enum class Mode : int32_t { StartEnd = 0, Target = 1 };

    engine::Ref<kestrun::GenericKey> GenericKey;
    VarField<IKCVK> IK;
    KeyedCurve Curve = KeyedCurve::Of(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
    float StartPositionWeight = 0.0f;
    float EndPositionWeight = 0.0f;
    Mode UsedMode = Mode::Target;
    bool SetToDefaultOnExit = true;
    float TargetPositionWeight = 1.0f;
    float DefaultPositionWeight = 0.0f;
    VarField<KinoraPlayDataCVK> PlayData;
    // Run time: the key's first window in the play data, and whether a
    // window of the key is in progress.
    std::weak_ptr<AnimationEventWindow> EventWindow;
    bool InEvent = false;

    bool UseTargetBased() const { return UsedMode == Mode::Target; }
    float WeightAt(float blend) const;

    static void Describe(engine::TypeBuilder<IKWeightWindowSetup>& t);
};

class AnimationWindowEventIKWeightState
    : public AnimationWindowRecords<IKWeightWindowSetup, WindowRecordKind::Shared> {
public:
    using RefSetup = IKWeightWindowSetup;

    AnimationWindowEventIKWeightState();
    void OnUpdate();

    static void Describe(engine::TypeBuilder<AnimationWindowEventIKWeightState>& t);

protected:
    void ResolveRecord(size_t record) override;
    void LateCapture(size_t record) override;
    void AfterEnter() override;
    void RecordStart(size_t record) override;
    void RecordEnd(size_t record) override;
    void ExitBeforeRemoval(size_t record) override;
    void AfterExit() override;

private:
    void SetWeight(const RefSetup& setup, float weight);

    UpdateListener updateListener_;
};

} // namespace kestrun
