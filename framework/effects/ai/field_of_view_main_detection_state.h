#pragma once
// Narrows a list of candidate mains to those inside a horizontal field of
// view, writing them to an output list and their view records to a
// dictionary:
//
//   candidates (a detection state's list) -> _fieldOfViewDetectedOutput + _fieldOfViewDataDictionary
//
// A main that turns out of the angle stays in the output until it leaves
// the candidate list or stops. Tests run every frame, or every
// _fieldOfViewTestWaitInterval seconds (the first at once).

#include <memory>
#include <vector>

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/ai/ai_keys.h"
#include "framework/effects/ai/interval_gate.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

class FieldOfViewMainDetectionState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<FieldOfViewMainDetectionState>& t);

    void UpdateFieldOfView();

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnUpdate();
    void HandleAddition(IMainBehaviour* main, const FieldOfViewData& data);
    void HandleRemoval(IMainBehaviour* main);
    void OnDetectionLost(MainList* list, MainRef removed);
    void OnMainStop(IMainBehaviour* stopped);
    void ReleaseCandidates();
    void ReleaseStopWatches();

    VarField<SignalingListIMainBehaviourCVK> fieldOfViewDetectedOutput_;
    VarField<FieldOfViewDataDictionaryCVK> fieldOfViewDataDictionary_;
    VarField<TransformCVK> lookDirectionTransform_;
    VarField<SignalingListIMainBehaviourCVK> usedDetectedList_;
    float fovAngle_ = 60.0f;
    float fieldOfViewTestWaitInterval_ = 0.0f;
    IntervalGate gate_;
    UpdateHook hook_;
    std::weak_ptr<MainList> candidates_;
    // The mains whose stop this state listens to, so none outlives it.
    std::vector<MainRef> stopWatched_;
};

} // namespace kestrun
